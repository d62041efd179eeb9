#pragma once
// The profile-string service on a POSIX system, on real files: the file's
// Windows path maps as PosixFileSystem maps it. It keeps the Windows
// service's habits the settings rely on: CR LF lines, new sections at the
// end, new keys at the end of their section, values replaced in place,
// blanks around keys and values dropped, values cut to 254 characters.
#include "platform/ProfileStrings.h"

class PosixProfileStrings final : public ProfileStrings {
 public:
  std::string Get(const std::string& section, const std::string& key, const std::string& defaultValue,
                  const std::string& file) override;
  void Write(const std::string& section, const std::string& key, const std::string& value,
             const std::string& file) override;
};
