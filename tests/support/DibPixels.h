#pragma once
// Pixels of a created cDIBSection by picture coordinates: (x, y) with y = 0
// the top row, which is the last scan line in memory.
#include <cstdint>
#include <ostream>

#include "imaging/cDIBSection.h"

struct Pixel {
  std::uint8_t b = 0, g = 0, r = 0;
  bool operator==(const Pixel&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Pixel& p) {
    return out << "(b " << int(p.b) << ", g " << int(p.g) << ", r " << int(p.r) << ")";
  }
};

inline std::uint8_t* PixelBytes(const cDIBSection& dib, int x, int y) {
  return dib.DIBSectionBitsPtr() + static_cast<std::ptrdiff_t>(dib.Height() - 1 - y) * dib.BytesPerScanLine() + 3 * x;
}

inline Pixel GetPixel(const cDIBSection& dib, int x, int y) {
  const std::uint8_t* p = PixelBytes(dib, x, y);
  return {p[0], p[1], p[2]};
}

inline void SetPixel(cDIBSection& dib, int x, int y, Pixel value) {
  std::uint8_t* p = PixelBytes(dib, x, y);
  p[0] = value.b;
  p[1] = value.g;
  p[2] = value.r;
}

template <typename PixelOf>
void FillPixels(cDIBSection& dib, PixelOf pixelOf) {
  for (int y = 0; y < dib.Height(); ++y) {
    for (int x = 0; x < dib.width(); ++x) SetPixel(dib, x, y, pixelOf(x, y));
  }
}

// Sets every padding byte (after the last pixel of each scan line).
inline void FillPadding(cDIBSection& dib, std::uint8_t value) {
  for (int row = 0; row < dib.Height(); ++row) {
    for (int c = dib.width() * 3; c < dib.BytesPerScanLine(); ++c) {
      dib.DIBSectionBitsPtr()[row * dib.BytesPerScanLine() + c] = value;
    }
  }
}

inline bool PaddingIs(const cDIBSection& dib, std::uint8_t value) {
  for (int row = 0; row < dib.Height(); ++row) {
    for (int c = dib.width() * 3; c < dib.BytesPerScanLine(); ++c) {
      if (dib.DIBSectionBitsPtr()[row * dib.BytesPerScanLine() + c] != value) return false;
    }
  }
  return true;
}
