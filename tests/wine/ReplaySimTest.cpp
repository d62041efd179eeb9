// The replay simulator and the demo installations, seen through the Win32
// build: the profiles read them, and the simulator steps exactly one frame
// per replay key.
#include <gtest/gtest.h>

#include "ReplaySimProcess.h"
#include "games/GameProfiles.h"
#include "platform/win32/ScopedWin.h"
#include "platform/win32/Win32FileSystem.h"

namespace {

// The order must match GameProfiles(), because the test below pairs profile i with folder i.
const char* const DemoDirs[] = {"GPL", "NR4", "NR2002", "NR2003"};

using PushKeysFn = int(__stdcall*)(const char*);

TEST(DemoInstallations, EachProfileReadsItsOwnInstallationOnly) {
  Win32FileSystem files;
  for (std::size_t game = 0; game < GameProfiles().size(); ++game) {
    for (std::size_t dir = 0; dir < GameProfiles().size(); ++dir) {
      const GameDisplayInfo info = GameProfiles()[game].ReadDisplayInfo(files, DemoFolder(DemoDirs[dir]));
      const GameDisplayInfo expected =
          game == dir ? GameDisplayInfo{640, 480, VbFalse} : GameDisplayInfo{-1, -1, VbFalse};
      EXPECT_EQ(info, expected) << GameProfiles()[game].Name << " on demo " << DemoDirs[dir];
    }
  }
}

class ReplaySimKeys : public testing::Test {
 protected:
  void SetUp() override {
    // Loaded again for each test from beside the executable, and freed by the holder when the test
    // ends.
    keyPush_.Reset(LoadLibraryA((TestExeFolder() + "KeyPush.dll").c_str()));
    ASSERT_TRUE(keyPush_);
    // The detour through void* converts GetProcAddress's function type to the exported signature.
    pushKeys_ = reinterpret_cast<PushKeysFn>(reinterpret_cast<void*>(GetProcAddress(keyPush_.Get(), "PushKeys")));
    ASSERT_NE(pushKeys_, nullptr);
  }

  AutoFreeLibrary keyPush_;
  PushKeysFn pushKeys_ = nullptr;
};

TEST_F(ReplaySimKeys, OneFramePerReplayKeyAndNoneForOtherKeys) {
  ReplaySimProcess sim(DemoFolder("GPL"), "gpl.exe");
  ASSERT_NE(sim.Window(), nullptr);
  ASSERT_TRUE(sim.BringToFront());
  RECT client{};
  GetClientRect(sim.Window(), &client);
  EXPECT_EQ(client.right, 640);
  EXPECT_EQ(client.bottom, 480);
  ASSERT_TRUE(sim.WaitForFrame(0));

  struct Step {
    const char* keys;
    std::uint32_t expected;
  };
  // Only NUMPAD6 and "|" advance the replay. The keys between them must leave it at frame 3.
  const Step steps[] = {
      {"{NUMPAD6}", 1}, {"{NUMPAD6}", 2}, {"|", 3},         {"a", 3}, {"{NUMPAD5}", 3},
      {"6", 3},         {"{RIGHT}", 3},   {"{NUMPAD6}", 4}, {"|", 5},
  };
  for (const Step& step : steps) {
    pushKeys_(step.keys);
    // The pause lets a wrong step show up before the check. Without it, a key that should do
    // nothing would pass at once on the old frame.
    Sleep(80);
    EXPECT_TRUE(sim.WaitForFrame(step.expected)) << "after " << step.keys << ": " << sim.ShownFrame().value_or(-1);
  }
  EXPECT_TRUE(sim.Close());
}

TEST_F(ReplaySimKeys, FrameLimitEndsTheReplayByItself) {
  // The frame limit is 3, and three steps follow, so the simulator must exit without being asked.
  ReplaySimProcess sim(DemoFolder("NR2003"), "NR2003.exe", "/frames:3");
  ASSERT_NE(sim.Window(), nullptr);
  ASSERT_TRUE(sim.BringToFront());
  for (int i = 0; i < 3; ++i) {
    pushKeys_("{NUMPAD6}");
    Sleep(60);
  }
  DWORD exitWait = WAIT_TIMEOUT;
  AutoCloseHandle process(OpenProcess(SYNCHRONIZE, FALSE, sim.ProcessId()));
  if (process) exitWait = WaitForSingleObject(process.Get(), 5000);
  // If the process has already gone, OpenProcess can fail, and that also counts as having ended.
  EXPECT_TRUE(!process || exitWait == WAIT_OBJECT_0);
}

}  // namespace
