#pragma once
// What the Start command hands to a capture run.
#include <cstdint>
#include <string>

#include "platform/Dialogs.h"
#include "platform/WindowRef.h"

// The main window as a capture run sees it: the owner of its dialogs, the
// game's executable path, and the window's enabled state.
class CaptureWindow {
 public:
  virtual ~CaptureWindow() = default;
  virtual WindowRef Handle() = 0;
  // The text of txtPathEXE: the full path of the game's executable.
  virtual std::string PathEXE() = 0;
  virtual void SetEnabled(bool enabled) = 0;
  // The window's common dialog; its FileName is kept with the settings.
  virtual FileDialog& dlgMain() = 0;
};

// Booleans are 16-bit: -1 true, 0 false.
struct CaptureSettings {
  CaptureWindow* MainWindow = nullptr;
  std::int16_t CreateAvi = 0;
  std::int16_t VideoFormat = 0;  // 0 full, 1 without lower band, 2 without upper band, 3 both cut ("16/9")
  std::int16_t Width = 0;
  std::int16_t Height = 0;
  std::int16_t FramesPerSecond = 0;  // 9..36
  std::int16_t GrabDelay = 0;        // ms: period of one runner pass
  std::int16_t SaveDelay = 0;        // ms: between grabbing and storing a frame
  std::int16_t AdvanceDelay = 0;     // ms: between storing a frame and going on
  std::int16_t FullScreen = 0;
  std::int16_t SaveFrames = 0;
  std::string FramesFolder;  // joined to the prefix with nothing in between
  std::string FramePrefix;
  std::int16_t FrameQuality = 0;  // 0..100
};
