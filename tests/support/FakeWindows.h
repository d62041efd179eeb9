/*
 * A list of windows that the test fills in Z order, highest first. Every query walks `zOrder`. A
 * handle that is not in the list reads as process 0, an empty rectangle, no show command and not a
 * window. Only SetTopmost is logged.
 */
#pragma once
// Scripted top-level windows: a Z-ordered list with process ids, show
// states and rectangles, and a foreground window.
#include <string>
#include <vector>

#include "platform/Windows.h"
#include "support/CallLog.h"

class FakeWindows final : public Windows {
 public:
  struct Window {
    WindowRef handle;
    std::uint32_t processId;
    int showCmd = 1;
    WindowRect rect{};
  };

  explicit FakeWindows(CallLog* log = nullptr) : log_(log) {}

  std::vector<Window> zOrder;  // highest first
  WindowRef foreground = 0;

  WindowRef TopWindow() override { return zOrder.empty() ? 0 : zOrder.front().handle; }
  // Returns the window after the given one. The last window, or a handle not in the list, gives 0,
  // which ends an enumeration that began at TopWindow.
  WindowRef NextWindow(WindowRef window) override {
    for (std::size_t i = 0; i + 1 < zOrder.size(); ++i) {
      if (zOrder[i].handle == window) return zOrder[i + 1].handle;
    }
    return 0;
  }
  std::uint32_t WindowProcessId(WindowRef window) override {
    const Window* w = Find(window);
    return w ? w->processId : 0;
  }
  WindowRef ForegroundWindow() override { return foreground; }
  std::optional<int> ShowCommand(WindowRef window) override {
    const Window* w = Find(window);
    if (!w) return std::nullopt;
    return w->showCmd;
  }
  void SetTopmost(WindowRef window) override {
    if (log_) log_->Add("SetTopmost " + std::to_string(window));
  }
  WindowRect GetWindowRect(WindowRef window) override {
    const Window* w = Find(window);
    return w ? w->rect : WindowRect{};
  }
  bool IsWindow(WindowRef window) override { return Find(window) != nullptr; }

 private:
  // A linear search that returns the first match, so if two entries share a handle the earlier one
  // wins.
  const Window* Find(WindowRef handle) const {
    for (const Window& w : zOrder) {
      if (w.handle == handle) return &w;
    }
    return nullptr;
  }
  CallLog* log_;
};
