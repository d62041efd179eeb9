#pragma once
// F1 to F9, read globally while the game runs. A key acts when it is
// released, and one key is handled at a time.
#include <cstdint>

#include "capture/CaptureState.h"

class Keyboard;

class HotKeys {
 public:
  static constexpr int VK_F1 = 112;
  static constexpr int VK_F7 = 118;
  static constexpr int VK_F8 = 119;
  static constexpr int VK_F9 = 120;

  explicit HotKeys(Keyboard& keyboard) : keyboard_(keyboard) {}

  // One step of the state machine; called once per runner pass.
  void PollHotKeys(CaptureState& state);

  // Forgets every key press made before now.
  void FlushKeyStates();

  // 0 idle, otherwise the key whose release is awaited. Kept across runs.
  std::int16_t HotKeyState = 0;

 private:
  bool Answers(int key);
  Keyboard& keyboard_;
};
