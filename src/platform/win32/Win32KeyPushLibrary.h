#pragma once
#include "platform/KeyPushLibrary.h"
#include "platform/win32/ScopedWin.h"

// KeyPush.dll, found beside the program by the system's usual search.
class Win32KeyPushLibrary final : public KeyPushLibrary {
 public:
  bool Load() override;
  void PushKeys(const std::string& keys) override;

 private:
  using PushKeysProc = int(__stdcall*)(const char*);
  AutoFreeLibrary library_;
  PushKeysProc pushKeys_ = nullptr;
};
