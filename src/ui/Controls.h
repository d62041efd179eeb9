#pragma once
// The control model of the main window: what each control holds and the
// events it raises, with the rules the handlers rely on. A change the program
// makes raises the same event as a change by the user; a write that leaves a
// value as it was raises none. The Win32 view binds every control to a real
// window: it forwards the user's changes into the model and shows every
// change of the model (ControlBinding).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/WindowRef.h"

// Geometry in twips, relative to the container (or the form's client area).
struct TwipsRect {
  float Left = 0, Top = 0, Width = 0, Height = 0;
  bool operator==(const TwipsRect&) const = default;
};

// The view side of one control.
class ControlBinding {
 public:
  virtual ~ControlBinding() = default;
  // The model changed: show its current state.
  virtual void Refresh() = 0;
  virtual void Focus() = 0;
};

class Control {
 public:
  explicit Control(Control* container = nullptr) : container_(container) {}
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  Control* Container() const { return container_; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  const TwipsRect& Bounds() const { return bounds_; }
  void SetBounds(const TwipsRect& bounds);

  // Free text the handlers keep with the control.
  std::string Tag;
  std::string ToolTipText;

  std::function<void()> LostFocus;
  void SetFocus();
  void RaiseLostFocus();

  void Bind(ControlBinding* binding) { binding_ = binding; }

 protected:
  void Refresh();

 private:
  Control* container_;
  bool enabled_ = true;
  bool visible_ = true;
  TwipsRect bounds_;
  ControlBinding* binding_ = nullptr;
};

// A control with a fixed caption: label, button, frame, menu item.
class CaptionControl : public Control {
 public:
  CaptionControl(Control* container, std::string caption) : Control(container), caption_(std::move(caption)) {}
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);

 private:
  std::string caption_;
};

using Label = CaptionControl;
using Frame = CaptionControl;

class Button : public CaptionControl {
 public:
  using CaptionControl::CaptionControl;
  std::function<void()> Click;
  // A click by the user; a disabled button takes none.
  void RaiseClick();
};

using MenuItem = Button;

class TextBox : public Control {
 public:
  using Control::Control;
  const std::string& Text() const { return text_; }
  // Raises Change when the text differs from the one held.
  void SetText(std::string text);

  int MaxLength = 0;  // 0: no limit

  std::function<void()> Change;
  // The typed character's code; the handler sets it to 0 to drop it.
  std::function<void(std::int16_t& keyAscii)> KeyPress;
  // Runs KeyPress for a typed character and answers what stays of it.
  std::int16_t FilterKey(std::int16_t keyAscii);

 private:
  std::string text_;
};

// Check box values.
constexpr std::int16_t vbUnchecked = 0;
constexpr std::int16_t vbChecked = 1;
constexpr std::int16_t vbGrayed = 2;

class CheckBox : public CaptionControl {
 public:
  using CaptionControl::CaptionControl;
  std::int16_t Value() const { return value_; }
  // Refuses anything but 0, 1 and 2; raises Click when the value changes.
  bool SetValue(std::int32_t value);
  // The user's click: a checked or greyed box becomes unchecked, an
  // unchecked one checked.
  void UserClick();
  std::function<void()> Click;

 private:
  std::int16_t value_ = vbUnchecked;
};

class OptionArray;

// One button of an option array; selecting it clears the others.
class OptionButton : public CaptionControl {
 public:
  OptionButton(Control* container, std::string caption, OptionArray& array, int index)
      : CaptionControl(container, std::move(caption)), array_(array), index_(index) {}
  bool Value() const { return value_; }
  // Selecting clears the other buttons and raises the array's Click once.
  void SetValue(bool value);
  int Index() const { return index_; }

 private:
  friend class OptionArray;
  OptionArray& array_;
  int index_;
  bool value_ = false;
};

// A control array of option buttons sharing one Click handler.
class OptionArray {
 public:
  OptionArray(Control* container, const std::vector<std::string>& captions);
  OptionButton& operator[](int index) { return *buttons_.at(static_cast<std::size_t>(index)); }
  const OptionButton& operator[](int index) const { return *buttons_.at(static_cast<std::size_t>(index)); }
  int Count() const { return static_cast<int>(buttons_.size()); }
  std::function<void(int index)> Click;

 private:
  friend class OptionButton;
  std::vector<std::unique_ptr<OptionButton>> buttons_;
};

class ComboBox : public Control {
 public:
  using Control::Control;
  const std::vector<std::string>& List() const { return items_; }
  void Clear();
  void AddItem(std::string item);
  int ListIndex() const { return listIndex_; }
  // Refuses an index outside -1 .. count-1; raises Click when it changes.
  bool SetListIndex(std::int32_t index);
  // The user typed into an editable list: no item is chosen any more.
  void UserEditedText();
  std::function<void()> Click;

 private:
  std::vector<std::string> items_;
  int listIndex_ = -1;
};

class Slider : public Control {
 public:
  Slider(Control* container, int min, int max) : Control(container), min_(min), max_(max), value_(min) {}
  int Min() const { return min_; }
  int Max() const { return max_; }
  int Value() const { return value_; }
  // Refuses a value outside Min .. Max; raises Change when it changes.
  bool SetValue(std::int32_t value);
  std::function<void()> Change;

 private:
  int min_, max_, value_;
};

// An up-down spinner: its arrows write a value into its buddy's text.
class UpDown : public Control {
 public:
  UpDown(Control* container, TextBox& buddy, std::int32_t min, std::int32_t max, std::int32_t increment)
      : Control(container), buddy_(buddy), min_(min), max_(max), increment_(increment) {}
  TextBox& Buddy() const { return buddy_; }
  std::int32_t Min() const { return min_; }
  std::int32_t Max() const { return max_; }
  std::int32_t Increment() const { return increment_; }
  // One arrow click, +1 up, -1 down: from the buddy's value (the spinner's
  // own when the text is no number), one step, kept within Min .. Max.
  void Spin(int direction);

 private:
  TextBox& buddy_;
  std::int32_t min_, max_, increment_;
  std::int32_t value_ = min_;
};

// A drawing surface; the view raises Paint with the device context to draw
// on (as a number, so that the model stays portable).
class PictureBox : public Control {
 public:
  using Control::Control;
  // The real window, once the view has made it (0 in the native build).
  WindowRef Handle = 0;
  std::function<void(std::uintptr_t dc)> Paint;
  // Asks for a repaint.
  void Invalidate() { Refresh(); }
};

class Timer : public Control {
 public:
  using Control::Control;
  int Interval() const { return interval_; }
  void SetInterval(int milliseconds);
  std::function<void()> Tick;

 private:
  int interval_ = 0;
};

class TabStrip : public Control {
 public:
  struct Tab {
    std::string Caption;
    std::string ToolTip;
  };
  TabStrip(Control* container, std::vector<Tab> tabs) : Control(container), tabs_(std::move(tabs)) {}
  const std::vector<Tab>& Tabs() const { return tabs_; }
  // 1-based; the first tab is selected when the strip is made.
  int SelectedIndex() const { return selected_; }
  // Raises Click, also when the tab was already selected.
  bool Select(int index);
  std::function<void()> Click;

  // Where the page area starts inside the strip, in twips; the view measures
  // it once the real strip exists.
  float PageOffsetX = 0, PageOffsetY = 0;
  float ClientLeft() const { return Bounds().Left + PageOffsetX; }
  float ClientTop() const { return Bounds().Top + PageOffsetY; }

 private:
  std::vector<Tab> tabs_;
  int selected_ = 1;
};
