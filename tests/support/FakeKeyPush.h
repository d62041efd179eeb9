/*
 * A key-push library whose Load answers the test's `loads` flag and which logs every PushKeys
 * together with its keys.
 */
#pragma once
#include <string>

#include "platform/KeyPushLibrary.h"
#include "support/CallLog.h"

class FakeKeyPush final : public KeyPushLibrary {
 public:
  explicit FakeKeyPush(CallLog& log) : log_(log) {}
  bool loads = true;
  bool Load() override { return loads; }
  void PushKeys(const std::string& keys) override { log_.Add("PushKeys " + keys); }

 private:
  CallLog& log_;
};
