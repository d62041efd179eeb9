/*
 * Reads one key's value from an INI-style file, without regard to case. Lines end at CR, and the
 * scan moves from searching for the section header, to inside the section, to finished. It
 * finishes at the key, or at the next line holding both brackets. An unreadable file, a missing
 * section or a missing key gives the default.
 */
#include "games/FileINI.h"

#include <algorithm>
#include <string_view>

#include "platform/FileSystem.h"

namespace {

// ASCII-only case folding: the games write their names in plain ASCII.
char Fold(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// An empty `what` matches at 0; one longer than `text` never matches.
std::size_t FindNoCase(std::string_view text, std::string_view what) {
  if (what.size() > text.size()) return std::string_view::npos;
  const auto it = std::search(text.begin(), text.end(), what.begin(), what.end(),
                              [](char a, char b) { return Fold(a) == Fold(b); });
  return it == text.end() && !what.empty() ? std::string_view::npos
                                           : static_cast<std::size_t>(it - text.begin());
}

bool Contains(std::string_view text, std::string_view what) {
  return FindNoCase(text, what) != std::string_view::npos;
}

// Only blanks are trimmed at the ends; the value then stops at its first blank or tab, so "Width=
// 800 x" gives "800".
std::string ValueAfter(std::string_view line, std::size_t keyEnd) {
  std::string_view value = line.substr(keyEnd);
  while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
  while (!value.empty() && value.back() == ' ') value.remove_suffix(1);
  value = value.substr(0, value.find(' '));
  value = value.substr(0, value.find('\t'));
  return std::string(value);
}

enum class ScanState { Searching, InSection, Finished };

}  // namespace

std::string ReadIniValue(FileSystem& files, const std::string& file, const std::string& section,
                         const std::string& key, const std::string& defaultValue) {
  const auto content = files.ReadAll(file);
  if (!content) return defaultValue;

  const std::string header = "[" + section + "]";
  const std::string keyLine = key + "=";
  std::string result = defaultValue;
  ScanState state = ScanState::Searching;

  std::string_view rest = *content;
  // An empty file gives the default without scanning.
  bool lineRemains = !rest.empty();
  while (state != ScanState::Finished && lineRemains) {
    // A line ends at CR; an LF right after that CR belongs to the line end.
    const std::size_t cr = rest.find('\r');
    const std::string_view line = rest.substr(0, cr);
    if (cr == std::string_view::npos) {
      lineRemains = false;
    } else {
      rest.remove_prefix(cr + 1);
      if (!rest.empty() && rest.front() == '\n') rest.remove_prefix(1);
      lineRemains = !rest.empty();
    }

    // The header is tested first, so a line holding it sets the section even while inside one.
    if (Contains(line, header)) {
      state = ScanState::InSection;
    } else if (state == ScanState::Searching) {
      continue;
    } else if (Contains(line, "[") && Contains(line, "]")) {
      state = ScanState::Finished;
    } else if (const std::size_t at = FindNoCase(line, keyLine); at != std::string_view::npos) {
      result = ValueAfter(line, at + keyLine.size());
      state = ScanState::Finished;
    }
  }
  return result;
}
