#pragma once
// A clock that never waits: it logs sleeps and message pumps, and can run a
// scripted action at each pump (a key press, a change of focus).
#include <functional>
#include <string>

#include "platform/Clock.h"
#include "support/CallLog.h"

class FakeClock final : public Clock {
 public:
  explicit FakeClock(CallLog* log = nullptr) : log_(log) {}

  LocalTime now{2002, 12, 24, 18, 3, 7, 250};
  std::function<void()> onDoEvents;
  std::function<void(std::int32_t)> onSleep;

  LocalTime Now() override { return now; }
  void Sleep(std::int32_t milliseconds) override {
    if (log_) log_->Add("Sleep " + std::to_string(milliseconds));
    if (onSleep) onSleep(milliseconds);
  }
  void DoEvents() override {
    if (log_) log_->Add("DoEvents");
    if (onDoEvents) onDoEvents();
  }

 private:
  CallLog* log_;
};
