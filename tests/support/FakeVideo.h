/*
 * Each call records its arguments where a test can inspect them (names opened, stream headers,
 * format sizes, writes) before it checks `failing`. FileOpen and CreateStream therefore record
 * their input even when they then fail. Success returns 0 and hands out the next handle.
 */
#pragma once
// Video for Windows, scripted: every call is logged with its handles
// ("StreamRelease s1"), handles are made up in order (f1, s1, s2, ...), and
// any call can be made to fail by its name.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/Video.h"
#include "support/CallLog.h"

class FakeVideo final : public Video {
 public:
  struct Write {
    AviStreamRef stream;
    std::int32_t start;
    std::int32_t size;
    std::uint32_t flags;
  };

  explicit FakeVideo(CallLog& log) : log_(log) {}

  // A name here makes FileOpen, CreateStream, MakeCompressedStream, StreamSetFormat or StreamWrite
  // return Error. Any other name has no effect.
  std::set<std::string> failing;  // names of calls that return an error
  // SaveOptions returns this value unchanged and never consults `failing`.
  std::int32_t saveOptionsAnswer = 1;
  std::vector<AviStreamHeader> headers;
  std::vector<std::string> openedNames;
  std::vector<Write> writes;
  std::vector<std::int32_t> formatSizes;

  // Streams are numbered from 1000 up and files from 1 up. A ref of 1001 prints as "s1" and a ref
  // of 3 as "f3".
  static std::string Name(std::uintptr_t ref) {
    return (ref >= 1000 ? "s" : "f") + std::to_string(ref >= 1000 ? ref - 1000 : ref);
  }

  void FileInit() override { log_.Add("FileInit"); }
  void FileExit() override { log_.Add("FileExit"); }
  std::int32_t FileOpen(AviFileRef& file, const std::string& name, std::uint32_t mode) override {
    log_.Add("FileOpen " + name + " " + std::to_string(mode));
    openedNames.push_back(name);
    if (failing.count("FileOpen")) return Error;
    file = ++files_;
    return 0;
  }
  std::int32_t CreateStream(AviFileRef file, AviStreamRef& stream, const AviStreamHeader& header) override {
    log_.Add("CreateStream " + Name(file));
    headers.push_back(header);
    if (failing.count("CreateStream")) return Error;
    // MakeCompressedStream also counts with streams_, so a compressed stream gets the next number
    // after the plain one: CreateStream gives s1, then MakeCompressedStream gives s2.
    stream = 1000 + ++streams_;
    return 0;
  }
  std::int32_t SaveOptions(WindowRef owner, std::uint32_t flags, AviStreamRef stream) override {
    log_.Add("SaveOptions " + std::to_string(owner) + " " + std::to_string(flags) + " " + Name(stream));
    return saveOptionsAnswer;
  }
  void SaveOptionsFree() override { log_.Add("SaveOptionsFree"); }
  std::int32_t MakeCompressedStream(AviStreamRef& compressed, AviStreamRef stream) override {
    log_.Add("MakeCompressedStream " + Name(stream));
    if (failing.count("MakeCompressedStream")) return Error;
    compressed = 1000 + ++streams_;
    return 0;
  }
  std::int32_t StreamSetFormat(AviStreamRef stream, std::int32_t position, const void*, std::int32_t size) override {
    log_.Add("StreamSetFormat " + Name(stream) + " " + std::to_string(position));
    formatSizes.push_back(size);
    return failing.count("StreamSetFormat") ? Error : 0;
  }
  std::int32_t StreamWrite(AviStreamRef stream, std::int32_t start, std::int32_t samples, const void* data,
                           std::int32_t size, std::uint32_t flags, std::int32_t* bytesWritten) override {
    log_.Add("StreamWrite " + Name(stream) + " " + std::to_string(start));
    // A null buffer or a sample count other than one fails like a scripted failure. Only
    // successful writes are recorded, and only they set bytesWritten, to `size`.
    if (!data || samples != 1 || failing.count("StreamWrite")) return Error;
    writes.push_back({stream, start, size, flags});
    if (bytesWritten) *bytesWritten = size;
    return 0;
  }
  void StreamRelease(AviStreamRef stream) override { log_.Add("StreamRelease " + Name(stream)); }
  void FileRelease(AviFileRef file) override { log_.Add("FileRelease " + Name(file)); }

 private:
  static constexpr std::int32_t Error = static_cast<std::int32_t>(0x80044067);
  CallLog& log_;
  // These counters only grow, so one fake never hands out the same handle twice.
  std::uintptr_t files_ = 0;
  std::uintptr_t streams_ = 0;
};
