/*
 * Tests the AVI writer against faked video-library, dialog, system and surface seams, checking the
 * order of calls recorded in a shared call log. AviBench wires these fakes into one AviWriter,
 * with a real temporary folder for the movie unless another file system type is given. Each test
 * first calls OpenAviFile, which runs the save and compression dialogs and leaves the streams
 * open. The bench then sets state.AviOpen to -1 and steps state.FrameCounter to choose each
 * frame's stream position, calling WriteAviFrame for each frame. CloseAviFile releases the
 * options, streams and files in a fixed order that the tests check.
 */
#include "video/AviWriter.h"

#include <gtest/gtest.h>

#include "capture/GestLog.h"
#include "imaging/cDIBSection.h"
#include "platform/posix/PosixFileSystem.h"
#include "support/CallLog.h"
#include "support/FakeCaptureWindow.h"
#include "support/FakeClock.h"
#include "support/FakeDialogs.h"
#include "support/FakeSurfaces.h"
#include "support/FakeSystem.h"
#include "support/FakeVideo.h"
#include "support/MemoryFileSystem.h"
#include "support/TempFolder.h"

namespace {

// The writer with every seam faked; the movie's folder is a real one unless
// the bench is given another file system.
template <typename Files = PosixFileSystem>
struct AviBench {
  // The limit defaults to the writer's real file limit; a smaller one forces the split into
  // numbered parts. The save dialog is primed to answer with a movie in the bench's own folder.
  explicit AviBench(std::int64_t limit = AviWriter::AviFileLimit) : avi(services(), state, limit) {
    dialogs.saveName = Movie();
  }
  TempFolder folder;
  CallLog log;
  FakeVideo video{log};
  FakeDialogs dialogs{&log};
  Files files;
  FakeSystem system{&log};
  FakeSurfaces surfaces;
  FakeClock clock;
  GestLog trace{files, clock};
  CaptureState state;
  FakeCaptureWindow window;
  // Declared after every fake, so the references that services() hands to the constructor point at
  // members already built.
  AviWriter avi;

