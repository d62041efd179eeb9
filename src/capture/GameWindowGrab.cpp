/*
 * Picks the part of the game window to copy and copies it: GrabRectangle drops the frame, the
 * caption and the bands the format cuts, and GrabGameWindow makes the window topmost and copies
 * that rectangle, scaled to the movie size, into the bitmap.
 */
#include "capture/GameWindowGrab.h"

#include "capture/GestLog.h"
#include "common/NumberText.h"
#include "imaging/cDIBSection.h"

GrabSource GrabRectangle(const WindowRect& window, const CaptureState& state) {
  const std::int32_t w = (window.right - window.left) - 2 * state.BorderWidth;
  const std::int32_t h = (window.bottom - window.top) - 2 * state.BorderHeight - state.CaptionHeight;
  // h*50 is kept as an integer before the division: h 600 gives a band of 62.5, so format 1's
  // height is RoundHalfEven(537.5), which is 538.
  const double band = static_cast<std::int32_t>(h * 50) / 480.0;
  const std::int32_t left = state.BorderWidth;
  const std::int32_t top = state.CaptionHeight + state.BorderHeight;
  // With a frame height of 4 and a caption of 19, this is RoundHalfEven(85.5), which is 86.
  const std::int32_t topWithoutBand = NumberText::RoundHalfEven(band + state.BorderHeight + state.CaptionHeight);
  switch (state.VideoFormat) {
    case 1: return {left, top, w, NumberText::RoundHalfEven(h - band)};
    case 2: return {left, topWithoutBand, w, NumberText::RoundHalfEven(h - band)};
    case 3: return {left, topWithoutBand, w, NumberText::RoundHalfEven(h - 2 * band)};
    default: return {left, top, w, h};
  }
}

bool GameWindowGrab::GrabGameWindow(cDIBSection& dib) {
  log_.WriteLog("SetWindowPos");
  windows_.SetTopmost(state_.GameWindow);
  log_.WriteLog("SetWindowPos Created");
  const GrabSource source = GrabRectangle(windows_.GetWindowRect(state_.GameWindow), state_);
  log_.WriteLog("Cdib.CreateFromWindow");
  dib.CreateFromWindow(state_.GameWindow, source.left, source.top, source.width, source.height, state_.Width,
                       state_.Height, log_);
  log_.WriteLog("Cdib.CreateFromWindow made");
  // A game that quit while the tick ran leaves a window that is gone, or
  // going, and its copy holds no picture of the game.
  return windows_.IsWindow(state_.GameWindow);
}
