#include "platform/win32/Win32Surfaces.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "platform/win32/ScopedWin.h"

static_assert(sizeof(DibInfo) == sizeof(BITMAPINFO));
static_assert(offsetof(DibInfoHeader, biSizeImage) == offsetof(BITMAPINFOHEADER, biSizeImage));
static_assert(offsetof(DibInfo, bmiColors) == offsetof(BITMAPINFO, bmiColors));

namespace {

// Pixels of one band of a copy: 256 KiB as the X server sends them, 32 bits each.
constexpr std::int32_t BandPixels = 64 * 1024;

HDC ToDC(DCRef ref) { return reinterpret_cast<HDC>(ref); }
HWND ToWindow(WindowRef ref) { return reinterpret_cast<HWND>(ref); }
template <typename Handle>
std::uintptr_t ToRef(Handle handle) {
  return reinterpret_cast<std::uintptr_t>(handle);
}

// Hands a ScopedWin owner across the seam.
template <typename Owner>
class HeldBy final : public PlatformObject {
 public:
  HeldBy(Owner owner, std::uintptr_t ref) : owner_(std::move(owner)), ref_(ref) {}
  std::uintptr_t Get() const override { return ref_; }

 private:
  Owner owner_;
  std::uintptr_t ref_;
};

template <typename Owner>
Held Hold(Owner owner, std::uintptr_t ref) {
  return std::make_unique<HeldBy<Owner>>(std::move(owner), ref);
}

AutoDeleteObject MakeFont(HDC dc, const FontSpec& font) {
  const int height = -MulDiv(font.Points, GetDeviceCaps(dc, LOGPIXELSY), 72);
  return AutoDeleteObject(CreateFontA(height, 0, 0, 0, font.Bold ? FW_BOLD : FW_NORMAL,
                                      font.Italic, font.Underline, FALSE, DEFAULT_CHARSET,
                                      OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                      DEFAULT_PITCH | FF_DONTCARE, font.Name.c_str()));
}

}  // namespace

Held Win32Surfaces::CreateMemoryDC() {
  AutoDeleteDC dc(CreateCompatibleDC(nullptr));
  if (!dc) return nullptr;
  const std::uintptr_t ref = ToRef(dc.Get());
  return Hold(std::move(dc), ref);
}

Held Win32Surfaces::CreateDIBSection(DCRef dc, const DibInfo& info, std::uint8_t*& bits) {
  void* pixels = nullptr;
  AutoDeleteObject dib(::CreateDIBSection(ToDC(dc), reinterpret_cast<const BITMAPINFO*>(&info),
                                          DIB_RGB_COLORS, &pixels, nullptr, 0));
  if (!dib || !pixels) {
    bits = nullptr;
    return nullptr;
  }
  bits = static_cast<std::uint8_t*>(pixels);
  const std::uintptr_t ref = ToRef(dib.Get());
  return Hold(std::move(dib), ref);
}

Held Win32Surfaces::SelectObject(DCRef dc, BitmapRef bitmap) {
  ScopedSelectObject selection(ToDC(dc), reinterpret_cast<HGDIOBJ>(bitmap));
  const std::uintptr_t previous = ToRef(selection.Previous());
  return Hold(std::move(selection), previous);
}

Held Win32Surfaces::GetWindowDC(WindowRef window) {
  ScopedGetDC dc = ScopedGetDC::Window(ToWindow(window));
  if (!dc) return nullptr;
  const std::uintptr_t ref = ToRef(dc.Get());
  return Hold(std::move(dc), ref);
}

SurfaceRect Win32Surfaces::GetWindowRect(WindowRef window) {
  RECT r{};
  if (!::GetWindowRect(ToWindow(window), &r)) return {};
  return {r.left, r.top, r.right, r.bottom};
}

std::optional<SurfaceSize> Win32Surfaces::GetBitmapSize(BitmapRef bitmap) {
  const HGDIOBJ object = reinterpret_cast<HGDIOBJ>(bitmap);
  BITMAP description{};
  if (GetObjectType(object) != OBJ_BITMAP ||
      GetObjectA(object, sizeof description, &description) == 0) {
    return std::nullopt;
  }
  return SurfaceSize{description.bmWidth, description.bmHeight};
}

