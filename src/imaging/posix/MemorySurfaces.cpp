/*
 * Implements Surfaces in plain memory. DCs and bitmaps are heap objects counted while they live,
 * and their handles are their addresses. Selecting a bitmap swaps a DC's selected pointer, and
 * releasing the selection swaps it back. Only 24-bit creation, SRCCOPY block copies and bitmap
 * sizes do real work; the window, stretch, text and clipboard calls return nothing, empty, zero or
 * false.
 */
#include "imaging/posix/MemorySurfaces.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

namespace {

// Owns a heap object and counts it while it lives.
template <typename T>
class Counted final : public PlatformObject {
 public:
  // live_ refers to a MemorySurfaces counter, so that counter must outlive every object made with
  // it.
  explicit Counted(std::size_t& live) : live_(live) { ++live_; }
  ~Counted() override { --live_; }
  // The handle is the address of the owned object, which stays put while the Counted lives.
  std::uintptr_t Get() const override { return reinterpret_cast<std::uintptr_t>(&object); }
  T object;

 private:
  std::size_t& live_;
};

class Selection final : public PlatformObject {
 public:
  // Keeps the DC's previous bitmap, which the destructor puts back, so nested selections must be
  // released in reverse order.
  Selection(MemorySurfaces::DC* dc, MemorySurfaces::Bitmap* bitmap)
      : dc_(dc), previous_(std::exchange(dc->selected, bitmap)) {}
  ~Selection() override { dc_->selected = previous_; }
  // Returns the previously selected bitmap, as GDI's SelectObject does.
  std::uintptr_t Get() const override { return reinterpret_cast<std::uintptr_t>(previous_); }

 private:
  MemorySurfaces::DC* dc_;
  MemorySurfaces::Bitmap* previous_;
};

}  // namespace

Held MemorySurfaces::CreateMemoryDC() { return std::make_unique<Counted<DC>>(liveDCs_); }

Held MemorySurfaces::CreateDIBSection(DCRef, const DibInfo& info, std::uint8_t*& bits) {
  bits = nullptr;
  const DibInfoHeader& header = info.bmiHeader;
  // Refuses non-positive sizes and any depth other than 24 bits, leaving bits null.
  if (header.biWidth <= 0 || header.biHeight <= 0 || header.biBitCount != 24) return nullptr;
  auto made = std::make_unique<Counted<Bitmap>>(liveBitmaps_);
  Bitmap& bitmap = made->object;
  bitmap.width = header.biWidth;
  bitmap.height = header.biHeight;
  // Pads each row to 4 bytes; for example, width 5 gives 16.
  bitmap.stride = (header.biWidth * 3 + 3) & ~3;
  // New pixels start as zero bytes.
  bitmap.bytes.assign(static_cast<std::size_t>(bitmap.stride) * bitmap.height, 0);
  bits = bitmap.bytes.data();
  return made;
}

Held MemorySurfaces::SelectObject(DCRef dc, BitmapRef bitmap) {
  return std::make_unique<Selection>(AsDC(dc), AsBitmap(bitmap));
}

// There is no window DC here, so CreateFromWindow passes 0 and its BitBlt copies nothing.
Held MemorySurfaces::GetWindowDC(WindowRef) { return nullptr; }

SurfaceRect MemorySurfaces::GetWindowRect(WindowRef) { return {}; }

std::optional<SurfaceSize> MemorySurfaces::GetBitmapSize(BitmapRef bitmap) {
  // A 0 handle has no size, which makes CreateFromPicture clear the object.
  if (!bitmap) return std::nullopt;
  return SurfaceSize{AsBitmap(bitmap)->width, AsBitmap(bitmap)->height};
}

void MemorySurfaces::BitBlt(DCRef dest, std::int32_t x, std::int32_t y, std::int32_t width,
                            std::int32_t height, DCRef source, std::int32_t sourceX,
                            std::int32_t sourceY, std::int32_t rop) {
  // Only SRCCOPY copies. Other operations, a null DC, or a DC with nothing selected leave the
  // destination unchanged.
  if (!dest || !source || rop != RopSrcCopy) return;
  Bitmap* to = AsDC(dest)->selected;
  Bitmap* from = AsDC(source)->selected;
  if (!to || !from) return;
  // Clip to both bitmaps, as GDI does; rows count from the top.
  for (std::int32_t row = 0; row < height; ++row) {
    const std::int32_t ty = y + row, fy = sourceY + row;
    if (ty < 0 || ty >= to->height || fy < 0 || fy >= from->height) continue;
    for (std::int32_t col = 0; col < width; ++col) {
      const std::int32_t tx = x + col, fx = sourceX + col;
      // Pixels outside either bitmap are skipped one by one. For example, with x = -2 the first
      // two columns are dropped.
      if (tx < 0 || tx >= to->width || fx < 0 || fx >= from->width) continue;
      // memmove, because the source and destination may be the same bitmap.
      std::memmove(to->Pixel(tx, ty), from->Pixel(fx, fy), 3);
    }
  }
}

void MemorySurfaces::SetHalftoneMode(DCRef) {}

// Does nothing, so a non-SRCCOPY rescale in LoadPictureBlt leaves the bitmap as it was.
void MemorySurfaces::StretchBlt(DCRef, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                                DCRef, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                                std::int32_t) {}

std::int32_t MemorySurfaces::TextWidth(DCRef, const FontSpec&, std::string_view) { return 0; }

void MemorySurfaces::PrintText(DCRef, const FontSpec&, std::int32_t, std::int32_t,
                              std::string_view, std::uint32_t) {}

// Always false, so CopyToClipboard reports 0.
bool MemorySurfaces::CopyBitmapToClipboard(DCRef, std::int32_t, std::int32_t) { return false; }

void MemorySurfaces::RefuseDibOnClipboard() {}
