/*
 * Reads numbers from text and rounds them to 32-bit integers. Parse accepts only a whole,
 * space-trimmed string in plain decimal form, while LeadingInteger drops every blank and tab and
 * reads just the leading decimal part. Both convert with strtod, and integer results round halves
 * to even and saturate at the int32 limits.
 */
#include "common/NumberText.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace NumberText {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The length of the longest beginning of `s` in decimal form (sign, digits,
// fraction, exponent), or 0 when it has no digit. Strict, so that strtod's
// extras (hex forms, "inf", "nan") never count as numbers.
std::size_t DecimalPrefixLength(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  }
  // Digits on either side of the point count, so ".5" and "5." pass but "." and "-" do not.
  if (digits == 0) return 0;
  const std::size_t mantissaEnd = i;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t expDigits = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++expDigits;
    // An exponent mark without digits is left out: "12e" reads as "12".
    if (expDigits == 0) return mantissaEnd;
  }
  return i;
}

std::optional<double> ToDouble(std::string_view decimal) {
  const std::string copy(decimal);
  const double value = std::strtod(copy.c_str(), nullptr);
  // An overflow such as "1e400" gives infinity and is rejected.
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

std::int32_t Clamp(double v) {
  constexpr double lo = std::numeric_limits<std::int32_t>::min();
  constexpr double hi = std::numeric_limits<std::int32_t>::max();
  if (std::isnan(v)) return 0;
  // Out-of-range values saturate: 3e9 gives 2147483647.
  if (v <= lo) return std::numeric_limits<std::int32_t>::min();
  if (v >= hi) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(v);
}

}  // namespace

std::optional<double> Parse(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (text.empty() || DecimalPrefixLength(text) != text.size()) return std::nullopt;
  return ToDouble(text);
}

bool IsNumeric(std::string_view text) { return Parse(text).has_value(); }

std::int32_t RoundHalfEven(double value) { return Clamp(std::nearbyint(value)); }

std::int32_t IntFloor(double value) { return Clamp(std::floor(value)); }

std::optional<std::int32_t> ToInteger(std::string_view text) {
  const auto value = Parse(text);
  if (!value) return std::nullopt;
  return RoundHalfEven(*value);
}

std::int32_t LeadingInteger(std::string_view text) {
  std::string compact;
  for (char c : text) {
    if (c != ' ' && c != '\t') compact += c;
  }
  // " 1 2.5x" becomes "12.5x", whose prefix "12.5" rounds to 12; text with no leading number gives
  // 0.
  const auto value = ToDouble(std::string_view(compact).substr(0, DecimalPrefixLength(compact)));
  return value ? RoundHalfEven(*value) : 0;
}

}  // namespace NumberText
