/*
 * Polls the function keys once per pass: when idle, it latches the first key it finds down; when
 * latched, it waits for that key's release, applies it to the capture state and returns to idle.
 */
#include "capture/HotKeys.h"

#include "games/GameDisplayInfo.h"
#include "platform/Keyboard.h"

bool HotKeys::Answers(int key) { return keyboard_.GetAsyncKeyState(key) != 0; }

void HotKeys::PollHotKeys(CaptureState& state) {
  if (HotKeyState == 0) {
    // F8 first, so that a pause wins over a start pressed with it.
    for (int key : {VK_F8, VK_F1, VK_F1 + 1, VK_F1 + 2, VK_F1 + 3, VK_F1 + 4, VK_F1 + 5, VK_F7, VK_F9}) {
      if (Answers(key)) {
        HotKeyState = static_cast<std::int16_t>(key);
        return;
      }
    }
    return;
  }

  if (Answers(HotKeyState)) return;

  if (HotKeyState == VK_F8) {
    if (state.Recording != 0) {
      state.Recording = VbFalse;
      keyboard_.Beep();
    }
  } else {
    state.Recording = VbTrue;
    state.MatrixMode = HotKeyState == VK_F9 ? VbTrue : VbFalse;
    // F1 to F7 give speed indexes 0 to 6; F9 records in matrix mode at index 3, which is normal
    // speed.
    state.SpeedIndex = static_cast<std::int16_t>(HotKeyState == VK_F9 ? 3 : HotKeyState - VK_F1);
    keyboard_.Beep();
  }
  HotKeyState = 0;
}

void HotKeys::FlushKeyStates() {
  for (int key = 0; key <= 255; ++key) keyboard_.GetAsyncKeyState(key);
}
