/*
 * Runs one capture tick per runner pass: it refreshes the game window, grabs a frame wherever the
 * current speed pattern has an X, stores each as a JPEG, a movie frame or both, then pushes a key
 * to step the replay on. PatternPosition and AdvancePending in the shared state carry progress
 * from one tick to the next.
 */
#include "capture/FrameTick.h"

#include "capture/FrameFiles.h"
#include "capture/GameRunners.h"
#include "capture/GameWindowGrab.h"
#include "capture/GestLog.h"
#include "capture/modGestWindow.h"
#include "imaging/cDIBSection.h"
#include "platform/KeyPushLibrary.h"
#include "platform/Windows.h"
#include "video/AviWriter.h"

void FrameTick::CaptureTick() {
  if (!state_.Recording) return;
  s_.gestWindow.TrackGameWindow(state_.GameProcessId);
  if (!s_.gestWindow.IsWindowInFront(state_.GameWindow) && !state_.FullScreen) {
    s_.log.WriteLog("Focus Losed");
    return;
  }
  if (state_.FullScreen) state_.GameWindow = s_.windows.ForegroundWindow();

  // After a failed key push, this tick captures nothing and only retries the push, so the replay
  // frame that was not advanced is not captured twice.
  if (state_.AdvancePending) {
    state_.AdvancePending = 0;
  } else {
    const std::string& pattern = state_.Patterns[static_cast<std::size_t>(state_.SpeedIndex)];
    for (int i = 0; i < 4; ++i) {
      if (pattern[static_cast<std::size_t>(state_.PatternPosition - 1)] == 'X') CaptureFrame();
      // Positions are 1-based and wrap from 144 back to 1 (144 % 144 + 1), so 36 ticks cover one
      // pattern.
      state_.PatternPosition = state_.PatternPosition % PatternLength + 1;
    }
  }

  if (s_.gestWindow.IsWindowInFront(state_.GameWindow) || state_.FullScreen) {
    s_.log.WriteLog("PushKey");
    s_.keyPush.PushKeys(state_.MatrixMode ? "|" : "{NUMPAD6}");
    s_.log.WriteLog("PushKey executed");
  } else {
    state_.AdvancePending = -1;
    s_.log.WriteLog("Lost Focus");
  }
}

void FrameTick::CaptureFrame() {
  s_.log.WriteLog("Create CDIB");
  cDIBSection dib(s_.surfaces);
  s_.log.WriteLog("CDIB Created");
  if (!s_.grab.GrabGameWindow(dib)) return;  // the game has ended: nothing to store

  s_.log.WriteLog("Delay2");
  Delay(s_.clock, state_.SaveDelay);
  s_.log.WriteLog("Delay2 terminated");

  if (state_.SaveFrames) {
    const std::string name = FrameFileName(state_.FramesFolder, state_.FramePrefix, state_.FrameCounter);
    s_.log.WriteLog("Save Frame (" + name + ")");
    if (!SaveFrameFile(s_.files, name, dib, state_.FrameQuality)) {
      s_.log.WriteLog("Save Frame failed");
      ++state_.LostFrames;
    }
    s_.log.WriteLog("Save Frame terminated");
  }
  if (state_.CreateAvi) s_.avi.WriteAviFrame(dib);

  s_.log.WriteLog("Delay3");
  Delay(s_.clock, state_.AdvanceDelay);
  s_.log.WriteLog("Delay3 terminated");
  // The counter moves on even when storing failed, so later files keep their numbers.
  ++state_.FrameCounter;
}
