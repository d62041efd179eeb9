#pragma once
// Direct access to a bitmap's bytes as a grid of rows (scan lines, row 0 the
// bottom one) by bytes, with every access checked against the grid.
#include <cstdint>
#include <stdexcept>

#include "imaging/cDIBSection.h"

class ByteGrid {
 public:
  // An empty object (no pixel memory) gives a grid of no rows.
  explicit ByteGrid(const cDIBSection& dib)
      : data_(dib.DIBSectionBitsPtr()),
        rows_(data_ ? dib.Height() : 0),
        stride_(data_ ? dib.BytesPerScanLine() : 0) {}

  std::int32_t Rows() const { return rows_; }
  std::int32_t Stride() const { return stride_; }

  // The bytes [column, column + count) of a row.
  std::uint8_t* Span(std::int32_t row, std::int32_t column, std::int32_t count) const {
    if (row < 0 || row >= rows_ || column < 0 || count < 0 || column > stride_ - count) {
      throw std::out_of_range("pixel access outside the bitmap");
    }
    return data_ + static_cast<std::ptrdiff_t>(row) * stride_ + column;
  }

  std::uint8_t& At(std::int32_t row, std::int32_t column) const { return *Span(row, column, 1); }

 private:
  std::uint8_t* data_;
  std::int32_t rows_;
  std::int32_t stride_;
};