  AviWriter::Services services() { return {video, dialogs, files, system, surfaces, trace}; }
  std::string Movie() const { return folder.Folder() + "movie.avi"; }
  // Every movie is 64 x 48, so a frame's image is 64 x 3 x 48 = 9216 bytes.
  bool Open(std::int16_t fps = 18) { return avi.OpenAviFile(window, 64, 48, fps); }
  // The calls after the compression dialog, or after the last open.
  std::vector<std::string> CallsFrom(const std::string& first) const {
    // If the marker call is absent, the iterator is end() and the result is empty.
    auto at = std::find(log.calls.begin(), log.calls.end(), first);
    return {at, log.calls.end()};
  }
};

// Expected order: save dialog, program folder restored, file, plain stream s1, compression
// options, compressed stream s2, its format, then an empty write at position 0 of s1. The numeric
// arguments are compared exactly as logged.
TEST(OpenAviFile, OpensStreamCompressesAndMarksPositionZeroEmpty) {
  AviBench bench;
  ASSERT_TRUE(bench.Open(36));
  const std::vector<std::string> expected = {
      "ShowSave", "RestoreProgramFolder", "FileOpen " + bench.Movie() + " 4097", "CreateStream f1",
      "SaveOptions 4660 3 s1", "MakeCompressedStream s1", "StreamSetFormat s2 0", "StreamWrite s1 0"};
  EXPECT_EQ(bench.log.calls, expected);
  EXPECT_EQ(bench.dialogs.lastSave.DefaultExt, "avi");
  EXPECT_EQ(bench.dialogs.lastSave.DialogTitle, "Select name for .AVI file...");
  EXPECT_EQ(bench.dialogs.lastSave.Filter, "AVI Files|*.avi");
  const AviStreamHeader& h = bench.video.headers.at(0);
  EXPECT_EQ(h.fccType, 0x73646976u);  // "vids"
  EXPECT_EQ(h.dwScale, 1u);
  // A request of 36 frames per second is stored as a rate of 30 over a scale of 1.
  EXPECT_EQ(h.dwRate, 30u);  // 36 frames per second are written as 30
  // The buffer suggestion is one uncompressed frame: 64 x 3 x 48 = 9216.
  EXPECT_EQ(h.dwSuggestedBufferSize, 64u * 3 * 48);
  EXPECT_EQ(h.frameRight, 64);
  EXPECT_EQ(h.frameBottom, 48);
  EXPECT_EQ(bench.video.formatSizes.at(0), 44);
}

// A saveAnswer of 0 declines the compression dialog; the release order then differs from a later
// failure, where the options are freed last rather than first.
TEST(OpenAviFile, EachFailureReleasesWhatWasOpenedInOrder) {
  struct Case {
    const char* failing;
    std::int32_t saveAnswer;
    std::vector<std::string> tail;  // from the failing call on
  };
  const std::vector<Case> cases = {
      {"FileOpen", 1, {"FileOpen"}},
      {"CreateStream", 1, {"CreateStream f1", "FileRelease f1"}},
      {"", 0, {"SaveOptions 4660 3 s1", "SaveOptionsFree", "StreamRelease s1", "FileRelease f1"}},
      {"MakeCompressedStream", 1,
       {"MakeCompressedStream s1", "StreamRelease s1", "FileRelease f1", "SaveOptionsFree"}},
      {"StreamSetFormat", 1,
       {"StreamSetFormat s2 0", "StreamRelease s1", "StreamRelease s2", "FileRelease f1", "SaveOptionsFree"}},
  };
  for (const Case& c : cases) {
    AviBench bench;
    // An empty name leaves every fake call succeeding, so only the declined dialog fails the open.
    if (*c.failing) bench.video.failing = {c.failing};
    bench.video.saveOptionsAnswer = c.saveAnswer;
    EXPECT_FALSE(bench.Open()) << c.failing;
    auto calls = bench.log.calls;
    const auto start = std::find_if(calls.begin(), calls.end(), [&](const std::string& s) {
      return s.rfind(c.tail.front(), 0) == 0;
    });
    std::vector<std::string> tail(start, calls.end());
    // A failed FileOpen releases nothing, and its logged line carries the path and mode, so only
    // the bare name is compared.
    if (std::string(c.failing) == "FileOpen") tail = {"FileOpen"};
    EXPECT_EQ(tail, c.tail) << c.failing;
    // Whatever step failed, no handle or held option survives.
    EXPECT_EQ(bench.avi.Handles().file, 0u);
    EXPECT_EQ(bench.avi.Handles().stream, 0u);
    EXPECT_EQ(bench.avi.Handles().compressed, 0u);
    EXPECT_FALSE(bench.avi.Handles().optionsHeld);
  }
}

// The three cases: No keeps the old file and opens nothing; Yes replaces it; Yes on a read-only
// file adds a second warning and opens nothing.
TEST(OpenAviFile, ExistingFileAsksBeforeReplacing) {
  struct Case {
    Dialogs::Answer answer;
    bool readOnly, opened;
    const char* secondMessage;
  };
  for (const Case c : {Case{Dialogs::Answer::No, false, false, nullptr}, Case{Dialogs::Answer::Yes, false, true, nullptr},
                       Case{Dialogs::Answer::Yes, true, false, "I can't overwrite file..."}}) {
    AviBench bench;
    const std::string existing = bench.folder.Write("movie.avi", "old");
    if (c.readOnly) std::filesystem::permissions(existing, std::filesystem::perms::owner_read);
    bench.dialogs.answers = {c.answer};
    EXPECT_EQ(bench.Open(), c.opened);
    ASSERT_GE(bench.dialogs.shown.size(), 1u);
    EXPECT_EQ(bench.dialogs.shown[0].text, "File already exist: overwrite it?");
    EXPECT_EQ(bench.dialogs.shown[0].buttons, Dialogs::Buttons::YesNo);
    EXPECT_EQ(bench.dialogs.shown[0].icon, Dialogs::Icon::Information);
    if (c.secondMessage) {
      ASSERT_EQ(bench.dialogs.shown.size(), 2u);
      EXPECT_EQ(bench.dialogs.shown[1].text, c.secondMessage);
      EXPECT_EQ(bench.dialogs.shown[1].icon, Dialogs::Icon::Exclamation);
    }
    EXPECT_EQ(bench.log.Starting("FileOpen").size(), c.opened ? 1u : 0u);
    // The old file is gone exactly when the open went ahead.
    EXPECT_EQ(std::filesystem::exists(existing), !c.opened);
  }
}

// A name of only spaces acts like a cancelled dialog: no file and no message.
TEST(OpenAviFile, BlankNameOpensNothing) {
  AviBench bench;
  bench.dialogs.saveName = "   ";
  EXPECT_FALSE(bench.Open());
  EXPECT_TRUE(bench.log.Starting("FileOpen").empty());
  EXPECT_TRUE(bench.dialogs.shown.empty());
}

// After the empty position 0, each frame goes to the compressed stream at its FrameCounter
// position as a key frame of the full image size.
TEST(WriteAviFrame, WritesKeyFramesFromPositionOneAndClosesInOrder) {
  AviBench bench;
  ASSERT_TRUE(bench.Open());
  bench.state.AviOpen = -1;
  cDIBSection dib(bench.surfaces);
  dib.Create(64, 48);
  for (bench.state.FrameCounter = 1; bench.state.FrameCounter <= 3; ++bench.state.FrameCounter) {
    EXPECT_TRUE(bench.avi.WriteAviFrame(dib));
  }
  bench.avi.CloseAviFile();
  EXPECT_EQ(bench.CallsFrom("StreamWrite s2 1"),
            (std::vector<std::string>{"StreamWrite s2 1", "StreamWrite s2 2", "StreamWrite s2 3", "SaveOptionsFree",
                                      "StreamRelease s1", "StreamRelease s2", "FileRelease f1"}));
  // Index 0 is the empty write at position 0, so checking starts at 1.
  for (std::size_t i = 1; i < bench.video.writes.size(); ++i) {
    EXPECT_EQ(bench.video.writes[i].flags, Video::KeyFrame);
    EXPECT_EQ(bench.video.writes[i].size, dib.SizeImage());
  }
}

// With no file open, the write reports success and touches no seam at all.
TEST(WriteAviFrame, NothingOpenWritesNothing) {
  AviBench bench;
  cDIBSection dib(bench.surfaces);
  dib.Create(64, 48);
  EXPECT_TRUE(bench.avi.WriteAviFrame(dib));
  EXPECT_TRUE(bench.log.calls.empty());
}

// A bitmap that was never created cannot be written; the call fails and counts one lost frame.
TEST(WriteAviFrame, FailedWriteCountsALostFrame) {
  AviBench bench;
  ASSERT_TRUE(bench.Open());
  bench.state.AviOpen = -1;
  bench.state.FrameCounter = 1;
  cDIBSection empty(bench.surfaces);  // a grab that made no bitmap
  EXPECT_FALSE(bench.avi.WriteAviFrame(empty));
  EXPECT_EQ(bench.state.LostFrames, 1);
}

// Here a frame chunk is 8 + 9216 = 9224 bytes; the limit fits the 64 KiB allowance, an 8-byte
// header, three chunks, and an index of 8 + 16 x 4 for position 0 plus three frames, so seven
// frames split 3, 3, 1 over three files.
TEST(WriteAviFrame, SplitsIntoNumberedPartsBeforeTheLimit) {
  // Room for the header allowance and three 64 x 48 frames with their index.
  const std::int64_t frame = 8 + 64 * 3 * 48, room = 64 * 1024 + 8 + 3 * frame + 8 + 16 * 4;
  AviBench bench(room);
  ASSERT_TRUE(bench.Open());
  bench.state.AviOpen = -1;
  cDIBSection dib(bench.surfaces);
  dib.Create(64, 48);
  for (bench.state.FrameCounter = 1; bench.state.FrameCounter <= 7; ++bench.state.FrameCounter) {
    EXPECT_TRUE(bench.avi.WriteAviFrame(dib));
  }
  bench.avi.CloseAviFile();
  EXPECT_EQ(bench.video.openedNames, (std::vector<std::string>{bench.Movie(), bench.folder.Folder() + "movie.001.avi",
                                                              bench.folder.Folder() + "movie.002.avi"}));
  // Each part: its own empty position 0, then frames from position 1.
  std::vector<std::string> positions;
  // Streams are numbered across parts: s1, s3 and s5 hold each part's empty position 0, and s2, s4
  // and s6 hold its frames.
  for (const auto& w : bench.video.writes) positions.push_back(FakeVideo::Name(w.stream) + "@" + std::to_string(w.start));
  EXPECT_EQ(positions, (std::vector<std::string>{"s1@0", "s2@1", "s2@2", "s2@3", "s3@0", "s4@1", "s4@2", "s4@3",
                                                 "s5@0", "s6@1"}));
  EXPECT_EQ(bench.log.Count("SaveOptions 4660 3 s1"), 1);  // one compressor choice for all parts
  EXPECT_EQ(bench.log.Count("SaveOptionsFree"), 1);
  for (const char* released : {"FileRelease f1", "FileRelease f2", "FileRelease f3"}) {
    EXPECT_EQ(bench.log.Count(released), 1) << released;
  }
  EXPECT_EQ(bench.state.LostFrames, 0);
}

// Part 0 keeps the name; part n adds a three-digit number before the extension, or at the end when
// there is none, and a dot in a folder name is not taken for the extension.
TEST(AviWriter, PartNames) {
  EXPECT_EQ(AviWriter::PartFileName("C:\\m\\race.avi", 0), "C:\\m\\race.avi");
  EXPECT_EQ(AviWriter::PartFileName("C:\\m\\race.avi", 1), "C:\\m\\race.001.avi");
  EXPECT_EQ(AviWriter::PartFileName("C:\\m.v\\race", 12), "C:\\m.v\\race.012");
}

// A disk that fills: Wine's library would report every write as done, so
// the writer must not hand it a frame the disk cannot hold.
TEST(WriteAviFrame, FrameTheDiskCannotHoldIsLostUnwritten) {
  // The in-memory file system lets each write see a chosen amount of free space on the K: drive.
  AviBench<MemoryFileSystem> bench;
  auto& files = bench.files;
  auto& state = bench.state;
  auto& avi = bench.avi;
  bench.dialogs.saveName = "K:\\movie.avi";
  files.AddFolder("K:\\");
  ASSERT_TRUE(bench.Open());
  state.AviOpen = -1;
  cDIBSection dib(bench.surfaces);
  dib.Create(64, 48);
  const std::uint64_t frame = 8 + 64 * 3 * 48;

  // The frame, the index's header and an index entry for every chunk so far
  // (the empty one at position 0 too) and for this one: exactly enough for
  // frame 2, one byte short for frame 3.
  const std::uint64_t free[] = {1 << 20, frame + 8 + 16 * 3, frame + 8 + 16 * 4 - 1, frame, 1 << 20};
  const bool stored[] = {true, true, false, false, true};
  for (state.FrameCounter = 1; state.FrameCounter <= 5; ++state.FrameCounter) {
    // Frame 1 has a megabyte; frame 2 needs the chunk plus index entries for positions 0, 1 and 2;
    // frame 3 is one byte short of four entries; frame 4 has room for the chunk alone; frame 5 has
    // a megabyte again.
    files.freeBytes = free[state.FrameCounter - 1];
    EXPECT_EQ(avi.WriteAviFrame(dib), stored[state.FrameCounter - 1]) << "frame " << state.FrameCounter;
  }
  // Frames 3 and 4 are the two lost; neither reached the library, so s2 was written only at
  // positions 1, 2 and 5.
  EXPECT_EQ(state.LostFrames, 2);
  EXPECT_EQ(bench.log.Starting("StreamWrite s2"),
            (std::vector<std::string>{"StreamWrite s2 1", "StreamWrite s2 2", "StreamWrite s2 5"}));
}

}  // namespace
