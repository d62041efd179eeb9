#include "platform/win32/GestBrowseFolder.h"

#include <objbase.h>
#include <shlobj.h>

#include "platform/win32/ScopedWin.h"

namespace {

struct ItemListTraits {
  static LPITEMIDLIST Invalid() { return nullptr; }
  static void Close(LPITEMIDLIST list) { CoTaskMemFree(list); }
};
// An item list the shell allocated, freed with the task allocator.
using AutoItemList = UniqueHandle<LPITEMIDLIST, ItemListTraits>;

}  // namespace

std::string GestBrowseFolder::ChooseFolder(HWND owner, const std::string& title) {
  BROWSEINFOA info{};
  info.hwndOwner = owner;
  info.lpszTitle = title.c_str();
  info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_DONTGOBELOWDOMAIN;
  AutoItemList chosen(SHBrowseForFolderA(&info));
  if (!chosen) return "";
  char path[MAX_PATH] = {};
  SHGetPathFromIDListA(chosen.Get(), path);
  return path;
}
