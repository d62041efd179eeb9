/*
 * Drives one capture run from settings to finished movie. RunCapture copies the settings into
 * State, loads KeyPush, confirms before overwriting frames, opens the movie and measures the
 * window frame, then disables the main window and runs the game. RunGame picks a runner by
 * platform and gives it a pass that polls the hot keys and then runs the capture tick. The helpers
 * built in the constructor all share State.
 */
#include "capture/modMain.h"

#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/FileSystem.h"
#include "platform/KeyPushLibrary.h"
#include "platform/System.h"
#include "platform/Video.h"

const char HotKeyHelpText[] =
    "ACTIVE KEYS DURING THE GAME:\r\n"
    "\r\n"
    "F1\tStart recording at -4X speed\r\n"
    "F2\tStart recording at -3X speed\r\n"
    "F3\tStart recording at -2X speed\r\n"
    "F4\tStart recording at normal speed\r\n"
    "F5\tStart recording at 2X speed\r\n"
    "F6\tStart recording at 3X speed\r\n"
    "F7\tStart recording at 4X speed\r\n"
    "F8\tPause recording\r\n"
    "\r\n"
    "F9\tMatrix mode (for use with \"Camera Control Master\" by Tavelund)\r\n"
    "\r\n"
    "TO FINISH RECORDING AND SAVE THE FILE: QUIT GAME.      \r\n";

namespace {

constexpr char KeyPushMissing[] =
    "KeyPush.dll cannot be loaded, or has no PushKeys: the replay could not be advanced.\r\n"
    "Put KeyPush.dll back beside Karvelo and try again.";

std::string LostFramesText(std::int32_t lost) {
  return "File(s) saved, but " + std::to_string(lost) + (lost == 1 ? " frame" : " frames") +
         " could not be stored!";
}

}  // namespace

modMain::modMain(CapturePlatform platform, GestLog& log, std::int16_t& creditsState, std::int64_t aviFileLimit)
    : Keys(platform.keyboard),
      p_(platform),
      log_(log),
      creditsState_(creditsState),
      gestWindow_(platform.windows, State),
      grab_(platform.windows, log, State),
      avi_({platform.video, platform.dialogs, platform.files, platform.system, platform.surfaces, log}, State,
           aviFileLimit),
      tick_({platform.windows, gestWindow_, grab_, avi_, log, platform.keyPush, platform.clock, platform.surfaces,
             platform.files},
            State) {}

bool modMain::IsWindowsNT() { return p_.system.PlatformId() == System::PlatformWin32Nt; }

void modMain::RunCapture(const CaptureSettings& settings) {
  // MainWindow must be set, since it is used here without a check.
  CaptureWindow& window = *settings.MainWindow;
  State.CreateAvi = settings.CreateAvi;
  State.SaveFrames = settings.SaveFrames;
  State.Patterns = BuildSpeedPatterns(settings.FramesPerSecond);

  // Without KeyPush the replay would never step on: a movie of one frozen picture.
  if (!p_.keyPush.Load()) {
    p_.dialogs.ShowMessage(window.Handle(), KeyPushMissing, Dialogs::Buttons::OK, Dialogs::Icon::Exclamation);
    return;
  }

  // The pattern matches every name FrameFileName can form for this folder and prefix.
  if (settings.SaveFrames && p_.files.AnyMatch(settings.FramesFolder + settings.FramePrefix + "*.jpg")) {
    if (p_.dialogs.ShowMessage(window.Handle(),
                               "This directory contains already some frames.\r\nDo you want to overwrite these frames?",
                               Dialogs::Buttons::OKCancel, Dialogs::Icon::None) != Dialogs::Answer::OK) {
      return;
    }
  }

  if (settings.CreateAvi) {
    p_.video.FileInit();
    // FileInit is paired with FileExit on each path past it: here when the file is not opened, and
    // at the end otherwise.
    if (!avi_.OpenAviFile(window, settings.Width, settings.Height, settings.FramesPerSecond)) {
      p_.video.FileExit();
      return;
    }
    State.AviOpen = -1;
  } else {
    State.AviOpen = 0;
  }

  // A full-screen window has no frame or caption, so GrabRectangle keeps the whole window.
  if (settings.FullScreen) {
    State.CaptionHeight = State.BorderHeight = State.BorderWidth = 0;
  } else {
    State.CaptionHeight = static_cast<std::int16_t>(p_.system.GetSystemMetrics(System::CySize));
    State.BorderHeight = static_cast<std::int16_t>(p_.system.GetSystemMetrics(System::CyFrame));
    State.BorderWidth = static_cast<std::int16_t>(p_.system.GetSystemMetrics(System::CxFrame));
  }

  State.Width = settings.Width;
  State.VideoFormat = settings.VideoFormat;
  State.Height = settings.Height;
  State.GrabDelay = settings.GrabDelay;
  State.AdvanceDelay = settings.AdvanceDelay;
  State.SaveDelay = settings.SaveDelay;
  State.FramesFolder = settings.FramesFolder;
  State.FramePrefix = settings.FramePrefix;
  State.FullScreen = settings.FullScreen;
  State.FrameQuality = settings.FrameQuality;
  // Recording starts off, so nothing is captured until a hot key is released; positions and frame
  // numbers start at 1, which makes "0001" the first file.
  State.Recording = 0;
  State.PatternPosition = 1;
  State.FrameCounter = 1;
  State.AdvancePending = 0;
  State.LostFrames = 0;

  p_.dialogs.ShowMessage(window.Handle(), HotKeyHelpText, Dialogs::Buttons::OK, Dialogs::Icon::Information);
  // Keys pressed while the help box was open are flushed, so none of them fires as a hot key once
  // the game runs.
  p_.clock.DoEvents();
  Keys.FlushKeyStates();
  window.SetEnabled(false);

  RunGame(settings);

  // The movie is completed before the result is reported.
  StopCapture();
  window.SetEnabled(true);
  if (State.LostFrames == 0) {
    p_.dialogs.ShowMessage(window.Handle(), "File(s) saved!", Dialogs::Buttons::OK, Dialogs::Icon::None);
  } else {
    p_.dialogs.ShowMessage(window.Handle(), LostFramesText(State.LostFrames), Dialogs::Buttons::OK,
                           Dialogs::Icon::Exclamation);
  }
  if (settings.CreateAvi) p_.video.FileExit();
}

void modMain::RunGame(const CaptureSettings& settings) {
  const RunnerServices services{p_.processes, p_.clock, gestWindow_, [this]() {
                                  Keys.PollHotKeys(State);
                                  tick_.CaptureTick();
                                }};
  const std::string commandLine = settings.MainWindow->PathEXE();
  if (IsWindowsNT()) {
    Launch.CommandLine = commandLine;
    // A negative grab delay becomes 0, which ShellAndWait turns into its 1000 ms default.
    Launch.WaitTimeout = static_cast<std::uint32_t>(std::max<std::int32_t>(settings.GrabDelay, 0));
    ShellAndWait(Launch, services);
  } else {
    OpenAndWait(commandLine, settings.GrabDelay, 1, services);
  }
}

void modMain::StopCapture() {
  creditsState_ = 0;
  State.Recording = 0;
  // Only an open movie is closed, and AviOpen is then cleared, so a second call does nothing to
  // the file.
  if (State.AviOpen) {
    avi_.CloseAviFile();
    State.AviOpen = 0;
  }
}
