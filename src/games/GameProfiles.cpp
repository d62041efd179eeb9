/*
 * Builds the single table of game profiles, pairing each list name with its executable name and
 * with the installation test and display-info reader from that game's namespace.
 */
#include "games/GameProfiles.h"

#include "games/GestGPL.h"
#include "games/GestN2002.h"
#include "games/GestN2003.h"
#include "games/GestNascar.h"

// A function-local static, so the array is built once, on the first call, and later calls return a
// reference to that same array.
const std::array<GameProfile, 4>& GameProfiles() {
  static const std::array<GameProfile, 4> profiles{{
      {"Grand Prix Legends", GestGPL::Executable, GestGPL::IsInstalled, GestGPL::ReadDisplayInfo},
      {"Nascar 4", GestNascar::Executable, GestNascar::IsInstalled, GestNascar::ReadDisplayInfo},
      {"Nascar 2002 Season", GestN2002::Executable, GestN2002::IsInstalled, GestN2002::ReadDisplayInfo},
      {"Nascar 2003 Season", GestN2003::Executable, GestN2003::IsInstalled, GestN2003::ReadDisplayInfo},
  }};
  return profiles;
}
