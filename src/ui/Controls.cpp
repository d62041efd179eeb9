/*
 * Gives the state-holding behaviour of the window's control model. Each setter compares the new
 * value with the held one and returns at once when they are equal. Otherwise it stores the value,
 * asks the bound view to redraw through Refresh, and then raises the control's event, so a handler
 * always sees the new value already shown. Range checks refuse bad values with false and leave the
 * state as it was.
 */
#include "ui/Controls.h"

#include <algorithm>
#include <string>

#include "common/NumberText.h"

void Control::SetEnabled(bool enabled) {
  // An equal value skips both the redraw and the event.
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Refresh();
}

void Control::SetVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  Refresh();
}

void Control::SetBounds(const TwipsRect& bounds) {
  if (bounds_ == bounds) return;
  bounds_ = bounds;
  Refresh();
}

void Control::SetFocus() {
  // Without a bound view, focus requests do nothing.
  if (binding_) binding_->Focus();
}

void Control::RaiseLostFocus() {
  if (LostFocus) LostFocus();
}

void Control::Refresh() {
  if (binding_) binding_->Refresh();
}

void CaptionControl::SetCaption(std::string caption) {
  if (caption_ == caption) return;
  caption_ = std::move(caption);
  Refresh();
}

void Button::RaiseClick() {
  // Click fires only when a handler is set and the button is enabled.
  if (Enabled() && Click) Click();
}

void TextBox::SetText(std::string text) {
  if (text_ == text) return;
  text_ = std::move(text);
  Refresh();
  // Change follows the redraw; a handler that calls SetText again runs the whole setter again.
  if (Change) Change();
}

std::int16_t TextBox::FilterKey(std::int16_t keyAscii) {
  // The handler may set keyAscii to 0 to drop the key, and the result tells the view what to
  // insert.
  if (KeyPress) KeyPress(keyAscii);
  return keyAscii;
}

bool CheckBox::SetValue(std::int32_t value) {
  if (value < vbUnchecked || value > vbGrayed) return false;
  if (value_ == value) return true;
  // Storing in 16 bits is safe because the range check above allows only 0 to 2.
  value_ = static_cast<std::int16_t>(value);
  Refresh();
  if (Click) Click();
  return true;
}

void CheckBox::UserClick() { SetValue(value_ == vbUnchecked ? vbChecked : vbUnchecked); }

void OptionButton::SetValue(bool value) {
  if (value_ == value) return;
  value_ = value;
  Refresh();
  // Clearing a button raises nothing and selects no other button.
  if (!value) return;
  for (auto& other : array_.buttons_) {
    if (other.get() != this && other->value_) {
      // The other buttons are cleared directly, so each gets a redraw but raises no event of its
      // own.
      other->value_ = false;
      other->Refresh();
    }
  }
  if (array_.Click) array_.Click(index_);
}

OptionArray::OptionArray(Control* container, const std::vector<std::string>& captions) {
  for (const auto& caption : captions)
    buttons_.push_back(std::make_unique<OptionButton>(container, caption, *this, static_cast<int>(buttons_.size())));
}

void ComboBox::Clear() {
  items_.clear();
  // Clearing resets the selection without raising Click.
  listIndex_ = -1;
  Refresh();
}

void ComboBox::AddItem(std::string item) {
  items_.push_back(std::move(item));
  Refresh();
}

bool ComboBox::SetListIndex(std::int32_t index) {
  if (index < -1 || index >= static_cast<std::int32_t>(items_.size())) return false;
  if (listIndex_ == index) return true;
  listIndex_ = index;
  Refresh();
  if (Click) Click();
  return true;
}

// No redraw and no Click; only the index is dropped.
void ComboBox::UserEditedText() { listIndex_ = -1; }

bool Slider::SetValue(std::int32_t value) {
  if (value < min_ || value > max_) return false;
  if (value_ == value) return true;
  value_ = value;
  Refresh();
  if (Change) Change();
  return true;
}

void UpDown::Spin(int direction) {
  if (const auto typed = NumberText::ToInteger(buddy_.Text())) value_ = *typed;
  // The step is summed in 64 bits, so a large value plus the increment cannot overflow before the
  // clamp. For example, "115" with an increment of 10 and a Max of 120 gives 125, clamped to 120.
  const std::int64_t next = static_cast<std::int64_t>(value_) + static_cast<std::int64_t>(direction) * increment_;
  value_ = static_cast<std::int32_t>(std::clamp<std::int64_t>(next, min_, max_));
  // Writing the buddy raises its Change.
  buddy_.SetText(std::to_string(value_));
}

void Timer::SetInterval(int milliseconds) {
  if (interval_ == milliseconds) return;
  interval_ = milliseconds;
  Refresh();
}

bool TabStrip::Select(int index) {
  // Valid indices run from 1 to the tab count; 0 is refused.
  if (index < 1 || index > static_cast<int>(tabs_.size())) return false;
  selected_ = index;
  Refresh();
  if (Click) Click();
  return true;
}
