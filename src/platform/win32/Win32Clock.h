#pragma once
#include "platform/Clock.h"

class Win32Clock final : public Clock {
 public:
  LocalTime Now() override;
  void Sleep(std::int32_t milliseconds) override;
  void DoEvents() override;
};
