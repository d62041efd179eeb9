#include <gtest/gtest.h>

#include "capture/GestLog.h"
#include "imaging/cDIBSection.h"
#include "support/CallLog.h"
#include "support/FakeCaptureWindow.h"
#include "support/FakeClock.h"
#include "support/FakeDialogs.h"
#include "support/FakeSurfaces.h"
#include "support/FakeSystem.h"
#include "support/FakeVideo.h"
#include "support/MemoryFileSystem.h"
#include "video/AviWriter.h"

namespace {

// A disk that fills: Wine's library would report every write as done, so
// the writer must not hand it a frame the disk cannot hold.
TEST(WriteAviFrame, FrameTheDiskCannotHoldIsLostUnwritten) {
  CallLog log;
  FakeVideo video{log};
  FakeDialogs dialogs{&log};
  MemoryFileSystem files;
  FakeSystem system{&log};
  FakeSurfaces surfaces;
  FakeClock clock;
  GestLog trace{files, clock};
  CaptureState state;
  FakeCaptureWindow window;
  AviWriter avi({video, dialogs, files, system, surfaces, trace}, state);
  dialogs.saveName = "K:\\movie.avi";
  files.AddFolder("K:\\");
  ASSERT_TRUE(avi.OpenAviFile(window, 64, 48, 18));
  state.AviOpen = -1;
  cDIBSection dib(surfaces);
  dib.Create(64, 48);
  const std::uint64_t frame = 8 + 64 * 3 * 48;

  // The frame, the index's header and an index entry for every chunk so far
  // (the empty one at position 0 too) and for this one: exactly enough for
  // frame 2, one byte short for frame 3.
  const std::uint64_t free[] = {1 << 20, frame + 8 + 16 * 3, frame + 8 + 16 * 4 - 1, frame, 1 << 20};
  const bool stored[] = {true, true, false, false, true};
  for (state.FrameCounter = 1; state.FrameCounter <= 5; ++state.FrameCounter) {
    files.freeBytes = free[state.FrameCounter - 1];
    EXPECT_EQ(avi.WriteAviFrame(dib), stored[state.FrameCounter - 1]) << "frame " << state.FrameCounter;
  }
  EXPECT_EQ(state.LostFrames, 2);
  EXPECT_EQ(log.Starting("StreamWrite s2"),
            (std::vector<std::string>{"StreamWrite s2 1", "StreamWrite s2 2", "StreamWrite s2 5"}));
}

}  // namespace
