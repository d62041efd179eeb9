#pragma once
// The credits pictures, drawn at build time by tools/credits-art and linked
// in as bitmap resources: nine slide backgrounds of 300 x 178 and the logo
// of 100 x 63.
#define IDB_CREDITS_BACKGROUND1 2101  // ... 2109
#define IDB_CREDITS_LOGO 2110

#ifndef RC_INVOKED
#include <windows.h>

#include "credits/PictureList.h"
#include "platform/win32/ScopedWin.h"

inline constexpr int CreditsBackgroundCount = 9;

// imlImages: the nine backgrounds, in order.
PictureList LoadCreditsBackgrounds();

// The logo as a DIB section; empty when the resource is missing.
AutoDeleteObject LoadCreditsLogo();
#endif
