#pragma once
#include <cstdint>

// A window of any process, as the platform names it (an HWND on Windows).
using WindowRef = std::uintptr_t;
