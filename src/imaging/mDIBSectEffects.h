#pragma once
// Effects computed on bitmaps' bytes, without GDI.
#include <cstdint>

#include "imaging/cDIBSection.h"

// Mixes two bitmaps into `dest` over the first source's area:
// (level * second + (255 - level) * first) / 255 per byte, truncated, with
// level clamped to 0..255. `dest` may be either source. A second source or
// destination too small for the first throws std::out_of_range at the first
// pixel that does not fit, the pixels before it already written.
void CrossFade(const cDIBSection& first, const cDIBSection& second, cDIBSection& dest,
               std::int32_t level);
