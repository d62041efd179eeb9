#pragma once
#include <cstdint>

// The keyboard as the hot keys see it: the global key state of any key,
// whichever window has the focus, and a short beep.
class Keyboard {
 public:
  // Bit 0x8000: the key is down now. Bit 0x0001: the key was pressed since
  // the previous query of that key.
  static constexpr std::int16_t DownBit = static_cast<std::int16_t>(0x8000);
  static constexpr std::int16_t PressedBit = 0x0001;

  virtual ~Keyboard() = default;
  virtual std::int16_t GetAsyncKeyState(int virtualKey) = 0;
  virtual void Beep() = 0;
};
