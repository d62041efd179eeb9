#pragma once
// Drawing surfaces: memory DCs holding 24-bit DIB sections, other windows'
// DCs, copies between DCs, text, and the clipboard. Handles cross this seam
// as integers wide enough for a pointer (HDC, HBITMAP on Windows).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/WindowRef.h"

using DCRef = std::uintptr_t;
using BitmapRef = std::uintptr_t;

// The raster operation of a plain copy.
constexpr std::int32_t RopSrcCopy = 0x00CC0020;

// BITMAPINFOHEADER followed by one RGBQUAD: the 44 bytes of a BITMAPINFO,
// field for field.
struct DibInfoHeader {
  std::uint32_t biSize;
  std::int32_t biWidth;
  std::int32_t biHeight;
  std::uint16_t biPlanes;
  std::uint16_t biBitCount;
  std::uint32_t biCompression;
  std::uint32_t biSizeImage;
  std::int32_t biXPelsPerMeter;
  std::int32_t biYPelsPerMeter;
  std::uint32_t biClrUsed;
  std::uint32_t biClrImportant;
};
struct DibInfo {
  DibInfoHeader bmiHeader;
  std::uint8_t bmiColors[4];
};
static_assert(sizeof(DibInfo) == 44);

struct SurfaceRect {
  std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
};

struct SurfaceSize {
  std::int32_t Width = 0, Height = 0;
};

struct FontSpec {
  std::string Name = "Verdana";
  std::int32_t Points = 10;
  bool Bold = false, Italic = false, Underline = false;
};

// Something the platform handed out for a while: a DC, a bitmap, a
// selection. Dropping it deletes, releases or puts back what it holds.
class PlatformObject {
 public:
  virtual ~PlatformObject() = default;
  virtual std::uintptr_t Get() const = 0;
};
using Held = std::unique_ptr<PlatformObject>;

class Surfaces {
 public:
  virtual ~Surfaces() = default;

  // A memory DC compatible with the screen; null when none can be made.
  virtual Held CreateMemoryDC() = 0;

  // A DIB section in the format `info` for `dc`, with `bits` set to its
  // first pixel byte; null (and `bits` null) when it cannot be made.
  virtual Held CreateDIBSection(DCRef dc, const DibInfo& info, std::uint8_t*& bits) = 0;

  // Selects a bitmap into a DC. Get() is what was selected before; dropping
  // the selection selects that back.
  virtual Held SelectObject(DCRef dc, BitmapRef bitmap) = 0;

  // The DC of a whole window, caption and frame included, given back when
  // dropped; null when the window has none.
  virtual Held GetWindowDC(WindowRef window) = 0;

  // The window's outer rectangle in screen coordinates; empty for a
  // handle that names no window.
  virtual SurfaceRect GetWindowRect(WindowRef window) = 0;

  // A bitmap's size, or nothing when the handle is not a bitmap.
  virtual std::optional<SurfaceSize> GetBitmapSize(BitmapRef bitmap) = 0;

  virtual void BitBlt(DCRef dest, std::int32_t x, std::int32_t y, std::int32_t width,
                      std::int32_t height, DCRef source, std::int32_t sourceX,
                      std::int32_t sourceY, std::int32_t rop) = 0;

  // HALFTONE stretching on `dc`, with the brush origin reset as that mode
  // requires.
  virtual void SetHalftoneMode(DCRef dc) = 0;

  // Scales with whatever stretch mode `dest` has.
  virtual void StretchBlt(DCRef dest, std::int32_t x, std::int32_t y, std::int32_t width,
                          std::int32_t height, DCRef source, std::int32_t sourceX,
                          std::int32_t sourceY, std::int32_t sourceWidth,
                          std::int32_t sourceHeight, std::int32_t rop) = 0;

  // Width in pixels of a text in the given font.
  virtual std::int32_t TextWidth(DCRef dc, const FontSpec& font, std::string_view text) = 0;

  // Draws text transparently (only the glyphs' pixels change) with its
  // top-left corner at (x, y). `color` is 0x00BBGGRR.
  virtual void PrintText(DCRef dc, const FontSpec& font, std::int32_t x, std::int32_t y,
                        std::string_view text, std::uint32_t color) = 0;

  // Copies `width` x `height` pixels from (0, 0) of `source` into a bitmap
  // compatible with the screen and hands it to the clipboard as CF_BITMAP.
  // False on any failure; the bitmap is then deleted.
  virtual bool CopyBitmapToClipboard(DCRef source, std::int32_t width, std::int32_t height) = 0;

  // Tells the user that a DIB cannot be put on the clipboard.
  virtual void RefuseDibOnClipboard() = 0;
};
