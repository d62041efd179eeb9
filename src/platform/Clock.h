#pragma once
#include <cstdint>

// Time services: the local time of day, waiting, and letting pending window
// messages run while the program waits on its one thread.
class Clock {
 public:
  struct LocalTime {
    int year = 0, month = 0, day = 0;
    int hour = 0, minute = 0, second = 0, millisecond = 0;
  };

  virtual ~Clock() = default;
  virtual LocalTime Now() = 0;
  virtual void Sleep(std::int32_t milliseconds) = 0;
  virtual void DoEvents() = 0;
};
