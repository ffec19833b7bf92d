; The Kovira installer: installs for the user who runs it, without
; administrator rights, into %LOCALAPPDATA%\Programs\Kovira; adds a Start-menu
; entry, opens .kvr files with Kovira and shows their icon, and registers an
; uninstaller that takes all of it away again. /S installs (and uninstalls)
; silently.
;
; make_packages.sh compiles it with
;   VERSION   the program's version (1.0.0)
;   ARCH      win64 or win32
;   STAGE     the folder that holds the files to install
;   ICON      the program's icon (.ico)
;   OUTFILE   the installer to write

!ifndef VERSION | ARCH | STAGE | ICON | OUTFILE
  !error "Compile with -DVERSION=... -DARCH=... -DSTAGE=... -DICON=... -DOUTFILE=..."
!endif

Unicode true
ManifestDPIAware true
SetCompressor /SOLID lzma
RequestExecutionLevel user

!include MUI2.nsh
!include LogicLib.nsh
!include FileFunc.nsh
!include Integration.nsh
!include x64.nsh

!define PRODUCT "Kovira"
!define PROGID "Kovira.Network"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Kovira"
!define CLASSES "Software\Classes"
!define APP_PATH "Software\Microsoft\Windows\CurrentVersion\App Paths\kovira.exe"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Kovira"
BrandingText "${PRODUCT} ${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\kovira.exe"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES

!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Hungarian"

LangString NeedsX64 ${LANG_ENGLISH} "This is the 64-bit Kovira. On 32-bit Windows, install the 32-bit one (win32)."
LangString NeedsX64 ${LANG_HUNGARIAN} "Ez a 64 bites Kovira. 32 bites Windowsra a 32 bites változatot (win32) telepítse."
LangString NetworkType ${LANG_ENGLISH} "Kovira network"
LangString NetworkType ${LANG_HUNGARIAN} "Kovira hálózat"

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "CompanyName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "${PRODUCT} installer"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "The Kovira developers"

; The example lessons, listed by make_packages.sh: ExampleFiles and
; RemoveExampleFiles.
!include "${STAGE}\..\examples.nsh"

Function .onInit
  SetShellVarContext current
  !if ${ARCH} == win64
    ${IfNot} ${RunningX64}
      MessageBox MB_OK|MB_ICONSTOP "$(NeedsX64)" /SD IDOK
      Abort
    ${EndIf}
  !endif
FunctionEnd

Function un.onInit
  SetShellVarContext current
FunctionEnd

Section "Kovira"
  SetOutPath "$INSTDIR"
  File "${STAGE}\kovira.exe"
  File "${STAGE}\kovira.com"
  File "${STAGE}\README.txt"
  File "${STAGE}\LICENSE.txt"
  !insertmacro ExampleFiles
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortcut "$SMPROGRAMS\Kovira.lnk" "$INSTDIR\kovira.exe"
  ; "kovira" in the Run box and the Start menu's search starts the window.
  WriteRegStr HKCU "${APP_PATH}" "" "$INSTDIR\kovira.exe"

  ; .kvr opens with Kovira and shows the network file's icon (the second
  ; icon of kovira.exe).
  WriteRegStr HKCU "${CLASSES}\.kvr" "" "${PROGID}"
  WriteRegStr HKCU "${CLASSES}\.kvr" "Content Type" "application/x-kvr"
  WriteRegNone HKCU "${CLASSES}\.kvr\OpenWithProgids" "${PROGID}"
  WriteRegStr HKCU "${CLASSES}\${PROGID}" "" "$(NetworkType)"
  WriteRegStr HKCU "${CLASSES}\${PROGID}\DefaultIcon" "" "$INSTDIR\kovira.exe,-2"
  WriteRegStr HKCU "${CLASSES}\${PROGID}\shell\open\command" "" '"$INSTDIR\kovira.exe" "%1"'
  ${NotifyShell_AssocChanged}

  ; Settings > Apps lists it, with its size.
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PRODUCT}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\kovira.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  IntFmt $0 "0x%08X" $0
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; Takes away only what the installer put there: a folder chosen by hand that
; held other files keeps them.
Section "Uninstall"
  Delete "$INSTDIR\kovira.exe"
  Delete "$INSTDIR\kovira.com"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\LICENSE.txt"
  !insertmacro RemoveExampleFiles
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"

  Delete "$SMPROGRAMS\Kovira.lnk"
  DeleteRegKey HKCU "${APP_PATH}"

  ; The program's settings (recent networks, zoom, help language).
  Delete "$APPDATA\Kovira\kovira.ini"
  RMDir "$APPDATA\Kovira"

  ; .kvr is left alone where another program has taken it over since.
  ReadRegStr $0 HKCU "${CLASSES}\.kvr" ""
  ${If} $0 == "${PROGID}"
    DeleteRegValue HKCU "${CLASSES}\.kvr" ""
    DeleteRegValue HKCU "${CLASSES}\.kvr" "Content Type"
  ${EndIf}
  DeleteRegValue HKCU "${CLASSES}\.kvr\OpenWithProgids" "${PROGID}"
  DeleteRegKey /ifempty HKCU "${CLASSES}\.kvr\OpenWithProgids"
  DeleteRegKey /ifempty HKCU "${CLASSES}\.kvr"
  DeleteRegKey HKCU "${CLASSES}\${PROGID}"
  ${NotifyShell_AssocChanged}

  DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
