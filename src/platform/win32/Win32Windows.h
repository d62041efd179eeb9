/*
 * Declares the Win32 implementation of the window query interface; every method is an override,
 * and the class is final.
 */
#pragma once
#include "platform/Windows.h"

class Win32Windows final : public Windows {
 public:
  WindowRef TopWindow() override;
  WindowRef NextWindow(WindowRef window) override;
  std::uint32_t WindowProcessId(WindowRef window) override;
  WindowRef ForegroundWindow() override;
  std::optional<int> ShowCommand(WindowRef window) override;
  void SetTopmost(WindowRef window) override;
  WindowRect GetWindowRect(WindowRef window) override;
  bool IsWindow(WindowRef window) override;
};
