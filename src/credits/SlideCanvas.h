#pragma once
// The drawing surfaces the credits draw on. TextSurface is what outlined text
// needs; SlideCanvas adds what building the slides needs: a background, a
// font and the slide list that collects the finished pictures.
#include <cstdint>
#include <string_view>

#include "platform/Surfaces.h"

// A colour as the platform stores it: red in the low byte, then green, blue.
using Colour = std::uint32_t;

constexpr Colour Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return Colour{red} | Colour{green} << 8 | Colour{blue} << 16;
}

class TextSurface {
 public:
  virtual ~TextSurface() = default;
  // The view's outer width in pixels, border included.
  virtual int OuterWidth() = 0;
  // The width in pixels of a text in the current font.
  virtual int TextWidth(std::string_view text) = 0;
  virtual void SetTextColour(Colour colour) = 0;
  // Draws a text with its top-left corner at (x, y) onto the persistent
  // image, transparently: only the glyphs' pixels change.
  virtual void DrawText(std::string_view text, int x, int y) = 0;
};

class SlideCanvas : public TextSurface {
 public:
  // Replaces the whole image with background picture `number` (1-based).
  virtual void SetBackground(int number) = 0;
  virtual void SetFont(const FontSpec& font) = 0;
  // Appends the persistent image, as it is now, to the slide list.
  virtual void AppendSlide() = 0;
};
