/*
 * Picks the face to request: the asked face if installed, else the first installed look-alike from
 * a small table.
 */
#include "credits/FontFallback.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

struct LookAlikes {
  std::string_view face;
  std::array<std::string_view, 4> similar;
};

// Wide humanist sans faces for Verdana; Times-metric serifs first for Times.
constexpr std::array<LookAlikes, 2> Table = {{
    {"Verdana", {"DejaVu Sans", "Bitstream Vera Sans", "Tahoma", "Liberation Sans"}},
    {"Times New Roman", {"Liberation Serif", "Tinos", "DejaVu Serif", "Nimbus Roman"}},
}};

// Case-insensitive comparison; names of different lengths never match.
bool SameName(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) {
    return std::tolower(x) == std::tolower(y);
  });
}

}  // namespace

std::string PresentFace(std::string_view wanted, const FontInstalled& installed) {
  // An installed face is used as asked, even when the table lists look-alikes for it.
  if (installed(wanted)) return std::string(wanted);
  for (const LookAlikes& entry : Table) {
    // The table lookup ignores case, but `wanted` itself was passed to `installed` unchanged.
    if (!SameName(entry.face, wanted)) continue;
    for (std::string_view face : entry.similar) {
      if (installed(face)) return std::string(face);
    }
  }
  return std::string(wanted);
}
