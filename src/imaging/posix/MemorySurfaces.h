#pragma once
// Surfaces held in memory, for the native build: DIB sections are byte
// arrays in the same layout as GDI's, memory DCs hold one selected bitmap,
// and BitBlt copies between them. There are no windows, no fonts and no
// clipboard here: those calls find nothing and draw nothing.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Surfaces.h"

class MemorySurfaces : public Surfaces {
 public:
  // A bitmap in memory: bottom-up 24-bit rows padded to 4 bytes.
  struct Bitmap {
    std::int32_t width = 0, height = 0, stride = 0;
    std::vector<std::uint8_t> bytes;
    // The pixel (x, y) counted from the top-left corner.
    std::uint8_t* Pixel(std::int32_t x, std::int32_t y) {
      return bytes.data() + static_cast<std::ptrdiff_t>(height - 1 - y) * stride + x * 3;
    }
  };
  struct DC {
    Bitmap* selected = nullptr;
  };

  Held CreateMemoryDC() override;
  Held CreateDIBSection(DCRef dc, const DibInfo& info, std::uint8_t*& bits) override;
  Held SelectObject(DCRef dc, BitmapRef bitmap) override;
  Held GetWindowDC(WindowRef window) override;
  SurfaceRect GetWindowRect(WindowRef window) override;
  std::optional<SurfaceSize> GetBitmapSize(BitmapRef bitmap) override;
  void BitBlt(DCRef dest, std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
              DCRef source, std::int32_t sourceX, std::int32_t sourceY, std::int32_t rop) override;
  void SetHalftoneMode(DCRef dc) override;
  void StretchBlt(DCRef dest, std::int32_t x, std::int32_t y, std::int32_t width,
                  std::int32_t height, DCRef source, std::int32_t sourceX, std::int32_t sourceY,
                  std::int32_t sourceWidth, std::int32_t sourceHeight, std::int32_t rop) override;
  std::int32_t TextWidth(DCRef dc, const FontSpec& font, std::string_view text) override;
  void PrintText(DCRef dc, const FontSpec& font, std::int32_t x, std::int32_t y,
                std::string_view text, std::uint32_t color) override;
  bool CopyBitmapToClipboard(DCRef source, std::int32_t width, std::int32_t height) override;
  void RefuseDibOnClipboard() override;

  // What is alive now: memory DCs and bitmaps made and not yet deleted.
  std::size_t LiveDCs() const { return liveDCs_; }
  std::size_t LiveBitmaps() const { return liveBitmaps_; }

 protected:
  static DC* AsDC(DCRef ref) { return reinterpret_cast<DC*>(ref); }
  static Bitmap* AsBitmap(BitmapRef ref) { return reinterpret_cast<Bitmap*>(ref); }

 private:
  std::size_t liveDCs_ = 0;
  std::size_t liveBitmaps_ = 0;
};
