#pragma once
// The profile-string (INI file) service, as GetPrivateProfileStringA and
// WritePrivateProfileStringA offer it. Texts are in the 8-bit code page;
// section and key names match without regard to case; `file` is a full path.
#include <string>

class ProfileStrings {
 public:
  // Values come back through a buffer of this many characters, so a longer
  // value is cut to one less.
  static constexpr int BufferSize = 255;

  virtual ~ProfileStrings() = default;
  // The key's value, or `defaultValue` when the file, the section or the key
  // is missing. "key=" reads as the empty text.
  virtual std::string Get(const std::string& section, const std::string& key, const std::string& defaultValue,
                          const std::string& file) = 0;
  // Creates the file, the section and the key as needed (new sections go at
  // the end, new keys at the end of their section) and otherwise replaces the
  // value where it stands. A failure is quiet.
  virtual void Write(const std::string& section, const std::string& key, const std::string& value,
                     const std::string& file) = 0;
};
