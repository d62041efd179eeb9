#pragma once
// The credits are set in Verdana and "Times New Roman", which some systems
// (Wine among them) lack. A missing face is replaced by the first present
// face of similar look; sizes and styles stay as asked.
#include <functional>
#include <string>
#include <string_view>

using FontInstalled = std::function<bool(std::string_view face)>;

// The face to ask the system for: `wanted` when installed, else its first
// installed look-alike, else `wanted` itself (the system then substitutes).
std::string PresentFace(std::string_view wanted, const FontInstalled& installed);
