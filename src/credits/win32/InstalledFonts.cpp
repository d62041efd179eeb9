/*
 * Asks the system whether a font family of a given name exists, by enumerating matching families.
 */
#include "credits/win32/InstalledFonts.h"

#include <windows.h>

#include <string>

#include "platform/win32/ScopedWin.h"

namespace {

int CALLBACK Found(const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  // A return of 0 ends the enumeration after the first family found.
  return 0;  // one match is enough
}

}  // namespace

bool IsFontInstalled(std::string_view face) {
  // LF_FACESIZE counts the terminator, so a name needs at least one byte less.
  if (face.empty() || face.size() >= LF_FACESIZE) return false;
  const ScopedGetDC screen = ScopedGetDC::Client(nullptr);
  LOGFONTA wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  // wanted was zero-initialised, so the copied name stays terminated.
  face.copy(wanted.lfFaceName, face.size());
  bool found = false;
  EnumFontFamiliesExA(screen.Get(), &wanted, Found, reinterpret_cast<LPARAM>(&found), 0);
  return found;
}
