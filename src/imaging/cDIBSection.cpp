/*
 * Creates, fills, draws and releases the 24-bit DIB section held in this object's memory DC, all
 * through the Surfaces interface. Create first releases any old bitmap, then makes a DC, lets
 * CreateDIB write the header and make the section, and selects it into the DC. ClearUp undoes
 * these steps in reverse. The picture and window loads create the bitmap at the wanted size and
 * then fill it through LoadPictureBlt.
 */
#include "imaging/cDIBSection.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include "capture/GestLog.h"
#include "games/GameDisplayInfo.h"
#include "imaging/AreaAverage.h"
#include "imaging/ByteGrid.h"

namespace {

// Narrows a byte count, throwing rather than wrapping. For example, width 800,000,000 needs
// 2,400,000,000 bytes per line, which exceeds 2,147,483,647 and throws.
std::int32_t CheckedInt32(std::int64_t value) {
  if (value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max()) {
    throw std::overflow_error("bitmap size overflows 32 bits");
  }
  return static_cast<std::int32_t>(value);
}

}  // namespace

cDIBSection::cDIBSection(Surfaces& surfaces) : surfaces_(&surfaces) {}

cDIBSection::~cDIBSection() { ClearUp(); }

// The source's bits_ is set to null and its header is copied, not cleared, so the moved-from
// object still reports the old size.
cDIBSection::cDIBSection(cDIBSection&& other) noexcept
    : surfaces_(other.surfaces_),
      dc_(std::move(other.dc_)),
      dib_(std::move(other.dib_)),
      selection_(std::move(other.selection_)),
      bits_(std::exchange(other.bits_, nullptr)),
      info_(other.info_) {}

cDIBSection& cDIBSection::operator=(cDIBSection&& other) noexcept {
  if (this != &other) {
    // This object's own bitmap is released before it takes the other's; the self-move check keeps
    // it from freeing what it would take.
    ClearUp();
    surfaces_ = other.surfaces_;
    dc_ = std::move(other.dc_);
    dib_ = std::move(other.dib_);
    selection_ = std::move(other.selection_);
    bits_ = std::exchange(other.bits_, nullptr);
    info_ = other.info_;
  }
  return *this;
}

// Rounds 3 bytes per pixel up to a multiple of 4. For example, width 5 needs 15 bytes, padded to
// 16.
std::int32_t cDIBSection::BytesPerScanLine() const {
  return CheckedInt32((static_cast<std::int64_t>(width()) * 3 + 3) & ~std::int64_t{3});
}

// 24 bits gives 3; before the first creation BitCount is 0, which gives 0.
std::int32_t cDIBSection::dib_channels() const {
  return static_cast<std::int32_t>(std::nearbyint(BitCount() / 8.0));
}

std::int16_t cDIBSection::Create(std::int32_t lWidth, std::int32_t lHeight) {
  ClearUp();
  Held dc = surfaces_->CreateMemoryDC();
  if (!dc) return VbFalse;
  BitmapRef dib = 0;
  // When CreateDIB fails, dc_ stays empty because ClearUp already ran, which leaves the whole
  // object empty.
  if (!CreateDIB(dc->Get(), lWidth, lHeight, dib)) return VbFalse;  // dc is deleted on the way out
  dc_ = std::move(dc);
  // When ClearUp resets the held selection, the DC's previous bitmap is selected back.
  selection_ = surfaces_->SelectObject(dc_->Get(), dib);
  return VbTrue;
}

std::int16_t cDIBSection::CreateDIB(DCRef lHDC, std::int32_t lWidth, std::int32_t lHeight,
                                    BitmapRef& hDib) {
  hDib = 0;
  // Create's ClearUp empties dib_, so this refusal only stops a direct second call.
  if (dib_) return VbFalse;
  DibInfoHeader& header = info_.bmiHeader;
  header = DibInfoHeader{};
  header.biSize = sizeof(DibInfoHeader);
  // The width must be in the header before BytesPerScanLine reads it. This is also why a refused
  // size still leaves its width and height in the header.
  header.biWidth = lWidth;
  header.biHeight = lHeight;
  header.biPlanes = 1;
  header.biBitCount = 24;
  header.biSizeImage = static_cast<std::uint32_t>(
      CheckedInt32(static_cast<std::int64_t>(lHeight) * BytesPerScanLine()));
  // A negative height would make a top-down bitmap with a negative size,
  // which nothing here can address; a zero one holds no pixels.
  if (lWidth <= 0 || lHeight <= 0) return VbFalse;
  Held made = surfaces_->CreateDIBSection(lHDC, info_, bits_);
  if (!made) {
    // Cleared so that a failed call leaves no pointer into pixel memory.
    bits_ = nullptr;
    return VbFalse;
  }
  hDib = made->Get();
  dib_ = std::move(made);
  return VbTrue;
}

