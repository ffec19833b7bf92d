#include "win/window/picture_gdiplus.h"

namespace kovira::win {

namespace {

// The face GDI draws for a family name.
std::wstring SubstitutedFace(const std::wstring& family) {
  LOGFONTW wanted{};
  wanted.lfHeight = -12;
  wanted.lfCharSet = DEFAULT_CHARSET;
  family.copy(wanted.lfFaceName, LF_FACESIZE - 1);
  HFONT font = CreateFontIndirectW(&wanted);
  if (font == nullptr) return {};
  HDC screen = GetDC(nullptr);
  HGDIOBJ old = SelectObject(screen, font);
  wchar_t face[LF_FACESIZE] = {};
  const int length = GetTextFaceW(screen, LF_FACESIZE, face);
  SelectObject(screen, old);
  ReleaseDC(nullptr, screen);
  DeleteObject(font);
  return length > 0 ? std::wstring(face) : std::wstring();
}

}  // namespace

bool GdiplusReady() {
  static const bool started = [] {
    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    return Gdiplus::GdiplusStartup(&token, &input, nullptr) == Gdiplus::Ok;
  }();
  return started;
}

std::unique_ptr<Gdiplus::FontFamily> FindFontFamily(const std::wstring& wanted) {
  if (!GdiplusReady()) return nullptr;
  // The family itself; else the face that GDI puts in its place (a name
  // such as "MS Shell Dlg" is only a substitute); else a common sans serif.
  for (const std::wstring& name :
       {wanted, SubstitutedFace(wanted), std::wstring(L"Segoe UI"), std::wstring(L"Tahoma"),
        std::wstring(L"Arial"), std::wstring(L"DejaVu Sans"), std::wstring(L"Liberation Sans")}) {
    if (name.empty()) continue;
    auto family = std::make_unique<Gdiplus::FontFamily>(name.c_str());
    if (family->GetLastStatus() == Gdiplus::Ok && family->IsAvailable()) return family;
  }
  const Gdiplus::FontFamily* generic = Gdiplus::FontFamily::GenericSansSerif();
  if (generic != nullptr && generic->IsAvailable())
    return std::unique_ptr<Gdiplus::FontFamily>(generic->Clone());
  return nullptr;
}

}  // namespace kovira::win
