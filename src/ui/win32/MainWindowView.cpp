/*
 * The Win32 view that gives frmMain's model controls real windows, keeps each window in step with
 * its model, and turns window messages back into model events. Create registers three window
 * classes, measures the screen's twips per pixel, makes fonts, the main window, its menu and one
 * Binding per control; the model calls a binding's Refresh whenever the control changes. Child
 * notifications reach a page first; PageProc forwards them to the main window, where HandleMessage
 * finds the binding by HWND and runs its command, which updates the model. Lost focus is posted
 * and checked once the focus has settled. The message loop must pass each message to PreTranslate,
 * which handles Tab and the tabs' Alt keys.
 */
#include "ui/win32/MainWindowView.h"

#include <commctrl.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <string>

namespace {

// Registered by RegisterClasses: the main window, each tab page, and each picture box.
constexpr char MainClass[] = "KarveloMain";
constexpr char PageClass[] = "KarveloPage";
constexpr char PictureClass[] = "KarveloPicture";
// Posted by RaiseLostFocusLater with the field's HWND in wParam, so the check runs only after the
// focus move has finished.
constexpr UINT WM_RAISE_LOSTFOCUS = WM_APP + 1;
// The only timer of the main window: set and killed by tmrMain's binding, killed again in
// WM_DESTROY.
constexpr UINT_PTR TimerId = 1;
constexpr UINT_PTR FieldSubclassId = 1;
// Menu command ids; OnCommand matches them only when lParam is 0.
constexpr UINT MenuLang = 1001;
constexpr UINT MenuExit = 1002;

// One extra char for the terminator, then shrunk to what was copied: "abc" gives a buffer of 4, a
// count of 3, a result of "abc".
std::string WindowText(HWND window) {
  std::string text(static_cast<std::size_t>(GetWindowTextLengthA(window)) + 1, '\0');
  text.resize(static_cast<std::size_t>(GetWindowTextA(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

// Writing an equal text into an edit would raise EN_CHANGE again, so model-to-window pushes are
// skipped when nothing differs.
void SetTextIfChanged(HWND window, const std::string& text) {
  if (WindowText(window) != text) SetWindowTextA(window, text.c_str());
}

// Rounds to the nearest pixel: 1000 twips at 15 twips per pixel is 66.67, so 67.
int Pixels(float twips, float twipsPerPixel) { return static_cast<int>(std::lround(twips / twipsPerPixel)); }

// The access key of a caption: the letter after "&".
char AccessKey(const std::string& caption) {
  // "Cr&edits" gives 'e'; a "&" as the last character gives 0.
  const auto amp = caption.find('&');
  return amp + 1 < caption.size() ? static_cast<char>(std::tolower(static_cast<unsigned char>(caption[amp + 1]))) : 0;
}

void RegisterClasses(HINSTANCE instance, WNDPROC mainProc, WNDPROC pageProc, WNDPROC pictureProc) {
  // One class record is reused for all three classes: arrow cursor, button-face background; only
  // the main class gets the icon.
  WNDCLASSA cls{};
  cls.hInstance = instance;
  cls.hCursor = LoadCursor(nullptr, IDC_ARROW);
  cls.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  cls.lpfnWndProc = mainProc;
  cls.lpszClassName = MainClass;
  cls.hIcon = LoadIcon(instance, MAKEINTRESOURCE(MainWindowView::IconId));
  RegisterClassA(&cls);
  // Cleared so the page and picture classes carry no icon.
  cls.hIcon = nullptr;
  cls.lpfnWndProc = pageProc;
  cls.lpszClassName = PageClass;
  RegisterClassA(&cls);
  cls.lpfnWndProc = pictureProc;
  cls.lpszClassName = PictureClass;
  RegisterClassA(&cls);
}

}  // namespace

// One model control and its real window. `show` pushes what is particular
// to the kind; position, size, enabled and visible are common.
struct MainWindowView::Binding final : ControlBinding {
  // Created by Add; lives in bindings_ for the view's lifetime, so the references the lambdas
  // capture stay valid.
  Binding(MainWindowView& view, Control& control) : view(view), control(control) {}

  // Controls without a window (the form itself, the timer) have only their show step.
  void Refresh() override {
    if (!window) {
      if (show) show();
      return;
    }
    const RECT wanted = view.PixelRect(control);
    RECT now;
    GetWindowRect(window, &now);
    // GetWindowRect is in screen coordinates; mapped to the parent's client area, the space
    // SetWindowPos uses, so the two rects compare.
    MapWindowPoints(HWND_DESKTOP, GetParent(window), reinterpret_cast<POINT*>(&now), 2);
    if (!EqualRect(&now, &wanted))
      SetWindowPos(window, nullptr, wanted.left, wanted.top, wanted.right - wanted.left, wanted.bottom - wanted.top,
                   SWP_NOZORDER | SWP_NOACTIVATE);
    // The "!" on both sides compares as booleans, since BOOL and bool values may differ while
    // meaning the same.
    if (!IsWindowEnabled(window) != !control.Enabled()) EnableWindow(window, control.Enabled());
    // The style bit is the window's own flag; IsWindowVisible would be false for every control on
    // a hidden page and cause repeated ShowWindow calls. SW_SHOWNA shows without activating.
    if (!(GetWindowLongPtrA(window, GWL_STYLE) & WS_VISIBLE) != !control.Visible())
      ShowWindow(window, control.Visible() ? SW_SHOWNA : SW_HIDE);
    // The kind's own values are pushed after geometry and state.
    if (show) show();
  }
  void Focus() override {
    if (window) SetFocus(window);
  }

  MainWindowView& view;
  Control& control;
  HWND window = nullptr;
  int heightFactor = 1;  // a drop-down list's window includes its list
  std::function<void()> show;
  std::function<void(WORD code)> command;
};

MainWindowView::MainWindowView(frmMain& form, HINSTANCE instance) : form_(form), instance_(instance) {}

// Each model control is unbound and the handlers that capture this view are cleared, so nothing
// calls into a destroyed view.
MainWindowView::~MainWindowView() {
  for (auto& binding : bindings_) binding->control.Bind(nullptr);
  form_.imgTitolo.Paint = nullptr;
  form_.CloseWindow = nullptr;
}

// Null for an unknown control and for a binding made without a window.
HWND MainWindowView::WindowOf(const Control& control) const {
  const auto found = byControl_.find(&control);
  return found == byControl_.end() ? nullptr : found->second->window;
}

bool MainWindowView::IsPage(const Control* control) const {
  for (const auto& page : form_.frmTab)
    if (control == &page) return true;
  return false;
}

// The nearest page among the containers; titled frames are skipped, so grouped controls are
// siblings of their frame. Controls on no page are children of the main window.
HWND MainWindowView::ParentOf(const Control& control) const {
  for (const Control* c = control.Container(); c; c = c->Container())
    if (IsPage(c)) return WindowOf(*c);
  return window_;
}

// Bounds are relative to the container, so each container's offset is added up to the page: a
// frame at Left 120 holding a control at Left 240 gives 360 twips, 24 pixels at 15.
RECT MainWindowView::PixelRect(const Control& control) const {
  TwipsRect b = control.Bounds();
  // A titled frame is a sibling of what it holds, so its offset is added.
  for (const Control* c = control.Container(); c && !IsPage(c); c = c->Container()) {
    b.Left += c->Bounds().Left;
    b.Top += c->Bounds().Top;
  }
  const float tx = form_.Me.TwipsPerPixelX, ty = form_.Me.TwipsPerPixelY;
  const auto found = byControl_.find(&control);
  // Inside Add the binding is already registered but still has factor 1; combo raises it
  // afterwards and refreshes.
  const int heightFactor = found == byControl_.end() ? 1 : found->second->heightFactor;
  const int left = Pixels(b.Left, tx), top = Pixels(b.Top, ty);
  return {left, top, left + Pixels(b.Width, tx), top + Pixels(b.Height, ty) * heightFactor};
}

// The binding is registered before the window is made so PixelRect finds it; bindings_ owns it
// through a unique_ptr, keeping its address fixed as the vector grows.
MainWindowView::Binding& MainWindowView::Add(Control& control, const char* className, DWORD style, const char* text,
                                             DWORD exStyle) {
  auto binding = std::make_unique<Binding>(*this, control);
  Binding& b = *binding;
  bindings_.push_back(std::move(binding));
  byControl_[&control] = &b;
  // A null class name makes a binding with no window, used for the form and the timer.
  if (className) {
    const RECT r = PixelRect(control);
    b.window = CreateWindowExA(exStyle, className, text, WS_CHILD | WS_VISIBLE | style, r.left, r.top,
                               r.right - r.left, r.bottom - r.top, ParentOf(control), nullptr, instance_, nullptr);
    SendMessageA(b.window, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Get()), FALSE);
    byWindow_[b.window] = &b;
  }
  // Bound last, so the model's first Refresh already finds the window.
  control.Bind(&b);
  return b;
}

// Twips per pixel are measured before MakeControls because PixelRect and the tab strip's page
// offset use them; at 96 dpi, 1440 / 96 = 15.
HWND MainWindowView::Create() {
  RegisterClasses(instance_, WindowProc, PageProc, PictureProc);
  {
    ScopedGetDC screen = ScopedGetDC::Client(nullptr);
    form_.Me.TwipsPerPixelX = 1440.0f / static_cast<float>(GetDeviceCaps(screen.Get(), LOGPIXELSX));
    form_.Me.TwipsPerPixelY = 1440.0f / static_cast<float>(GetDeviceCaps(screen.Get(), LOGPIXELSY));
    const int dpi = GetDeviceCaps(screen.Get(), LOGPIXELSY);
    // A negative height asks for the character height: 8 points at 96 dpi is MulDiv(8, 96, 72) =
    // 11 pixels.
    font_.Reset(CreateFontA(-MulDiv(8, dpi, 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                            OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "Tahoma"));
    // 975 / 7200 is 9.75 points: at 96 dpi, MulDiv(975, 96, 7200) = 13 pixels.
    boldFont_.Reset(CreateFontA(-MulDiv(975, dpi, 7200), 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH,
                                "MS Sans Serif"));
  }
  titleBitmap_.Reset(LoadImageA(instance_, MAKEINTRESOURCEA(TitleBitmapId), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));

  // This is passed as the creation parameter for WindowProc to pick up in WM_NCCREATE; 400 by 300
  // is provisional until the form's binding applies the model size.
  window_ = CreateWindowExA(WS_EX_CONTROLPARENT, MainClass, form_.Me.Caption().c_str(),
                            WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN, CW_USEDEFAULT,
                            CW_USEDEFAULT, 400, 300, nullptr, nullptr, instance_, this);
  form_.Me.Handle = reinterpret_cast<WindowRef>(window_);
  MakeMenu();
  MakeControls();
  // DestroyWindow leads to WM_DESTROY, whose PostQuitMessage ends WinMain's message loop.
  form_.CloseWindow = [this] { DestroyWindow(window_); };
  return window_;
}

void MainWindowView::MakeMenu() {
  HMENU bar = CreateMenu();
  HMENU file = CreatePopupMenu();
  AppendMenuA(file, MF_STRING, MenuLang, form_.mnuLang.Caption().c_str());
  AppendMenuA(file, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(file, MF_STRING, MenuExit, form_.mnuExit.Caption().c_str());
  AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), form_.mnuFile.Caption().c_str());
  SetMenu(window_, bar);  // the window owns the menu from here on
}

void MainWindowView::MakeControls() {
  frmMain& f = form_;

  // The window itself.
  Binding& me = Add(f.Me, nullptr, 0);
  // applyingSize_ stops the WM_SIZE that SetWindowPos sends from writing the size back into the
  // model and refreshing again; a minimized window is left as it is.
  me.show = [this] {
    if (!window_) return;
    SetTextIfChanged(window_, form_.Me.Caption());
    if (!IsWindowEnabled(window_) != !form_.Me.Enabled()) EnableWindow(window_, form_.Me.Enabled());
    if (applyingSize_ || IsIconic(window_)) return;
    applyingSize_ = true;
    SetWindowPos(window_, nullptr, 0, 0, Pixels(form_.Me.Bounds().Width, form_.Me.TwipsPerPixelX),
                 Pixels(form_.Me.Bounds().Height, form_.Me.TwipsPerPixelY),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    applyingSize_ = false;
  };

  Binding& timer = Add(f.tmrMain, nullptr, 0);
  // Disabled or an interval of 0 kills the timer; SetTimer on the same id replaces a running timer
  // with the new interval.
  timer.show = [this] {
    if (!window_) return;
    if (form_.tmrMain.Enabled() && form_.tmrMain.Interval() > 0)
      SetTimer(window_, TimerId, static_cast<UINT>(form_.tmrMain.Interval()), nullptr);
    else
      KillTimer(window_, TimerId);
  };

  // GWLP_USERDATA points at the model control, which PictureProc reads to find its Paint handler.
  Binding& title = Add(f.imgTitolo, PictureClass, 0);
  f.imgTitolo.Handle = reinterpret_cast<WindowRef>(title.window);
  SetWindowLongPtrA(title.window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&f.imgTitolo));
  // Stretches the title bitmap to the box's client area; if the bitmap failed to load, nothing is
  // drawn.
  f.imgTitolo.Paint = [this](std::uintptr_t dc) {
    if (!titleBitmap_) return;
    AutoDeleteDC memory(CreateCompatibleDC(reinterpret_cast<HDC>(dc)));
    ScopedSelectObject select(memory.Get(), titleBitmap_.Get());
    BITMAP info;
    GetObject(titleBitmap_.Get(), sizeof info, &info);
    RECT r;
    GetClientRect(WindowOf(form_.imgTitolo), &r);
    SetStretchBltMode(reinterpret_cast<HDC>(dc), HALFTONE);
    StretchBlt(reinterpret_cast<HDC>(dc), 0, 0, r.right, r.bottom, memory.Get(), 0, 0, info.bmWidth, info.bmHeight,
               SRCCOPY);
  };

  // The tab strip, with its page area measured for the layout.
  Binding& tab = Add(f.tabMain, WC_TABCONTROLA, WS_TABSTOP | WS_CLIPSIBLINGS | TCS_TOOLTIPS);
  // The caption is copied because pszText is not const.
  for (int i = 0; i < static_cast<int>(f.tabMain.Tabs().size()); ++i) {
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    std::string caption = f.tabMain.Tabs()[static_cast<std::size_t>(i)].Caption;
    item.pszText = caption.data();
    SendMessageA(tab.window, TCM_INSERTITEMA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
  }
  SendMessageA(tab.window, TCM_SETPADDING, 0, MAKELPARAM(4, 3));  // all five tabs fit the strip's width
  // Sized to a known 400 by 300 so TCM_ADJUSTRECT gives the page area's offset inside the strip;
  // the final Refresh moves the strip to its model bounds.
  SetWindowPos(tab.window, nullptr, 0, 0, 400, 300, SWP_NOMOVE | SWP_NOZORDER);
  RECT area{0, 0, 400, 300};
  SendMessageA(tab.window, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
  f.tabMain.PageOffsetX = static_cast<float>(area.left) * f.Me.TwipsPerPixelX;
  f.tabMain.PageOffsetY = static_cast<float>(area.top) * f.Me.TwipsPerPixelY;
  // The model's index is 1-based, the control's 0-based: CreditsTab 5 selects item 4.
  tab.show = [this, &tab] {
    const int selected = form_.tabMain.SelectedIndex() - 1;
    if (SendMessageA(tab.window, TCM_GETCURSEL, 0, 0) != selected)
      SendMessageA(tab.window, TCM_SETCURSEL, static_cast<WPARAM>(selected), 0);
  };

  // No clipping of children: the lines of the "Refresh" frame are drawn on the page, under its frame.
  for (auto& page : f.frmTab) Add(page, PageClass, WS_CLIPSIBLINGS, "", WS_EX_CONTROLPARENT);

  // Kinds of control.
  auto label = [this](Label& l, DWORD align = SS_LEFT) {
    // SS_NOPREFIX shows "&" as written; the binding is returned so the delay labels can get the
    // bold font.
    Binding& b = Add(l, "STATIC", align | SS_NOPREFIX, l.Caption().c_str());
    b.show = [&b, &l] { SetTextIfChanged(b.window, l.Caption()); };
    return &b;
  };
  // The binding is returned so the frame can be sent behind its controls afterwards.
  auto frame = [this](Frame& fr) {
    Binding& b = Add(fr, "BUTTON", BS_GROUPBOX | WS_CLIPSIBLINGS, fr.Caption().c_str());
    return &b;
  };
  auto button = [this](Button& btn) {
    Binding& b = Add(btn, "BUTTON", BS_PUSHBUTTON | WS_TABSTOP, btn.Caption().c_str());
    b.command = [&btn](WORD code) {
      if (code == BN_CLICKED) btn.RaiseClick();
    };
  };
  // Each text box gets its length limit, the key filter subclass and, if it has one, a tooltip.
  auto text = [this](TextBox& t, DWORD style = ES_AUTOHSCROLL) {
    Binding& b = Add(t, "EDIT", style | WS_TABSTOP, t.Text().c_str(), WS_EX_CLIENTEDGE);
    if (t.MaxLength > 0) SendMessageA(b.window, EM_LIMITTEXT, static_cast<WPARAM>(t.MaxLength), 0);
    SetWindowSubclass(b.window, FieldProc, FieldSubclassId, reinterpret_cast<DWORD_PTR>(&t));
    b.show = [&b, &t] { SetTextIfChanged(b.window, t.Text()); };
    b.command = [this, &b, &t](WORD code) {
      // The text goes into the model; the model's Refresh then finds it equal and writes nothing
      // back.
      if (code == EN_CHANGE) t.SetText(WindowText(b.window));
      if (code == EN_KILLFOCUS) RaiseLostFocusLater(b.window);
    };
    // TTF_IDISHWND makes uId the edit's HWND; TTF_SUBCLASS lets the tooltip watch that window's
    // mouse messages itself.
    if (!t.ToolTipText.empty()) {
      TOOLINFOA tool{};
      tool.cbSize = sizeof tool;
      tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
      tool.hwnd = window_;
      tool.uId = reinterpret_cast<UINT_PTR>(b.window);
      tool.lpszText = t.ToolTipText.data();
      SendMessageA(toolTips_, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
    }
  };
  // BS_3STATE does not toggle on its own: UserClick lets the model decide the new value, which
  // show then pushes.
  auto check = [this](CheckBox& c) {
    Binding& b = Add(c, "BUTTON", BS_3STATE | WS_TABSTOP, c.Caption().c_str());
    b.show = [&b, &c] {
      if (SendMessageA(b.window, BM_GETCHECK, 0, 0) != c.Value())
        SendMessageA(b.window, BM_SETCHECK, static_cast<WPARAM>(c.Value()), 0);
    };
    b.command = [&c](WORD code) {
      if (code == BN_CLICKED) c.UserClick();
    };
  };
  // WS_GROUP on the first option starts the radio group; plain BS_RADIOBUTTON leaves checking to
  // the model through show.
  auto option = [this](OptionButton& o) {
    Binding& b = Add(o, "BUTTON", BS_RADIOBUTTON | WS_TABSTOP | (o.Index() == 0 ? WS_GROUP : 0), o.Caption().c_str());
    b.show = [&b, &o] { SendMessageA(b.window, BM_SETCHECK, o.Value() ? BST_CHECKED : BST_UNCHECKED, 0); };
    b.command = [&o](WORD code) {
      if (code == BN_CLICKED) o.SetValue(true);
    };
  };
  // The window's height includes the dropped list, eight times the model height, so the binding is
  // refreshed at once to resize the window Add made.
  auto combo = [this](ComboBox& c, DWORD kind) {
    Binding& b = Add(c, "COMBOBOX", kind | WS_VSCROLL | WS_TABSTOP);
    b.heightFactor = 8;
    b.Refresh();
    b.show = [&b, &c] {
      // The list is rebuilt only when the item count differs from the model's.
      const auto count = static_cast<std::size_t>(SendMessageA(b.window, CB_GETCOUNT, 0, 0));
      if (count != c.List().size()) {
        SendMessageA(b.window, CB_RESETCONTENT, 0, 0);
        for (const auto& item : c.List()) SendMessageA(b.window, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
      }
      if (SendMessageA(b.window, CB_GETCURSEL, 0, 0) != c.ListIndex())
        SendMessageA(b.window, CB_SETCURSEL, static_cast<WPARAM>(c.ListIndex()), 0);
    };
    b.command = [this, &b, &c](WORD code) {
      if (code == CBN_SELCHANGE) c.SetListIndex(static_cast<int>(SendMessageA(b.window, CB_GETCURSEL, 0, 0)));
      // Only a CBS_DROPDOWN combo (cmbFramesSec) has an edit part that sends this.
      if (code == CBN_EDITCHANGE) c.UserEditedText();
      if (code == CBN_KILLFOCUS) RaiseLostFocusLater(b.window);
    };
  };
  // No buddy window is attached; UDN_DELTAPOS in OnNotify lets the model write the field.
  auto spinner = [this](UpDown& u) {
    Binding& b = Add(u, UPDOWN_CLASSA, UDS_ARROWKEYS | WS_TABSTOP);
    SendMessageA(b.window, UDM_SETRANGE32, static_cast<WPARAM>(u.Min()), static_cast<LPARAM>(u.Max()));
  };
  auto picture = [this](PictureBox& p) {
    Binding& b = Add(p, PictureClass, 0);
    p.Handle = reinterpret_cast<WindowRef>(b.window);
    SetWindowLongPtrA(b.window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&p));
    // Any model refresh repaints the box through its Paint handler.
    b.show = [&b] { InvalidateRect(b.window, nullptr, FALSE); };
  };

  // Made before the controls because text() registers its tooltips with it.
  toolTips_ = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                              CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr, instance_, nullptr);

  // Page 1: the game.
  label(f.lblGame);
  combo(f.cmbGame, CBS_DROPDOWNLIST);
  // Page 2: the paths.
  label(f.lblPathEXE);
  text(f.txtPathEXE);
  button(f.cmdSfogliaEXE);
  label(f.lblPathDirTemp);
  text(f.txtPathDirTemp);
  button(f.cmdPathDirTemp);
  // Page 3: resolution and timing.
  std::vector<Binding*> groups{frame(f.frmFormatoCattura), frame(f.frmDimensioni), frame(f.frmAggiornamento)};
  // One radio button per option of the array.
  for (int i = 0; i < f.optFormatoVideo.Count(); ++i) option(f.optFormatoVideo[i]);
  check(f.chkAspectFix);
  check(f.chkFullScreen);
  label(f.lblLarghezzaGPL);
  text(f.txtLarghezzaGPL);
  label(f.lblAltezzaGPL);
  text(f.txtAltezzaGPL);
  label(f.lblLargh);
  text(f.txtLargh);
  spinner(f.updLargh);
  label(f.lblPercLargh);
  text(f.txtPercLargh);
  spinner(f.updPercLargh);
  label(f.lblAltezza);
  text(f.txtAltezza);
  spinner(f.updAltezza);
  label(f.lblPercAltezz);
  text(f.txtPercAltezz);
  spinner(f.updPercAltezz);
  label(f.lblFramesSec);
  combo(f.cmbFramesSec, CBS_DROPDOWN);
  label(f.lblDelays);
  // The three delay labels get the bold font, left, centred and right aligned.
  for (Binding* b : {label(f.lblDelay1), label(f.lblDelay2, SS_CENTER), label(f.lblDelay3, SS_RIGHT)})
    SendMessageA(b->window, WM_SETFONT, reinterpret_cast<WPARAM>(boldFont_.Get()), FALSE);
  text(f.txtDelay1);
  spinner(f.updDelay1);
  text(f.txtDelay2);
  spinner(f.updDelay2);
  text(f.txtDelay3);
  spinner(f.updDelay3);
  // Page 4: the capture.
  groups.push_back(frame(f.frmAvi));
  groups.push_back(frame(f.frmFrames));
  button(f.cmdStartEXE);
  label(f.lblPrefisso, SS_RIGHT);
  text(f.txtPrefisso);
  check(f.chkAvi);
  check(f.chkFrames);
  label(f.lblFramesQuality);
  // Range from the model, a tick every 10; moves arrive as WM_HSCROLL forwarded by the page.
  Binding& slider = Add(f.sldFramesQuality, TRACKBAR_CLASSA, TBS_HORZ | TBS_AUTOTICKS | WS_TABSTOP);
  SendMessageA(slider.window, TBM_SETRANGE, FALSE, MAKELPARAM(f.sldFramesQuality.Min(), f.sldFramesQuality.Max()));
  SendMessageA(slider.window, TBM_SETTICFREQ, 10, 0);
  slider.show = [&slider, &f] {
    if (SendMessageA(slider.window, TBM_GETPOS, 0, 0) != f.sldFramesQuality.Value())
      SendMessageA(slider.window, TBM_SETPOS, TRUE, f.sldFramesQuality.Value());
  };
  // Page 5: the credits.
  picture(f.picCredits);
  picture(f.picLogo);
  text(f.txtCopyright, ES_MULTILINE | ES_READONLY);
  label(f.lblUpdate);
  label(f.lblHomePage);

  // Titled frames stay behind the controls they hold.
  for (Binding* g : groups) SetWindowPos(g->window, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  // The strip goes below the pages so it never covers them.
  SetWindowPos(tab.window, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);

  // The order Tab and Shift+Tab walk; controls not listed, such as labels, frames and the
  // original-size fields, are never reached by Tab.
  focusOrder_ = {&f.tabMain,        &f.cmbGame,     &f.txtPathEXE,     &f.cmdSfogliaEXE,   &f.txtPathDirTemp,
                 &f.cmdPathDirTemp, &f.optFormatoVideo[0], &f.optFormatoVideo[1], &f.optFormatoVideo[2],
                 &f.optFormatoVideo[3], &f.chkAspectFix, &f.chkFullScreen, &f.txtLargh, &f.updLargh,
                 &f.txtPercLargh,   &f.updPercLargh, &f.txtAltezza,     &f.updAltezza,      &f.txtPercAltezz,
                 &f.updPercAltezz,  &f.cmbFramesSec, &f.txtDelay1,      &f.updDelay1,       &f.txtDelay2,
                 &f.updDelay2,      &f.txtDelay3,   &f.updDelay3,      &f.cmdStartEXE,     &f.txtPrefisso,
                 &f.chkAvi,         &f.chkFrames,   &f.sldFramesQuality};
  // One pass pushes every model value, size and state set so far, including the form's size.
  for (auto& binding : bindings_) binding->Refresh();
}

// Centred on the primary screen by the current outer size before it is shown.
void MainWindowView::Show(int showCommand) {
  RECT r;
  GetWindowRect(window_, &r);
  const int width = r.right - r.left, height = r.bottom - r.top;
  SetWindowPos(window_, nullptr, (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
               (GetSystemMetrics(SM_CYSCREEN) - height) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  ShowWindow(window_, showCommand);
  UpdateWindow(window_);
}

void MainWindowView::RaiseLostFocusLater(HWND field) { PostMessageA(window_, WM_RAISE_LOSTFOCUS, reinterpret_cast<WPARAM>(field), 0); }

// Finds the focused control's place; if none is found, forward starts from the last entry and so
// wraps to the first, backwards starts from 0 and wraps to the last.
bool MainWindowView::MoveFocus(bool backwards) {
  HWND focused = GetFocus();
  // The focus may sit in the edit inside a combo box, whose parent is the bound window.
  if (focused && !byWindow_.count(focused)) focused = GetParent(focused);  // the edit inside a combo box
  const int n = static_cast<int>(focusOrder_.size());
  int at = backwards ? 0 : n - 1;
  for (int i = 0; i < n; ++i)
    if (WindowOf(*focusOrder_[static_cast<std::size_t>(i)]) == focused) at = i;
  for (int step = 1; step <= n; ++step) {
    // The double modulo keeps negative positions in range: at 0, one step back with 32 entries
    // gives (-1 % 32 + 32) % 32 = 31.
    const Control* control = focusOrder_[static_cast<std::size_t>(((at + (backwards ? -step : step)) % n + n) % n)];
    const HWND next = WindowOf(*control);
    // IsWindowVisible is false for controls on hidden pages, so Tab stays on the shown page.
    if (!next || !IsWindowVisible(next) || !IsWindowEnabled(next)) continue;
    SetFocus(next);
    if (dynamic_cast<const TextBox*>(control)) SendMessageA(next, EM_SETSEL, 0, -1);
    return true;
  }
  // Returning false lets the Tab key go through normal dispatch when no control can take the
  // focus.
  return false;
}

bool MainWindowView::PreTranslate(const MSG& msg) {
  // Messages for other top-level windows, such as dialogs, are left alone.
  if (!window_ || (msg.hwnd != window_ && !IsChild(window_, msg.hwnd))) return false;
  if (msg.message == WM_KEYDOWN && msg.wParam == VK_TAB && !(GetKeyState(VK_CONTROL) & 0x8000))
    return MoveFocus((GetKeyState(VK_SHIFT) & 0x8000) != 0);
  if (msg.message == WM_SYSCHAR) {
    // Alt plus a letter is matched against each tab's access key; a match focuses the strip and
    // selects that page, 1-based.
    const char key = static_cast<char>(std::tolower(static_cast<int>(msg.wParam)));
    const auto& tabs = form_.tabMain.Tabs();
    for (std::size_t i = 0; i < tabs.size(); ++i) {
      if (AccessKey(tabs[i].Caption) != key) continue;
      SetFocus(WindowOf(form_.tabMain));
      form_.tabMain.Select(static_cast<int>(i) + 1);
      return true;
    }
  }
  return false;
}

void MainWindowView::ShowTabToolTip(NMTTDISPINFOA& info) {
  // idFrom is the tab's index; the text points into the model's string, which outlives the
  // tooltip.
  const auto index = static_cast<std::size_t>(info.hdr.idFrom);
  if (index < form_.tabMain.Tabs().size())
    info.lpszText = const_cast<char*>(form_.tabMain.Tabs()[index].ToolTip.c_str());
}

LRESULT MainWindowView::OnCommand(WPARAM wParam, LPARAM lParam) {
  // lParam 0 means a menu or accelerator; only the menu (HIWORD 0) is acted on.
  if (lParam == 0) {
    if (HIWORD(wParam) == 0 && LOWORD(wParam) == MenuExit) form_.mnuExit.RaiseClick();
    if (HIWORD(wParam) == 0 && LOWORD(wParam) == MenuLang) form_.mnuLang.RaiseClick();
    return 0;
  }
  // Control notifications are routed by HWND to the binding's command with the notification code.
  const auto found = byWindow_.find(reinterpret_cast<HWND>(lParam));
  if (found != byWindow_.end() && found->second->command) found->second->command(HIWORD(wParam));
  return 0;
}

LRESULT MainWindowView::OnNotify(NMHDR& header) {
  const HWND tab = WindowOf(form_.tabMain);
  if (header.hwndFrom == tab && header.code == TCN_SELCHANGE) {
    // The strip's 0-based selection becomes the model's 1-based page.
    form_.tabMain.Select(static_cast<int>(SendMessageA(tab, TCM_GETCURSEL, 0, 0)) + 1);
    return 0;
  }
  if (header.code == TTN_GETDISPINFOA && header.hwndFrom == reinterpret_cast<HWND>(SendMessageA(tab, TCM_GETTOOLTIPS, 0, 0))) {
    ShowTabToolTip(reinterpret_cast<NMTTDISPINFOA&>(header));
    return 0;
  }
  if (header.code == UDN_DELTAPOS) {
    const auto found = byWindow_.find(header.hwndFrom);
    if (found == byWindow_.end()) return 0;
    const auto& change = reinterpret_cast<const NMUPDOWN&>(header);
    static_cast<UpDown&>(found->second->control).Spin(change.iDelta > 0 ? +1 : -1);
    // Returning TRUE keeps the up-down from changing its own position; only the sign of the delta
    // is used.
    return TRUE;  // the model has written the buddy; the control keeps nothing
  }
  return 0;
}

LRESULT MainWindowView::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      return OnCommand(wParam, lParam);
    case WM_NOTIFY:
      return OnNotify(*reinterpret_cast<NMHDR*>(lParam));
    case WM_HSCROLL:
      // Only the quality slider sends scroll messages; its position becomes the model value.
      if (reinterpret_cast<HWND>(lParam) == WindowOf(form_.sldFramesQuality))
        form_.sldFramesQuality.SetValue(static_cast<int>(SendMessageA(reinterpret_cast<HWND>(lParam), TBM_GETPOS, 0, 0)));
      return 0;
    case WM_TIMER:
      // The timer may fire before the credits page has set Tick.
      if (wParam == TimerId && form_.tmrMain.Tick) form_.tmrMain.Tick();
      return 0;
    case WM_RAISE_LOSTFOCUS: {
      const HWND field = reinterpret_cast<HWND>(wParam);
      const HWND now = GetFocus();
      // Only a move to another control of this window counts, not a message
      // box or another program taking the focus.
      if (!now || now == field || IsChild(field, now) || !IsChild(window_, now)) return 0;
      const auto found = byWindow_.find(field);
      if (found != byWindow_.end()) found->second->control.RaiseLostFocus();
      return 0;
    }
    // Ignored while the view itself sets the size. Minimizing records only the flag, keeping the
    // last size; otherwise the outer size becomes twips under applyingSize_, so the form's show
    // does not resize back, and then the form lays out.
    case WM_SIZE: {
      if (applyingSize_) break;
      form_.Me.Minimized = wParam == SIZE_MINIMIZED;
      if (form_.Me.Minimized) break;
      RECT r;
      GetWindowRect(window_, &r);
      applyingSize_ = true;
      form_.Me.SetBounds({form_.Me.Bounds().Left, form_.Me.Bounds().Top,
                          static_cast<float>(r.right - r.left) * form_.Me.TwipsPerPixelX,
                          static_cast<float>(r.bottom - r.top) * form_.Me.TwipsPerPixelY});
      applyingSize_ = false;
      form_.Form_Resize();
      return 0;
    }
    // DefWindowProc is not called, so closing depends on frmMain::Unload; the window is destroyed
    // only through CloseWindow.
    case WM_CLOSE:
      form_.Unload();
      return 0;
    case WM_DESTROY:
      // PostQuitMessage makes GetMessageA return 0, ending the loop in WinMain.
      KillTimer(window_, TimerId);
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcA(window_, message, wParam, lParam);
}

LRESULT CALLBACK MainWindowView::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // The view pointer arrives with WM_NCCREATE; messages before it go to DefWindowProc. window_ is
  // set here so messages during creation already find it.
  if (message == WM_NCCREATE) {
    auto* view = static_cast<MainWindowView*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
    view->window_ = window;
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(view));
  }
  auto* view = reinterpret_cast<MainWindowView*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  return view ? view->HandleMessage(message, wParam, lParam) : DefWindowProcA(window, message, wParam, lParam);
}

void MainWindowView::PaintPage(HWND page, HDC dc) const {
  // Only the third page has drawing; the offsets in Lines are twips from the Refresh frame's
  // top-left.
  if (page != WindowOf(form_.frmTab[2])) return;
  // Line1 to Line3 of the "Refresh" frame join the three delays.
  static constexpr float Lines[][4] = {{1700, 1100, 2500, 600}, {4300, 1100, 3650, 600}, {2500, 1350, 3600, 1350}};
  const TwipsRect frame = form_.frmAggiornamento.Bounds();
  const float tx = form_.Me.TwipsPerPixelX, ty = form_.Me.TwipsPerPixelY;
  AutoDeleteObject pen(CreatePen(PS_SOLID, 2, GetSysColor(COLOR_WINDOWTEXT)));
  // Declared after the pen, so the old pen is selected back before the pen is deleted.
  ScopedSelectObject select(dc, pen.Get());
  for (const auto& line : Lines) {
    MoveToEx(dc, Pixels(frame.Left + line[0], tx), Pixels(frame.Top + line[1], ty), nullptr);
    LineTo(dc, Pixels(frame.Left + line[2], tx), Pixels(frame.Top + line[3], ty));
  }
}

// A page passes its controls' notifications on to the main window.
LRESULT CALLBACK MainWindowView::PageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Child notifications go to their immediate parent, the page, so they are sent on to the root
  // window's procedure.
  const HWND root = GetAncestor(window, GA_ROOT);
  if (message == WM_COMMAND || message == WM_NOTIFY || message == WM_HSCROLL)
    return SendMessageA(root, message, wParam, lParam);
  if (message == WM_PAINT) {
    PAINTSTRUCT paint;
    const HDC dc = BeginPaint(window, &paint);
    // The view is found through the root window's user data, set in WM_NCCREATE.
    if (const auto* view = reinterpret_cast<const MainWindowView*>(GetWindowLongPtrA(root, GWLP_USERDATA)))
      view->PaintPage(window, dc);
    EndPaint(window, &paint);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

// A picture box paints through its model control's Paint handler.
LRESULT CALLBACK MainWindowView::PictureProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // BeginPaint and EndPaint always run, so the update region is validated even when no handler is
  // set.
  if (message != WM_PAINT) return DefWindowProcA(window, message, wParam, lParam);
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(window, &paint);
  const auto* picture = reinterpret_cast<const PictureBox*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (picture && picture->Paint) picture->Paint(reinterpret_cast<std::uintptr_t>(dc));
  EndPaint(window, &paint);
  return 0;
}

// The typing filter of a text box: its KeyPress handler sees every typed
// character first and may drop it.
LRESULT CALLBACK MainWindowView::FieldProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                           DWORD_PTR data) {
  // Only the low byte of the character is seen; FilterKey returns 0 to drop it or a character to
  // pass on in its place.
  if (message == WM_CHAR) {
    auto& field = *reinterpret_cast<TextBox*>(data);
    const std::int16_t kept = field.FilterKey(static_cast<std::int16_t>(wParam & 0xFF));
    if (kept == 0) return 0;
    wParam = static_cast<WPARAM>(kept);
  }
  return DefSubclassProc(window, message, wParam, lParam);
}
