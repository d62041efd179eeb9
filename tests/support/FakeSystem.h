/*
 * A System that answers from public fields: the platform id, and metrics looked up by index. Only
 * RestoreProgramFolder is logged.
 */
#pragma once
#include <map>

#include "platform/System.h"
#include "support/CallLog.h"

class FakeSystem final : public System {
 public:
  explicit FakeSystem(CallLog* log = nullptr) : log_(log) {}

  std::uint32_t platformId = PlatformWin32Nt;
  std::map<int, std::int32_t> metrics{{CySize, 18}, {CyFrame, 4}, {CxFrame, 4}};

  std::uint32_t PlatformId() override { return platformId; }
  /* The map's operator[] inserts a zero entry for any index the test did not set, so an unknown
     metric reads as 0. */
  std::int32_t GetSystemMetrics(int index) override { return metrics[index]; }
  void RestoreProgramFolder() override {
    if (log_) log_->Add("RestoreProgramFolder");
  }

 private:
  CallLog* log_;
};
