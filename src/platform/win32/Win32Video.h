/*
 * Declares the Win32 side of the Video interface for AVI output, built on Video for Windows
 * (vfw.h). Every public method overrides Video. One compression options record lives with the
 * object, and a map keeps a small record for each open file reference.
 */
#pragma once
#include <windows.h>
#include <vfw.h>

#include <map>
#include <string>

#include "platform/Video.h"

class Win32Video final : public Video {
 public:
  void FileInit() override;
  void FileExit() override;
  std::int32_t FileOpen(AviFileRef& file, const std::string& name, std::uint32_t mode) override;
  std::int32_t CreateStream(AviFileRef file, AviStreamRef& stream, const AviStreamHeader& header) override;
  std::int32_t SaveOptions(WindowRef owner, std::uint32_t flags, AviStreamRef stream) override;
  void SaveOptionsFree() override;
  std::int32_t MakeCompressedStream(AviStreamRef& compressed, AviStreamRef stream) override;
  std::int32_t StreamSetFormat(AviStreamRef stream, std::int32_t position, const void* format,
                               std::int32_t size) override;
  std::int32_t StreamWrite(AviStreamRef stream, std::int32_t start, std::int32_t samples, const void* data,
                           std::int32_t size, std::uint32_t flags, std::int32_t* bytesWritten) override;
  void StreamRelease(AviStreamRef stream) override;
  void FileRelease(AviFileRef file) override;

 private:
  // Per-file record; scale and rate start at 0 until set.
  struct OpenFile {
    std::string name;
    std::uint32_t scale = 0, rate = 0;
  };
  AVICOMPRESSOPTIONS options_{};  // one record for the program's life
  // Starts at the address of options_, so it stays valid as long as the object does.
  LPAVICOMPRESSOPTIONS optionsPointer_ = &options_;
  // One entry per file reference, keyed by that reference.
  std::map<AviFileRef, OpenFile> files_;
};
