#pragma once
// The capture tick: while recording and with the game in front, captures a
// frame at each "X" of the next four pattern positions, then steps the
// replay on by one frame with a key push.
#include "capture/CaptureState.h"

class AviWriter;
class Clock;
class FileSystem;
class GameWindowGrab;
class GestLog;
class KeyPushLibrary;
class Surfaces;
class Windows;
class modGestWindow;

class FrameTick {
 public:
  struct Services {
    Windows& windows;
    modGestWindow& gestWindow;
    GameWindowGrab& grab;
    AviWriter& avi;
    GestLog& log;
    KeyPushLibrary& keyPush;
    Clock& clock;
    Surfaces& surfaces;
    FileSystem& files;
  };

  FrameTick(Services services, CaptureState& state) : s_(services), state_(state) {}

  void CaptureTick();

 private:
  void CaptureFrame();

  Services s_;
  CaptureState& state_;
};
