#include "platform/win32/Win32Keyboard.h"

#include <windows.h>

std::int16_t Win32Keyboard::GetAsyncKeyState(int virtualKey) { return ::GetAsyncKeyState(virtualKey); }

void Win32Keyboard::Beep() { MessageBeep(MB_OK); }