void cDIBSection::ClearUp() {
  selection_.reset();
  dib_.reset();
  dc_.reset();
  bits_ = nullptr;
}

void cDIBSection::LoadPictureBlt(DCRef lHDC, std::int32_t lSrcLeft, std::int32_t lSrcTop,
                                 std::int32_t lSrcWidth, std::int32_t lSrcHeight,
                                 std::int32_t eRop) {
  if (!dc_) return;
  // Any negative value, not only -1, takes this bitmap's own size.
  if (lSrcWidth < 0) lSrcWidth = width();
  if (lSrcHeight < 0) lSrcHeight = Height();
  if (lSrcWidth == width() && lSrcHeight == Height()) {
    surfaces_->BitBlt(hdc(), 0, 0, width(), Height(), lHDC, lSrcLeft, lSrcTop, eRop);
  } else if (eRop == RopSrcCopy) {
    cDIBSection copy(*surfaces_);
    // If the temporary bitmap cannot be made, this bitmap is left as it was.
    if (!copy.Create(lSrcWidth, lSrcHeight)) return;
    copy.LoadPictureBlt(lHDC, lSrcLeft, lSrcTop, lSrcWidth, lSrcHeight, RopSrcCopy);
    AreaAverage(copy, *this);
  } else {
    // Other raster operations mix with what the bitmap holds: only GDI can.
    surfaces_->SetHalftoneMode(hdc());
    surfaces_->StretchBlt(hdc(), 0, 0, width(), Height(), lHDC, lSrcLeft, lSrcTop, lSrcWidth,
                          lSrcHeight, eRop);
  }
}

void cDIBSection::PaintPicture(DCRef lHDC, std::int32_t lDestLeft, std::int32_t lDestTop,
                               std::int32_t lDestWidth, std::int32_t lDestHeight,
                               std::int32_t lSrcLeft, std::int32_t lSrcTop, std::int32_t eRop) {
  if (!dc_) return;
  if (lDestWidth < 0) lDestWidth = width();
  if (lDestHeight < 0) lDestHeight = Height();
  if (lDestWidth == width() && lDestHeight == Height()) {
    surfaces_->BitBlt(lHDC, lDestLeft, lDestTop, lDestWidth, lDestHeight, hdc(), lSrcLeft,
                      lSrcTop, eRop);
  } else {
    // When stretching, the whole bitmap is the source, starting at lSrcLeft and lSrcTop.
    surfaces_->StretchBlt(lHDC, lDestLeft, lDestTop, lDestWidth, lDestHeight, hdc(), lSrcLeft,
                          lSrcTop, width(), Height(), eRop);
  }
}

void cDIBSection::CreateFromWindow(WindowRef hwnd, std::int32_t alSrcX, std::int32_t alSrcY,
                                   std::int32_t alSrcW, std::int32_t alSrcH,
                                   std::int32_t alDestW, std::int32_t alDestH, GestLog& log) {
  Held windowDC = surfaces_->GetWindowDC(hwnd);
  // Only when both sizes are negative is the outer window size used. If only one is negative,
  // LoadPictureBlt replaces it with the new bitmap's size.
  if (alSrcW < 0 && alSrcH < 0) {
    const SurfaceRect outer = surfaces_->GetWindowRect(hwnd);
    alSrcW = outer.Right - outer.Left;
    alSrcH = outer.Bottom - outer.Top;
  }
  // A failed Create returns before anything is logged.
  if (!Create(alDestW, alDestH)) return;
  log.WriteLog("LoadPictureBlit");
  // A null window DC passes 0 as the source.
  LoadPictureBlt(windowDC ? windowDC->Get() : 0, alSrcX, alSrcY, alSrcW, alSrcH, RopSrcCopy);
  log.WriteLog("LoadPictureBlit made");
}

void cDIBSection::CreateFromPicture(BitmapRef picThis) {
  const std::optional<SurfaceSize> size = surfaces_->GetBitmapSize(picThis);
  if (!size) {
    ClearUp();
    return;
  }
  // A failed Create leaves the object empty.
  if (!Create(size->Width, size->Height)) return;
  Held source = surfaces_->CreateMemoryDC();
  if (!source) return;
  // The selection is declared after the DC, so it is destroyed first and deselects picThis before
  // the temporary DC is deleted.
  Held selection = surfaces_->SelectObject(source->Get(), picThis);
  LoadPictureBlt(source->Get(), 0, 0, -1, -1, RopSrcCopy);
}
