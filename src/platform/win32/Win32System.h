#pragma once
#include "platform/System.h"

class Win32System final : public System {
 public:
  std::uint32_t PlatformId() override;
  std::int32_t GetSystemMetrics(int index) override;
  void RestoreProgramFolder() override;
};
