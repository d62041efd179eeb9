#include "platform/win32/Win32KeyPushLibrary.h"

bool Win32KeyPushLibrary::Load() {
  if (pushKeys_) return true;
  library_.Reset(LoadLibraryA("KeyPush.dll"));
  if (!library_) return false;
  pushKeys_ = reinterpret_cast<PushKeysProc>(reinterpret_cast<void*>(GetProcAddress(library_.Get(), "PushKeys")));
  if (!pushKeys_) library_.Reset();
  return pushKeys_ != nullptr;
}

void Win32KeyPushLibrary::PushKeys(const std::string& keys) {
  if (pushKeys_) pushKeys_(keys.c_str());
}
