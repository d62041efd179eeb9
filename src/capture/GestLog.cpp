/*
 * Formats trace lines and appends them to the path taken from the program's arguments, stamping
 * each line with the local time.
 */
#include "capture/GestLog.h"

#include <cstdio>

#include "platform/FileSystem.h"

std::string ParseLogSwitch(std::string_view arguments) {
  // The switch counts only at the very start; "-L" with nothing after it gives an empty path,
  // which leaves the trace off.
  if (arguments.size() >= 2 && arguments[0] == '-' && (arguments[1] == 'L' || arguments[1] == 'l')) {
    return std::string(arguments.substr(2));
  }
  return {};
}

std::string FormatLogLine(std::string_view message, const Clock::LocalTime& now) {
  std::string line(message.substr(0, 40));
  line.resize(40, ' ');
  // The timer is the single-precision count of seconds since midnight.
  const float seconds = static_cast<float>(now.hour * 3600 + now.minute * 60 + now.second) +
                        static_cast<float>(now.millisecond) / 1000.0f;
  char tail[64];
  // "%011.2f" zero-pads to 11 characters: 3600.5 gives "00003600.50".
  std::snprintf(tail, sizeof tail, "  %02d/%02d/%04d %02d:%02d:%02d  %011.2f\r\n", now.day, now.month,
                now.year, now.hour, now.minute, now.second, static_cast<double>(seconds));
  return line + tail;
}

bool GestLog::WriteLog(std::string_view message) {
  if (LogPath.empty()) return true;
  return files_.Append(LogPath, FormatLogLine(message, clock_.Now()));
}
