#pragma once
// The program's one picture: a 24-bit bottom-up DIB section selected into its
// own memory DC, so that GDI can draw on it and its bytes can be read and
// written directly. Pixels are blue, green, red; each scan line is padded to
// a multiple of 4 bytes; the first scan line in memory is the bottom row.
//
// Failures: Create reports false; a size whose byte count overflows 32 bits
// throws std::overflow_error; a pixel access outside a bitmap's byte grid
// (Resample, CrossFade) throws std::out_of_range. An empty object has a grid
// of no rows, whatever size its header still reports.
#include <cstdint>
#include <memory>

#include "platform/Surfaces.h"
#include "platform/WindowRef.h"

class GestLog;

class cDIBSection {
 public:
  explicit cDIBSection(Surfaces& surfaces);
  ~cDIBSection();
  cDIBSection(const cDIBSection&) = delete;
  cDIBSection& operator=(const cDIBSection&) = delete;
  // Hands the bitmap on; the moved-from object is left empty.
  cDIBSection(cDIBSection&& other) noexcept;
  cDIBSection& operator=(cDIBSection&& other) noexcept;

  // Header fields: 0 before the first creation; the last requested size
  // stays after ClearUp or a failed Create.
  std::int32_t BitCount() const { return info_.bmiHeader.biBitCount; }
  std::int32_t ClrImportant() const { return static_cast<std::int32_t>(info_.bmiHeader.biClrImportant); }
  std::int32_t ClrUsed() const { return static_cast<std::int32_t>(info_.bmiHeader.biClrUsed); }
  std::int32_t Compression() const { return static_cast<std::int32_t>(info_.bmiHeader.biCompression); }
  std::int32_t Planes() const { return info_.bmiHeader.biPlanes; }
  std::int32_t SizeBitmapInfo() const { return sizeof(DibInfo); }
  std::int32_t SizeImage() const { return static_cast<std::int32_t>(info_.bmiHeader.biSizeImage); }
  std::int32_t SizeInfoHeader() const { return static_cast<std::int32_t>(info_.bmiHeader.biSize); }
  std::int32_t XPPM() const { return info_.bmiHeader.biXPelsPerMeter; }
  std::int32_t YPPM() const { return info_.bmiHeader.biYPelsPerMeter; }

  // A screen-compatible copy as CF_BITMAP; -1 when the clipboard took it.
  // Asked for a DIB, it says it cannot and returns 0.
  std::int16_t CopyToClipboard(std::int16_t bAsDIB);

  // Writes the header for lWidth x lHeight and makes a DIB section for lHDC,
  // which this object owns from then on (Create selects it into its DC).
  // Refused (0) while the object already holds a bitmap.
  std::int16_t CreateDIB(DCRef lHDC, std::int32_t lWidth, std::int32_t lHeight, BitmapRef& hDib);

  // A copy of a bitmap at its own size, converted to 24 bits.
  void CreateFromPicture(BitmapRef picThis);

  // Copies a rectangle of a window (outer coordinates, caption included)
  // into a new alDestW x alDestH bitmap: 1:1 when the sizes match,
  // otherwise averaged down or up. alSrcW = alSrcH = -1 takes the whole
  // window. Traces its copy to `log`.
  void CreateFromWindow(WindowRef hwnd, std::int32_t alSrcX, std::int32_t alSrcY,
                        std::int32_t alSrcW, std::int32_t alSrcH, std::int32_t alDestW,
                        std::int32_t alDestH, GestLog& log);

  // -1 on success; on failure the object is empty.
  std::int16_t Create(std::int32_t lWidth, std::int32_t lHeight);

  std::int32_t BytesPerScanLine() const;
  std::int32_t width() const { return info_.bmiHeader.biWidth; }
  std::int32_t Height() const { return info_.bmiHeader.biHeight; }

  // Fills the whole bitmap from a rectangle of lHDC (-1: this bitmap's own
  // width or height). Equal sizes copy with one BitBlt; other sizes are
  // copied 1:1 and then averaged, since GDI's HALFTONE does not average
  // everywhere (Wine picks nearest pixels).
  void LoadPictureBlt(DCRef lHDC, std::int32_t lSrcLeft, std::int32_t lSrcTop,
                      std::int32_t lSrcWidth, std::int32_t lSrcHeight, std::int32_t eRop);

  // Draws the bitmap onto lHDC (-1: its own width or height), stretched with
  // lHDC's own stretch mode when the sizes differ.
  void PaintPicture(DCRef lHDC, std::int32_t lDestLeft, std::int32_t lDestTop,
                    std::int32_t lDestWidth, std::int32_t lDestHeight, std::int32_t lSrcLeft,
                    std::int32_t lSrcTop, std::int32_t eRop);

  DCRef hdc() const { return dc_ ? dc_->Get() : 0; }
  BitmapRef hDib() const { return dib_ ? dib_->Get() : 0; }
  std::uint8_t* DIBSectionBitsPtr() const { return bits_; }
  const DibInfo* DIBSectionBitmapInfoPtr() const { return &info_; }

  // Random grey (bGray true) or blue-less colour pixels; padding untouched.
  void RandomiseBits(std::int16_t bGray);

  // Releases the bitmap and the DC; the header stays.
  void ClearUp();

  // A new bitmap of the given size (height first), bilinearly interpolated;
  // null when it cannot be made or this one holds no pixels.
  std::unique_ptr<cDIBSection> Resample(std::int32_t lNewHeight, std::int32_t lNewWidth) const;

  std::int32_t dib_channels() const;

 private:
  void ResampleInto(cDIBSection& dest) const;

  Surfaces* surfaces_;
  // Declared so that they go in the order GDI needs: the previous bitmap is
  // selected back, then the DIB section deleted, then the DC.
  Held dc_;         // the memory DC
  Held dib_;        // the DIB section
  Held selection_;  // the DIB section selected into dc_
  std::uint8_t* bits_ = nullptr;
  DibInfo info_{};
};
