#pragma once
#include <string_view>

// Whether the system has a font family of this name.
bool IsFontInstalled(std::string_view face);
