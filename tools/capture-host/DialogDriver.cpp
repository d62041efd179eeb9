// Answers the program's dialogs from outside, one step at a time, the way a
// user would: each argument "TITLE|ACTION" waits for a visible dialog
// (class #32770) whose title starts with TITLE and then acts on it. ACTION
// is ok, cancel, yes or no (the button of that name), pick:TEXT, which
// selects the compressor whose name contains TEXT and confirms, or
// name:PATH, which types PATH as the file name and confirms. Each
// handled dialog is printed as "TITLE: its texts". Gives up after 60 s per step.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr int FileNameBox = 1148;  // of the open and save dialogs

struct Search {
  std::string title;
  HWND found = nullptr;
};

BOOL CALLBACK FindDialog(HWND window, LPARAM context) {
  auto* search = reinterpret_cast<Search*>(context);
  char cls[64] = {}, title[256] = {};
  GetClassNameA(window, cls, sizeof cls);
  GetWindowTextA(window, title, sizeof title);
  if (IsWindowVisible(window) && std::strcmp(cls, "#32770") == 0 &&
      std::strncmp(title, search->title.c_str(), search->title.size()) == 0) {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

BOOL CALLBACK CollectText(HWND child, LPARAM context) {
  char cls[64] = {}, text[1024] = {};
  GetClassNameA(child, cls, sizeof cls);
  if (_stricmp(cls, "Static") == 0 && GetWindowTextA(child, text, sizeof text) > 0) {
    auto* all = reinterpret_cast<std::string*>(context);
    for (char* p = text; *p; ++p) {
      if (*p == '\r' || *p == '\n') *p = ' ';
    }
    *all += std::string(" [") + text + "]";
  }
  return TRUE;
}

bool Pick(HWND dialog, const std::string& text) {
  HWND combo = GetDlgItem(dialog, 880);
  const int count = static_cast<int>(SendMessageW(combo, CB_GETCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    wchar_t item[256] = {};
    SendMessageW(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(item));
    char narrow[256] = {};
    WideCharToMultiByte(CP_ACP, 0, item, -1, narrow, sizeof narrow, nullptr, nullptr);
    if (std::strstr(narrow, text.c_str())) {
      SendMessageW(combo, CB_SETCURSEL, i, 0);
      SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(880, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
      return true;
    }
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string step = argv[i];
    const auto bar = step.find('|');
    Search search{step.substr(0, bar)};
    const std::string action = bar == std::string::npos ? "ok" : step.substr(bar + 1);
    for (int tries = 0; !search.found && tries < 1200; ++tries) {
      EnumWindows(FindDialog, reinterpret_cast<LPARAM>(&search));
      if (!search.found) Sleep(50);
    }
    if (!search.found) {
      std::printf("missing: %s\n", search.title.c_str());
      return 1;
    }
    Sleep(200);  // let the dialog finish its own start-up
    std::string texts;
    EnumChildWindows(search.found, CollectText, reinterpret_cast<LPARAM>(&texts));
    std::printf("%s:%s\n", search.title.c_str(), texts.c_str());
    std::fflush(stdout);
    int button = IDOK;
    if (action == "cancel") button = IDCANCEL;
    if (action == "yes") button = IDYES;
    if (action == "no") button = IDNO;
    if (action.rfind("pick:", 0) == 0 && !Pick(search.found, action.substr(5))) {
      std::printf("no compressor: %s\n", action.c_str() + 5);
      return 1;
    }
    if (action.rfind("name:", 0) == 0) SetDlgItemTextA(search.found, FileNameBox, action.c_str() + 5);
    PostMessageA(search.found, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
    // Wait for it to close so the next step cannot find the same dialog.
    for (int tries = 0; IsWindow(search.found) && IsWindowVisible(search.found) && tries < 200; ++tries) Sleep(25);
  }
  return 0;
}
