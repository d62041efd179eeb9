#pragma once
#include "platform/ProfileStrings.h"

class Win32ProfileStrings final : public ProfileStrings {
 public:
  std::string Get(const std::string& section, const std::string& key, const std::string& defaultValue,
                  const std::string& file) override;
  void Write(const std::string& section, const std::string& key, const std::string& value,
             const std::string& file) override;
};
