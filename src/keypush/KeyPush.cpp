// KeyPush.dll: sends a key text to the foreground window.
//
// PushKeys takes an ANSI text: a name in braces names a special key
// ("{NUMPAD6}"), any other character stands for itself ("|"). Keys go out
// through SendInput with explicit scan codes, since MapVirtualKey is not
// reliable for the keypad everywhere (Wine answers 0 for it).
#include <windows.h>

#include <cstring>
#include <vector>

namespace {

struct SpecialKey {
  const char* name;
  WORD virtualKey;
  WORD scanCode;
  bool extended;
};

// Scan codes of set 1, as a PC keyboard reports them.
constexpr SpecialKey SpecialKeys[] = {
    {"NUMPAD0", VK_NUMPAD0, 0x52, false}, {"NUMPAD1", VK_NUMPAD1, 0x4F, false},
    {"NUMPAD2", VK_NUMPAD2, 0x50, false}, {"NUMPAD3", VK_NUMPAD3, 0x51, false},
    {"NUMPAD4", VK_NUMPAD4, 0x4B, false}, {"NUMPAD5", VK_NUMPAD5, 0x4C, false},
    {"NUMPAD6", VK_NUMPAD6, 0x4D, false}, {"NUMPAD7", VK_NUMPAD7, 0x47, false},
    {"NUMPAD8", VK_NUMPAD8, 0x48, false}, {"NUMPAD9", VK_NUMPAD9, 0x49, false},
    {"ENTER", VK_RETURN, 0x1C, false},    {"ESC", VK_ESCAPE, 0x01, false},
    {"TAB", VK_TAB, 0x0F, false},         {"SPACE", VK_SPACE, 0x39, false},
    {"LEFT", VK_LEFT, 0x4B, true},        {"RIGHT", VK_RIGHT, 0x4D, true},
    {"UP", VK_UP, 0x48, true},            {"DOWN", VK_DOWN, 0x50, true},
    {"F1", VK_F1, 0x3B, false},           {"F2", VK_F2, 0x3C, false},
    {"F3", VK_F3, 0x3D, false},           {"F4", VK_F4, 0x3E, false},
    {"F5", VK_F5, 0x3F, false},           {"F6", VK_F6, 0x40, false},
    {"F7", VK_F7, 0x41, false},           {"F8", VK_F8, 0x42, false},
    {"F9", VK_F9, 0x43, false},
};

constexpr WORD ShiftScanCode = 0x2A;

INPUT KeyInput(WORD virtualKey, WORD scanCode, DWORD flags) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = virtualKey;
  input.ki.wScan = scanCode;
  input.ki.dwFlags = flags;
  return input;
}

void AddTap(std::vector<INPUT>& inputs, WORD virtualKey, WORD scanCode, DWORD extraFlags) {
  inputs.push_back(KeyInput(virtualKey, scanCode, extraFlags));
  inputs.push_back(KeyInput(virtualKey, scanCode, extraFlags | KEYEVENTF_KEYUP));
}

const SpecialKey* FindSpecial(const char* name, std::size_t length) {
  for (const SpecialKey& key : SpecialKeys) {
    if (std::strlen(key.name) == length && _strnicmp(key.name, name, length) == 0) return &key;
  }
  return nullptr;
}

// A plain character: through its own key (with Shift where the layout
// needs it), or as a Unicode character when the layout has no key for it.
void AddCharacter(std::vector<INPUT>& inputs, char c) {
  const SHORT mapped = VkKeyScanA(c);
  const WORD virtualKey = LOBYTE(mapped);
  const BYTE shiftState = HIBYTE(mapped);
  if (mapped == -1 || (shiftState & ~1) != 0) {
    wchar_t wide = 0;
    MultiByteToWideChar(CP_ACP, 0, &c, 1, &wide, 1);
    AddTap(inputs, 0, wide, KEYEVENTF_UNICODE);
    return;
  }
  const WORD scanCode = static_cast<WORD>(MapVirtualKeyA(virtualKey, 0));
  if (shiftState & 1) inputs.push_back(KeyInput(VK_SHIFT, ShiftScanCode, 0));
  AddTap(inputs, virtualKey, scanCode, 0);
  if (shiftState & 1) inputs.push_back(KeyInput(VK_SHIFT, ShiftScanCode, KEYEVENTF_KEYUP));
}

}  // namespace

// Returns the number of key events sent.
extern "C" __declspec(dllexport) int __stdcall PushKeys(const char* keys) {
  if (!keys) return 0;
  std::vector<INPUT> inputs;
  for (const char* p = keys; *p;) {
    const char* close = *p == '{' ? std::strchr(p + 1, '}') : nullptr;
    const SpecialKey* special = close ? FindSpecial(p + 1, static_cast<std::size_t>(close - p - 1)) : nullptr;
    if (special) {
      AddTap(inputs, special->virtualKey, special->scanCode, special->extended ? KEYEVENTF_EXTENDEDKEY : 0);
      p = close + 1;
    } else {
      AddCharacter(inputs, *p);
      ++p;
    }
  }
  if (inputs.empty()) return 0;
  return static_cast<int>(SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)));
}
