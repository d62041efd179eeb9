// Any bytes as a game's configuration file, any section and key: the line
// scanner must neither fault nor return a value it could not have taken
// from a key line.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <string>

#include "games/FileINI.h"
#include "support/MemoryFileSystem.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const std::string section = input.ConsumeRandomLengthString(64);
  const std::string key = input.ConsumeRandomLengthString(64);
  const std::string file = "C:\\Game\\core.ini";
  MemoryFileSystem files;
  files.AddFile(file, input.ConsumeRemainingBytesAsString());

  // A default no value can equal: values never hold a blank or a tab.
  const std::string none = "Non Trovato";
  const std::string value = ReadIniValue(files, file, section, key, none);
  if (value != none && value.find_first_of(" \t\r") != std::string::npos) std::abort();
  return 0;
}
