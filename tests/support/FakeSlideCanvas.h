#pragma once
// A SlideCanvas on a small grid of colours. Every glyph run is drawn as a
// solid block, TextWidth wide and GlyphHeight high, so the pixels a text
// touches are known exactly. Calls are recorded as lines of text.
#include <string>
#include <string_view>
#include <vector>

#include "credits/SlideCanvas.h"

class FakeSlideCanvas : public SlideCanvas {
 public:
  static constexpr int GlyphHeight = 6;
  static constexpr Colour Untouched = 0xFF000000;  // no real colour has a high byte

  int outerWidth = 302;
  int width = 0, height = 0;
  std::vector<Colour> pixels;
  std::vector<std::string> calls;
  Colour textColour = 0;

  FakeSlideCanvas(int w = 300, int h = 178) : width(w), height(h), pixels(w * h, Untouched) {}

  Colour At(int x, int y) const { return pixels[y * width + x]; }

  int OuterWidth() override { return outerWidth; }
  // One pixel per character keeps widths easy to choose in a test.
  int TextWidth(std::string_view text) override { return static_cast<int>(text.size()); }
  void SetTextColour(Colour colour) override { textColour = colour; }
  void DrawText(std::string_view text, int x, int y) override {
    calls.push_back("DrawText " + std::string(text) + " " + std::to_string(x) + "," +
                    std::to_string(y));
    for (int py = y; py < y + GlyphHeight; ++py) {
      for (int px = x; px < x + TextWidth(text); ++px) {
        if (px >= 0 && py >= 0 && px < width && py < height) pixels[py * width + px] = textColour;
      }
    }
  }
  void SetBackground(int number) override {
    calls.push_back("SetBackground " + std::to_string(number));
    pixels.assign(pixels.size(), Untouched);
  }
  void SetFont(const FontSpec& font) override {
    calls.push_back("SetFont " + font.Name + " " + std::to_string(font.Points) +
                    (font.Bold ? " B" : "") + (font.Italic ? " I" : "") +
                    (font.Underline ? " U" : ""));
  }
  void AppendSlide() override { calls.push_back("AppendSlide"); }
};
