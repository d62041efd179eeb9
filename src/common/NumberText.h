#pragma once
// Numbers held as text: the rules every module shares for turning a text
// field or a configuration value into a number.
#include <cstdint>
#include <optional>
#include <string_view>

namespace NumberText {

// The value of a text that as a whole reads as a decimal number: optional
// sign, digits, an optional fraction after ".", an optional exponent, with
// blanks allowed around it. Anything else gives no value.
std::optional<double> Parse(std::string_view text);

bool IsNumeric(std::string_view text);

// Rounds to the nearest integer, halves to the even neighbour. Values
// outside the 32-bit range are clamped to it.
std::int32_t RoundHalfEven(double value);

// Int(x): the largest integer not above x, clamped to the 32-bit range.
std::int32_t IntFloor(double value);

// Parse followed by RoundHalfEven.
std::optional<std::int32_t> ToInteger(std::string_view text);

// The value of the longest beginning of a text that reads as a decimal
// number once blanks and tabs are dropped, rounded halves to even; 0 when
// no digit begins it ("12abc" gives 12, "abc" gives 0).
std::int32_t LeadingInteger(std::string_view text);

}  // namespace NumberText