void Win32Surfaces::BitBlt(DCRef dest, std::int32_t x, std::int32_t y, std::int32_t width,
                           std::int32_t height, DCRef source, std::int32_t sourceX,
                           std::int32_t sourceY, std::int32_t rop) {
  // In bands: Wine reads another process's window from the X server, and
  // one large reply crawls through the socket (20 to 60 ms for 640 x 480 on
  // a busy machine) while bands of 256 KiB come back at once (1 to 3 ms in all).
  const std::int32_t band = std::max<std::int32_t>(1, BandPixels / std::max<std::int32_t>(width, 1));
  std::int32_t top = 0;
  do {
    ::BitBlt(ToDC(dest), x, y + top, width, std::min(band, height - top), ToDC(source), sourceX,
             sourceY + top, static_cast<DWORD>(rop));
    top += band;
  } while (top < height);
}

void Win32Surfaces::SetHalftoneMode(DCRef dc) {
  SetStretchBltMode(ToDC(dc), HALFTONE);
  POINT previous;
  SetBrushOrgEx(ToDC(dc), 0, 0, &previous);
}

void Win32Surfaces::StretchBlt(DCRef dest, std::int32_t x, std::int32_t y, std::int32_t width,
                               std::int32_t height, DCRef source, std::int32_t sourceX,
                               std::int32_t sourceY, std::int32_t sourceWidth,
                               std::int32_t sourceHeight, std::int32_t rop) {
  ::StretchBlt(ToDC(dest), x, y, width, height, ToDC(source), sourceX, sourceY, sourceWidth,
               sourceHeight, static_cast<DWORD>(rop));
}

std::int32_t Win32Surfaces::TextWidth(DCRef dc, const FontSpec& font, std::string_view text) {
  AutoDeleteObject made = MakeFont(ToDC(dc), font);
  ScopedSelectObject selection(ToDC(dc), made.Get());
  SIZE extent{};
  GetTextExtentPoint32A(ToDC(dc), text.data(), static_cast<int>(text.size()), &extent);
  return extent.cx;
}

void Win32Surfaces::PrintText(DCRef dc, const FontSpec& font, std::int32_t x, std::int32_t y,
                             std::string_view text, std::uint32_t color) {
  AutoDeleteObject made = MakeFont(ToDC(dc), font);
  ScopedSelectObject selection(ToDC(dc), made.Get());
  SetBkMode(ToDC(dc), TRANSPARENT);
  SetTextColor(ToDC(dc), color);
  TextOutA(ToDC(dc), x, y, text.data(), static_cast<int>(text.size()));
}

bool Win32Surfaces::CopyBitmapToClipboard(DCRef source, std::int32_t width, std::int32_t height) {
  const HWND desktop = GetDesktopWindow();
  const ScopedGetDC screen(desktop, GetDC(desktop));
  if (!screen) return false;
  const AutoDeleteDC work(CreateCompatibleDC(screen.Get()));
  if (!work) return false;
  AutoDeleteObject bitmap(CreateCompatibleBitmap(screen.Get(), width, height));
  if (!bitmap) return false;
  {
    const ScopedSelectObject selection(work.Get(), bitmap.Get());
    ::BitBlt(work.Get(), 0, 0, width, height, ToDC(source), 0, 0, SRCCOPY);
  }
  if (!OpenClipboard(nullptr)) return false;
  EmptyClipboard();
  const bool taken = SetClipboardData(CF_BITMAP, bitmap.Get()) != nullptr;
  if (taken) bitmap.Release();  // the clipboard owns it now
  CloseClipboard();
  return taken;
}

void Win32Surfaces::RefuseDibOnClipboard() {
  MessageBoxA(nullptr, "I don't know how to put a DIB on the clipboard! Copy as bitmap instead!!!",
              "KARVELO", MB_OK);
}
