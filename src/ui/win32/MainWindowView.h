#pragma once
// The Win32 view of frmMain: one real window per model control, bound so
// that the user's changes go into the model and every model change is shown.
// The page frames frmTab(i) are child windows holding their controls; a
// titled frame (group box) is a sibling drawn behind the controls it holds.
#include <windows.h>
#include <commctrl.h>

#include <map>
#include <memory>
#include <vector>

#include "platform/win32/ScopedWin.h"
#include "ui/frmMain.h"

class MainWindowView {
 public:
  static constexpr UINT TitleBitmapId = 101;
  static constexpr UINT IconId = 1;

  MainWindowView(frmMain& form, HINSTANCE instance);
  ~MainWindowView();
  MainWindowView(const MainWindowView&) = delete;
  MainWindowView& operator=(const MainWindowView&) = delete;

  // Makes the window and every control, hidden; measures the screen and
  // the tab strip for the layout.
  HWND Create();
  // Centres the window on the screen and shows it.
  void Show(int showCommand);
  // Keyboard handling of the window's own: Tab in the focus order, the
  // tabs' access keys. True when the message was used.
  bool PreTranslate(const MSG& msg);

  HWND Window() const { return window_; }
  // The real window bound to a model control (tests look controls up so).
  HWND WindowOf(const Control& control) const;

 private:
  struct Binding;

  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK PageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK PictureProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK FieldProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                    DWORD_PTR data);
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnCommand(WPARAM wParam, LPARAM lParam);
  LRESULT OnNotify(NMHDR& header);

  Binding& Add(Control& control, const char* className, DWORD style, const char* text = "", DWORD exStyle = 0);
  void MakeControls();
  void MakeMenu();
  bool IsPage(const Control* control) const;
  HWND ParentOf(const Control& control) const;
  RECT PixelRect(const Control& control) const;
  void RaiseLostFocusLater(HWND field);
  void ShowTabToolTip(NMTTDISPINFOA& info);
  bool MoveFocus(bool backwards);
  void PaintPage(HWND page, HDC dc) const;

  frmMain& form_;
  HINSTANCE instance_;
  HWND window_ = nullptr;
  HWND toolTips_ = nullptr;
  AutoDeleteObject font_, boldFont_, titleBitmap_;
  std::vector<std::unique_ptr<Binding>> bindings_;
  std::map<HWND, Binding*> byWindow_;
  std::map<const Control*, Binding*> byControl_;
  std::vector<const Control*> focusOrder_;
  bool applyingSize_ = false;
};
