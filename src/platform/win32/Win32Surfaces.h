#pragma once
#include "platform/Surfaces.h"

// Surfaces on GDI: real DIB sections, memory DCs, window DCs and the
// clipboard.
class Win32Surfaces final : public Surfaces {
 public:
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
};
