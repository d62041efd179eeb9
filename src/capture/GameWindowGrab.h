#pragma once
// Grabs the game window's picture for one captured frame: the client part
// of the window without frame and caption, with the bands the video format
// cuts away left out, scaled to the movie size.
#include <cstdint>

#include "capture/CaptureState.h"
#include "platform/Windows.h"

class cDIBSection;
class GestLog;

// The source rectangle, relative to the window's outer top-left corner.
struct GrabSource {
  std::int32_t left = 0, top = 0, width = 0, height = 0;
  bool operator==(const GrabSource&) const = default;
};

// The band is 50/480 of the picture height; tops and heights that fall
// between two pixels go to the nearest, halves to the even one.
GrabSource GrabRectangle(const WindowRect& window, const CaptureState& state);

class GameWindowGrab {
 public:
  GameWindowGrab(Windows& windows, GestLog& log, CaptureState& state) : windows_(windows), log_(log), state_(state) {}

  // Keeps the game window topmost and fills `dib` with its picture,
  // Width x Height pixels. False when the window is gone by the end of the
  // copy: the picture is then not the game's.
  bool GrabGameWindow(cDIBSection& dib);

 private:
  Windows& windows_;
  GestLog& log_;
  CaptureState& state_;
};
