#pragma once
// The capture run: prepares a recording, launches the game, keeps the
// capture loop turning until the game has ended, and completes the movie.
#include <cstdint>
#include <string>

#include "capture/CaptureSettings.h"
#include "capture/CaptureState.h"
#include "capture/FrameTick.h"
#include "capture/GameRunners.h"
#include "capture/GameWindowGrab.h"
#include "capture/HotKeys.h"
#include "capture/modGestWindow.h"
#include "video/AviWriter.h"

class Clock;
class Dialogs;
class FileSystem;
class GestLog;
class Keyboard;
class KeyPushLibrary;
class Processes;
class Surfaces;
class System;
class Video;
class Windows;

// The list of hot keys shown before the game starts.
extern const char HotKeyHelpText[];

struct CapturePlatform {
  Clock& clock;
  Dialogs& dialogs;
  FileSystem& files;
  Keyboard& keyboard;
  KeyPushLibrary& keyPush;
  Processes& processes;
  Surfaces& surfaces;
  System& system;
  Video& video;
  Windows& windows;
};

class modMain {
 public:
  // `creditsState`: the credits animation's state, stopped (0) by StopCapture.
  // `aviFileLimit`: the largest size of one movie file.
  modMain(CapturePlatform platform, GestLog& log, std::int16_t& creditsState,
          std::int64_t aviFileLimit = AviWriter::AviFileLimit);

  // Returns when the game has ended, or earlier when the user declines,
  // KeyPush cannot be loaded or the AVI file is not opened.
  void RunCapture(const CaptureSettings& settings);
  // Stops recording and completes an open movie. Also called when the main
  // window unloads.
  void StopCapture();
  bool IsWindowsNT();

  CaptureState State;
  HotKeys Keys;
  LaunchInfo Launch;

 private:
  void RunGame(const CaptureSettings& settings);

  CapturePlatform p_;
  GestLog& log_;
  std::int16_t& creditsState_;
  modGestWindow gestWindow_;
  GameWindowGrab grab_;
  AviWriter avi_;
  FrameTick tick_;
};
