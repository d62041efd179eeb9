/*
 * Checks PresentFace. It keeps the wanted face when it is installed; otherwise it takes the first
 * installed face from that face's look-alike list, in the list's order rather than alphabetically.
 * When nothing matches, or no look-alikes are known, it keeps the wanted face for the system to
 * substitute.
 */
#include "credits/FontFallback.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The set compares exact strings, so a face counts as installed only when its name matches with
// the same case.
FontInstalled Installed(std::set<std::string> faces) {
  return [faces = std::move(faces)](std::string_view face) {
    return faces.contains(std::string(face));
  };
}

TEST(PresentFace, KeepsAnInstalledFaceElseTakesTheFirstLookAlike) {
  struct Case {
    std::string wanted;
    std::set<std::string> installed;
    std::string expected;
  };
  const Case cases[] = {
      {"Verdana", {"Verdana", "DejaVu Sans"}, "Verdana"},
      {"Verdana", {"Tahoma", "DejaVu Sans"}, "DejaVu Sans"},
      {"Verdana", {"Tahoma"}, "Tahoma"},
      {"Times New Roman", {"DejaVu Serif", "Liberation Serif", "DejaVu Sans"}, "Liberation Serif"},
      {"Times New Roman", {"DejaVu Serif", "DejaVu Sans"}, "DejaVu Serif"},
      {"Times New Roman", {"Tahoma"}, "Times New Roman"},  // nothing similar: the system substitutes
      {"MS Sans Serif", {"Tahoma"}, "MS Sans Serif"},      // no look-alikes known
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PresentFace(c.wanted, Installed(c.installed)), c.expected) << c.wanted;
  }
}

}  // namespace
