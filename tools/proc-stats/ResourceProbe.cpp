// ResourceProbe.dll: proc-stats loads it into the process it measures. On
// load it counts that process's resources from the inside, writes one line
// to the file named by its own path plus ".txt", and declines to stay
// loaded. Counting from the inside works where Wine's GetGuiResources,
// GetProcessHandleCount and private-memory counters answer 0:
// - GDI objects: GetGuiResources, or when that answers 0, every GDI table
//   slot whose index alone GetObjectType accepts (Wine matches a handle
//   without its generation bits);
// - user objects: GetGuiResources, or the process's top-level and child
//   windows;
// - kernel handles: handle values that GetHandleInformation accepts;
// - private memory: committed private pages, by VirtualQuery.
#include <windows.h>

#include <cstdio>

namespace {

unsigned CountGdiObjects() {
  if (const DWORD n = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS)) return n;
  unsigned n = 0;
  for (ULONG_PTR index = 1; index < 0x10000; ++index) n += GetObjectType(reinterpret_cast<HGDIOBJ>(index)) ? 1 : 0;
  return n;
}

BOOL CALLBACK CountChild(HWND, LPARAM count) {
  ++*reinterpret_cast<unsigned*>(count);
  return TRUE;
}

BOOL CALLBACK CountOwnWindow(HWND window, LPARAM count) {
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == GetCurrentProcessId()) {
    ++*reinterpret_cast<unsigned*>(count);
    EnumChildWindows(window, CountChild, count);
  }
  return TRUE;
}

unsigned CountUserObjects() {
  if (const DWORD n = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS)) return n;
  unsigned n = 0;
  EnumWindows(CountOwnWindow, reinterpret_cast<LPARAM>(&n));
  return n;
}

unsigned CountKernelHandles() {
  unsigned n = 0;
  DWORD flags = 0;
  for (ULONG_PTR value = 4; value < 0x10000; value += 4)
    n += GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags) ? 1 : 0;
  return n;
}

unsigned long long PrivateBytes() {
  unsigned long long bytes = 0;
  MEMORY_BASIC_INFORMATION region{};
  for (auto* at = static_cast<char*>(nullptr); VirtualQuery(at, &region, sizeof region) == sizeof region;
       at = static_cast<char*>(region.BaseAddress) + region.RegionSize) {
    if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) bytes += region.RegionSize;
    if (static_cast<char*>(region.BaseAddress) + region.RegionSize < at) break;  // wrapped around
  }
  return bytes;
}

void Report(HMODULE self) {
  char line[128];
  const int length = std::snprintf(line, sizeof line, "gdi=%u user=%u handles=%u private=%llu\n", CountGdiObjects(),
                                   CountUserObjects(), CountKernelHandles(), PrivateBytes());
  char path[MAX_PATH + 4];
  const DWORD size = GetModuleFileNameA(self, path, MAX_PATH);
  lstrcpyA(path + size, ".txt");
  const HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  DWORD written = 0;
  WriteFile(file, line, static_cast<DWORD>(length), &written, nullptr);
  CloseHandle(file);
}

}  // namespace

BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID) {
  if (reason != DLL_PROCESS_ATTACH) return TRUE;
  Report(self);
  return FALSE;  // measured: unload again
}
