#pragma once
// The two game runners: each launches the game and keeps the capture loop
// turning, one pass at a time, until the game process has ended.
#include <cstdint>
#include <functional>
#include <string>

class Clock;
class Processes;
class modGestWindow;

// One pass of the capture loop: the hot-key poll, then the capture tick.
using CapturePass = std::function<void()>;

// What the NT-family runner works on; one instance, filled before each launch.
struct LaunchInfo {
  std::string CommandLine;        // the game's executable path
  std::uint32_t WaitTimeout = 0;  // ms, longest wait of one pass
  std::uint32_t ProcessId = 0;    // of the started game, 0 when none started
};

struct RunnerServices {
  Processes& processes;
  Clock& clock;
  modGestWindow& gestWindow;
  CapturePass pass;
};

// NT family: creates the process and waits on it for up to the time-out per
// pass (1000 ms when the time-out is 0). True when the process handle was
// closed; false also when the game could not be started (one pass is still made).
bool ShellAndWait(LaunchInfo& launch, const RunnerServices& services);

// Older family: starts the game through the shell and polls its exit code,
// pausing `pause` ms between passes (none when 0 or below). 0 after the game
// ended, 2 when it could not be started. An exit code that cannot be read
// ends the loop, since the game's end could not be seen otherwise.
std::uint8_t OpenAndWait(const std::string& commandLine, std::int16_t pause, std::int16_t windowStyle,
                         const RunnerServices& services);

// Sleeps `milliseconds` when above 0, else returns at once.
void Delay(Clock& clock, std::int16_t milliseconds);
