#include "platform/win32/Win32Video.h"

#include <cmath>
#include <cstring>

#include "platform/win32/ScopedWin.h"

namespace {

PAVIFILE AsFile(AviFileRef ref) { return reinterpret_cast<PAVIFILE>(ref); }
PAVISTREAM AsStream(AviStreamRef ref) { return reinterpret_cast<PAVISTREAM>(ref); }

// Sets the main header's microseconds per frame to the stream's rate.
// Wine's avifil32 writes a wrong value there (seconds, not microseconds),
// and players that trust the main header would play the movie at the wrong
// speed. Files already right are left untouched.
void CorrectMainHeaderRate(const std::string& name, std::uint32_t scale, std::uint32_t rate) {
  if (rate == 0) return;
  AutoCloseFile file(CreateFileA(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                 FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return;
  // RIFF "AVI " / LIST hdrl / "avih" size, then dwMicroSecPerFrame at 32.
  char head[36];
  DWORD read = 0;
  if (!ReadFile(file.Get(), head, sizeof head, &read, nullptr) || read != sizeof head) return;
  if (std::memcmp(head, "RIFF", 4) || std::memcmp(head + 8, "AVI LIST", 8) || std::memcmp(head + 20, "hdrlavih", 8)) {
    return;
  }
  const auto wanted = static_cast<DWORD>(std::lround(1e6 * scale / rate));
  DWORD current;
  std::memcpy(&current, head + 32, 4);
  if (current == wanted) return;
  DWORD written = 0;
  SetFilePointer(file.Get(), 32, nullptr, FILE_BEGIN);
  WriteFile(file.Get(), &wanted, sizeof wanted, &written, nullptr);
}

}  // namespace

void Win32Video::FileInit() { AVIFileInit(); }

void Win32Video::FileExit() { AVIFileExit(); }

std::int32_t Win32Video::FileOpen(AviFileRef& file, const std::string& name, std::uint32_t mode) {
  PAVIFILE opened = nullptr;
  const HRESULT result = AVIFileOpenA(&opened, name.c_str(), mode, nullptr);
  file = reinterpret_cast<AviFileRef>(opened);
  if (result == 0) files_[file] = {name, 0, 0};
  return result;
}

std::int32_t Win32Video::CreateStream(AviFileRef file, AviStreamRef& stream, const AviStreamHeader& header) {
  AVISTREAMINFOA info{};
  info.fccType = header.fccType;
  info.fccHandler = header.fccHandler;
  info.dwScale = header.dwScale;
  info.dwRate = header.dwRate;
  info.dwSuggestedBufferSize = header.dwSuggestedBufferSize;
  SetRect(&info.rcFrame, header.frameLeft, header.frameTop, header.frameRight, header.frameBottom);
  PAVISTREAM created = nullptr;
  const HRESULT result = AVIFileCreateStreamA(AsFile(file), &created, &info);
  stream = reinterpret_cast<AviStreamRef>(created);
  if (result == 0) {
    if (auto open = files_.find(file); open != files_.end()) open->second.scale = header.dwScale, open->second.rate = header.dwRate;
  }
  return result;
}

std::int32_t Win32Video::SaveOptions(WindowRef owner, std::uint32_t flags, AviStreamRef stream) {
  PAVISTREAM streams[1] = {AsStream(stream)};
  LPAVICOMPRESSOPTIONS pointers[1] = {optionsPointer_};
  return AVISaveOptions(reinterpret_cast<HWND>(owner), flags, 1, streams, pointers);
}

void Win32Video::SaveOptionsFree() {
  LPAVICOMPRESSOPTIONS pointers[1] = {optionsPointer_};
  AVISaveOptionsFree(1, pointers);
}

std::int32_t Win32Video::MakeCompressedStream(AviStreamRef& compressed, AviStreamRef stream) {
  PAVISTREAM made = nullptr;
  const HRESULT result = AVIMakeCompressedStream(&made, AsStream(stream), optionsPointer_, nullptr);
  compressed = reinterpret_cast<AviStreamRef>(made);
  return result;
}

std::int32_t Win32Video::StreamSetFormat(AviStreamRef stream, std::int32_t position, const void* format,
                                         std::int32_t size) {
  return AVIStreamSetFormat(AsStream(stream), position, const_cast<void*>(format), size);
}

std::int32_t Win32Video::StreamWrite(AviStreamRef stream, std::int32_t start, std::int32_t samples,
                                     const void* data, std::int32_t size, std::uint32_t flags,
                                     std::int32_t* bytesWritten) {
  LONG samplesOut = 0, bytesOut = 0;
  const HRESULT result =
      AVIStreamWrite(AsStream(stream), start, samples, const_cast<void*>(data), size, flags, &samplesOut, &bytesOut);
  // Wine's compressed stream reports the two counts swapped.
  if (bytesWritten) *bytesWritten = samplesOut == samples ? bytesOut : samplesOut;
  return result;
}

void Win32Video::StreamRelease(AviStreamRef stream) { AVIStreamRelease(AsStream(stream)); }

void Win32Video::FileRelease(AviFileRef file) {
  const ULONG remaining = AVIFileRelease(AsFile(file));
  const auto open = files_.find(file);
  if (open == files_.end() || remaining != 0) return;
  CorrectMainHeaderRate(open->second.name, open->second.scale, open->second.rate);
  files_.erase(open);
}
