#pragma once
// A scripted keyboard: keys are held down or tapped, and it answers as
// GetAsyncKeyState does (down bit while held, pressed-since-last-query bit
// once after each tap), counting the beeps.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/Keyboard.h"

class FakeKeyboard final : public Keyboard {
 public:
  void Hold(int key) { down_[key] = true, pressed_[key] = true; }
  void Release(int key) { down_[key] = false; }
  void Tap(int key) { pressed_[key] = true; }

  std::int16_t GetAsyncKeyState(int key) override {
    queries.push_back(key);
    std::int16_t state = 0;
    if (down_[key]) state |= DownBit;
    if (pressed_[key]) state |= PressedBit;
    pressed_[key] = false;
    return state;
  }
  void Beep() override { ++beeps; }

  int beeps = 0;
  std::vector<int> queries;

 private:
  std::array<bool, 256> down_{};
  std::array<bool, 256> pressed_{};
};
