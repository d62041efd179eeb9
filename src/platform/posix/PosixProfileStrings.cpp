#include "platform/posix/PosixProfileStrings.h"

#include <strings.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

#include "platform/posix/PosixFileSystem.h"

namespace {

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

// The section a "[name]" line opens.
std::optional<std::string_view> SectionOf(std::string_view line) {
  line = Trim(line);
  if (line.size() < 2 || line.front() != '[') return std::nullopt;
  const auto close = line.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return Trim(line.substr(1, close - 1));
}

struct KeyLine {
  std::string_view key, value;
};
std::optional<KeyLine> KeyOf(std::string_view line) {
  const auto equal = line.find('=');
  if (equal == std::string_view::npos) return std::nullopt;
  return KeyLine{Trim(line.substr(0, equal)), Trim(line.substr(equal + 1))};
}

std::vector<std::string> ReadLines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(PosixFileSystem::Resolve(path), std::ios::binary);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Where a key stands: the section's header line and the key's own line.
struct Place {
  std::optional<std::size_t> section, key, lastInSection;
};
Place Find(const std::vector<std::string>& lines, std::string_view section, std::string_view key) {
  Place place;
  bool inside = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (const auto name = SectionOf(lines[i])) {
      if (place.section && inside) break;
      inside = SameName(*name, section);
      if (inside) place.section = place.lastInSection = i;
      continue;
    }
    if (!inside) continue;
    if (!Trim(lines[i]).empty()) place.lastInSection = i;
    if (const auto entry = KeyOf(lines[i]); entry && !place.key && SameName(entry->key, key)) place.key = i;
  }
  return place;
}

}  // namespace

std::string PosixProfileStrings::Get(const std::string& section, const std::string& key,
                                     const std::string& defaultValue, const std::string& file) {
  const std::vector<std::string> lines = ReadLines(file);
  const Place place = Find(lines, section, key);
  std::string value = place.key ? std::string(KeyOf(lines[*place.key])->value) : defaultValue;
  if (value.size() > BufferSize - 1) value.resize(BufferSize - 1);
  return value;
}

void PosixProfileStrings::Write(const std::string& section, const std::string& key, const std::string& value,
                                const std::string& file) {
  std::vector<std::string> lines = ReadLines(file);
  const Place place = Find(lines, section, key);
  const std::string entry = std::string(Trim(key)) + "=" + std::string(Trim(value));
  if (place.key) {
    lines[*place.key] = std::string(KeyOf(lines[*place.key])->key) + "=" + std::string(Trim(value));
  } else if (place.section) {
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(*place.lastInSection + 1), entry);
  } else {
    lines.push_back("[" + section + "]");
    lines.push_back(entry);
  }
  std::ofstream out(PosixFileSystem::Resolve(file), std::ios::binary | std::ios::trunc);
  for (const auto& line : lines) out << line << "\r\n";
}
