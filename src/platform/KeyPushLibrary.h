#pragma once
// The outside library KeyPush.dll, loaded by name: its PushKeys sends a key
// text ("{NUMPAD6}", "|") to the foreground window.
#include <string>

class KeyPushLibrary {
 public:
  virtual ~KeyPushLibrary() = default;
  // Loads the library and finds PushKeys; false when either is missing.
  virtual bool Load() = 0;
  virtual void PushKeys(const std::string& keys) = 0;
};
