# The packages of this build's architecture (packaging/windows): the zip's
# contents, the programs' DLLs, and the installer under Wine on an Xvfb
# display: installed silently, the programs started from where it put them,
# the association and the uninstall entry, uninstalled leaving nothing.
# Included by tests/win/CMakeLists.txt; `make windows-packages` (which
# `make test-windows` runs first) makes the packages it checks.
get_property(installer_window GLOBAL PROPERTY KOVIRA_WIN_window_TARGET)
get_property(installer_console GLOBAL PROPERTY KOVIRA_WIN_console_TARGET)
if(KOVIRA_WIN_SETUP AND installer_window AND installer_console)
  # The lessons the packages carry (data/examples/lessons.cmake).
  include(${PROJECT_SOURCE_DIR}/data/examples/lessons.cmake)
  string(JOIN " " installer_lessons ${KOVIRA_EXAMPLE_LESSONS})
  string(JOIN " " installer_languages ${KOVIRA_EXAMPLE_LANGUAGES})
  add_test(NAME win.installer_check
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/installer_check.sh
                   --setup ${KOVIRA_WIN_SETUP} --zip ${KOVIRA_WIN_ZIP}
                   --window $<TARGET_FILE:${installer_window}>
                   --console $<TARGET_FILE:${installer_console}>
                   --version ${PROJECT_VERSION} --objdump ${CMAKE_OBJDUMP}
                   --source ${PROJECT_SOURCE_DIR} --index ${KOVIRA_WIN_EXAMPLES_DIR}/index.json
                   --lessons ${installer_lessons} --languages ${installer_languages})
  set_tests_properties(win.installer_check PROPERTIES TIMEOUT 300)
endif()

# The 64-bit build also checks both installers on 32-bit Windows; the 32-bit
# installer is the one in the 32-bit build folder that `make windows` makes
# beside this one.
if(KOVIRA_WIN_SETUP AND KOVIRA_WIN_ARCH STREQUAL "win64")
  set(KOVIRA_WIN32_BUILD_DIR ${PROJECT_SOURCE_DIR}/build-win32
      CACHE PATH "The 32-bit Windows build whose installer the 64-bit build's tests check too")
  add_test(NAME win.installer_arch_check
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/installer_arch_check.sh ${KOVIRA_WIN_SETUP}
                   ${KOVIRA_WIN32_BUILD_DIR}/kovira-${PROJECT_VERSION}-win32-setup.exe
                   ${PROJECT_VERSION})
  set_tests_properties(win.installer_arch_check PROPERTIES TIMEOUT 120)
endif()
