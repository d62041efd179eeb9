#pragma once
// The Video for Windows file library (avifil32) with the system's
// compressors and compression dialog. Results are HRESULTs: 0 is success.
#include <cstdint>
#include <string>

#include "platform/WindowRef.h"

using AviFileRef = std::uintptr_t;    // PAVIFILE; 0 is none
using AviStreamRef = std::uintptr_t;  // PAVISTREAM; 0 is none

// The members of AVISTREAMINFOA that the program sets; the others are 0.
struct AviStreamHeader {
  std::uint32_t fccType = 0;
  std::uint32_t fccHandler = 0;
  std::uint32_t dwScale = 0;
  std::uint32_t dwRate = 0;
  std::uint32_t dwSuggestedBufferSize = 0;
  std::int32_t frameLeft = 0, frameTop = 0, frameRight = 0, frameBottom = 0;  // rcFrame
};

class Video {
 public:
  static constexpr std::uint32_t OpenWriteCreate = 0x1001;  // OF_WRITE | OF_CREATE
  static constexpr std::uint32_t ChooseKeyFrameAndDataRate = 3;  // ICMF_CHOOSE_KEYFRAME | ICMF_CHOOSE_DATARATE
  static constexpr std::uint32_t KeyFrame = 0x10;  // AVIIF_KEYFRAME

  virtual ~Video() = default;
  virtual void FileInit() = 0;
  virtual void FileExit() = 0;
  virtual std::int32_t FileOpen(AviFileRef& file, const std::string& name, std::uint32_t mode) = 0;
  virtual std::int32_t CreateStream(AviFileRef file, AviStreamRef& stream, const AviStreamHeader& header) = 0;

  // The compression dialog for one stream. The options record it fills is
  // the library's one record for the program's life: each call hands the
  // dialog what the previous one left. 1 when the user confirmed.
  virtual std::int32_t SaveOptions(WindowRef owner, std::uint32_t flags, AviStreamRef stream) = 0;
  virtual void SaveOptionsFree() = 0;
  // A stream that compresses, with the options record, into `stream`.
  virtual std::int32_t MakeCompressedStream(AviStreamRef& compressed, AviStreamRef stream) = 0;

  virtual std::int32_t StreamSetFormat(AviStreamRef stream, std::int32_t position, const void* format,
                                       std::int32_t size) = 0;
  // Writes samples at `start`. `bytesWritten` receives what the file grew
  // by for them (may be null).
  virtual std::int32_t StreamWrite(AviStreamRef stream, std::int32_t start, std::int32_t samples, const void* data,
                                   std::int32_t size, std::uint32_t flags, std::int32_t* bytesWritten) = 0;
  virtual void StreamRelease(AviStreamRef stream) = 0;
  // Completes and closes the file once its last reference is gone; its main
  // header then gives the frame rate of its stream.
  virtual void FileRelease(AviFileRef file) = 0;
};
