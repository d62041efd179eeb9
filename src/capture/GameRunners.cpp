/*
 * Launches the game in one of two ways and calls the capture pass again and again until the
 * process ends, pumping events around each wait; both runners first store the process and its
 * window in the shared state.
 */
#include "capture/GameRunners.h"

#include "capture/modGestWindow.h"
#include "platform/Clock.h"
#include "platform/Processes.h"

namespace {
constexpr std::uint32_t DefaultPassTimeout = 1000;
}

void Delay(Clock& clock, std::int16_t milliseconds) {
  if (milliseconds > 0) clock.Sleep(milliseconds);
}

bool ShellAndWait(LaunchInfo& launch, const RunnerServices& services) {
  const std::uint32_t timeout = launch.WaitTimeout > 0 ? launch.WaitTimeout : DefaultPassTimeout;
  std::unique_ptr<Process> game = services.processes.Create(launch.CommandLine);
  launch.ProcessId = game ? game->Id() : 0;
  services.gestWindow.TrackGameWindow(launch.ProcessId);
  for (;;) {
    services.pass();
    services.clock.DoEvents();
    // With no process the wait reports Failed, which ends the loop after one pass; only a time-out
    // loops again.
    const auto waited = game ? game->Wait(timeout) : Process::WaitResult::Failed;
    services.clock.DoEvents();
    if (waited != Process::WaitResult::Timeout) break;
  }
  return game && game->Close();
}

std::uint8_t OpenAndWait(const std::string& commandLine, std::int16_t pause, std::int16_t windowStyle,
                         const RunnerServices& services) {
  const auto processId = services.processes.Shell(commandLine, windowStyle);
  if (!processId) return 2;
  std::unique_ptr<Process> game = services.processes.Open(*processId);
  auto exitCode = [&]() { return game ? game->ExitCode() : std::nullopt; };
  const auto first = exitCode();
  services.gestWindow.TrackGameWindow(*processId);
  auto latest = first;
  // Loops while the exit code equals its first reading; a change or an unreadable code stops it,
  // and an unreadable first reading means no pass is made at all.
  while (latest && latest == first) {
    latest = exitCode();
    services.pass();
    services.clock.DoEvents();
    Delay(services.clock, pause);
    services.clock.DoEvents();
  }
  if (game) game->Close();
  return 0;
}
