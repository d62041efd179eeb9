#pragma once
#include "platform/Keyboard.h"

class Win32Keyboard final : public Keyboard {
 public:
  std::int16_t GetAsyncKeyState(int virtualKey) override;
  void Beep() override;
};
