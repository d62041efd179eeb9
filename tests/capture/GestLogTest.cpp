/*
 * Checks GestLog's line format, its command-line switch parsing and its appending writer. A fixed
 * clock makes every line predictable. WriteLog is run against a real temporary folder to show that
 * one call appends one formatted line, that an empty path writes nothing, and that a missing
 * folder gives false without creating anything.
 */
#include "capture/GestLog.h"

#include <gtest/gtest.h>

#include "platform/posix/PosixFileSystem.h"
#include "support/TempFolder.h"

namespace {

// Always returns now, so the written lines can be rebuilt with FormatLogLine for comparison.
class FixedClock final : public Clock {
 public:
  LocalTime Now() override { return now; }
  void Sleep(std::int32_t) override {}
  void DoEvents() override {}
  LocalTime now{2002, 12, 24, 18, 3, 7, 250};
};

TEST(FormatLogLine, MessageDateTimeAndSecondsSinceMidnight) {
  const Clock::LocalTime t{2002, 12, 24, 18, 3, 7, 250};
  // The message is padded to 40 columns, then come date and time, then seconds since midnight: 18
  // x 3600 + 3 x 60 + 7.25 = 64987.25, zero-padded to eleven characters, then CRLF.
  EXPECT_EQ(FormatLogLine("PushKey", t),
            "PushKey" + std::string(33, ' ') + "  24/12/2002 18:03:07  00064987.25\r\n");
  const Clock::LocalTime early{2026, 1, 2, 0, 0, 5, 0};
  EXPECT_EQ(FormatLogLine("", early), std::string(40, ' ') + "  02/01/2026 00:00:05  00000005.00\r\n");
}

TEST(FormatLogLine, LongMessagesAreCutToForty) {
  const std::string line = FormatLogLine("Save Frame (C:\\frames\\race_frame0001.jpg)", {2002, 1, 1, 1, 1, 1, 0});
  EXPECT_EQ(line.substr(0, 42), "Save Frame (C:\\frames\\race_frame0001.jpg  ");
  // The cut line is 76 characters: a 40-column message, two spaces, 19 of date and time, two
  // spaces, 11 of seconds, and CRLF.
  EXPECT_EQ(line.size(), 40u + 2 + 19 + 2 + 11 + 2);
}

TEST(ParseLogSwitch, TakesEverythingAfterTheSwitch) {
  // The switch matches in either case and only at the very start; everything after it, even a
  // leading space, is the path.
  EXPECT_EQ(ParseLogSwitch("-Lc:\\trace.txt"), "c:\\trace.txt");
  EXPECT_EQ(ParseLogSwitch("-lc:\\trace.txt"), "c:\\trace.txt");
  EXPECT_EQ(ParseLogSwitch("-L trace.txt"), " trace.txt");
  EXPECT_EQ(ParseLogSwitch("-L"), "");
  EXPECT_EQ(ParseLogSwitch(""), "");
  EXPECT_EQ(ParseLogSwitch("/Ltrace.txt"), "");
  EXPECT_EQ(ParseLogSwitch(" -Ltrace.txt"), "");
}

TEST(WriteLog, AppendsOneLinePerCallAndIsQuietOnFailure) {
  PosixFileSystem files;
  FixedClock clock;
  TempFolder folder;
  GestLog log(files, clock);

  EXPECT_TRUE(log.WriteLog("off"));  // no path: nothing is written anywhere
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));

  log.LogPath = folder.Folder() + "trace.txt";
  EXPECT_TRUE(log.WriteLog("Create CDIB"));
  EXPECT_TRUE(log.WriteLog("CDIB Created"));
  const std::string content = *files.ReadAll(log.LogPath);
  EXPECT_EQ(content, FormatLogLine("Create CDIB", clock.now) + FormatLogLine("CDIB Created", clock.now));

  log.LogPath = folder.Folder() + "missing\\trace.txt";
  EXPECT_FALSE(log.WriteLog("PushKey"));
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "missing"));
}

}  // namespace
