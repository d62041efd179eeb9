#pragma once
// The fifteen credit slides and the outlined text they are drawn with.
#include <cstdint>
#include <optional>
#include <string_view>

#include "credits/SlideCanvas.h"

// Horizontal position codes of PrintImagesText.
inline constexpr std::int16_t PosLeft = -1;     // x = 5
inline constexpr std::int16_t PosCentre = -2;   // centred on the outer width
inline constexpr std::int16_t PosRight = -3;    // ends 10 pixels before the outer right edge

// Draws one line of text with a coloured outline: the text stamped in
// alOutColor at every offset of a rectangle aiWidth around its position,
// widened by aiLeft/aiTop/aiRight/aiBottom on one side each (a drop shadow
// when only aiRight and aiBottom are set), then, when alSpecularColor is
// given, a highlight one pixel to the left, then the text in alInColor.
// Uses the surface's current font; leaves the text colour at alInColor.
void PrintImagesText(TextSurface& aoPicture, std::string_view asTextToPrint, std::int16_t aiPosX,
                     std::int16_t aiPosY, std::int16_t aiWidth, Colour alInColor, Colour alOutColor,
                     std::int16_t aiLeft, std::int16_t aiTop, std::int16_t aiRight,
                     std::int16_t aiBottom, std::optional<Colour> alSpecularColor = std::nullopt);

inline constexpr int CreditSlideCount = 15;

// Draws the fifteen slides onto the canvas, one after the other, and appends
// each finished picture to the canvas's slide list.
void BuildCreditSlides(SlideCanvas& picCredits);
