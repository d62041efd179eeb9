#pragma once
// The diagnostic trace: one line per traced capture step, appended to the
// file named by the "-L" switch.
#include <string>
#include <string_view>

#include "platform/Clock.h"

class FileSystem;

// The trace file named by the program's arguments (the text after its own
// name): "-L" or "-l" followed directly by the path; empty otherwise.
std::string ParseLogSwitch(std::string_view arguments);

// One trace line: the message cut or padded to 40 characters, the date and
// time "dd/mm/yyyy hh:nn:ss" and the seconds since midnight "00000000.00",
// separated by two blanks and ended by CR LF.
std::string FormatLogLine(std::string_view message, const Clock::LocalTime& now);

class GestLog {
 public:
  GestLog(FileSystem& files, Clock& clock) : files_(files), clock_(clock) {}

  // Empty: the trace is off. Set once, when the main window loads.
  std::string LogPath;

  // True when the line was written or the trace is off; a failure is quiet.
  bool WriteLog(std::string_view message);

 private:
  FileSystem& files_;
  Clock& clock_;
};
