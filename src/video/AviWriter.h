#pragma once
// The movie: one video stream in an AVI file, written through Video for
// Windows with the compressor the user picks in the system's dialog.
//
// Video for Windows writes AVI 1.0 only, whose offsets end at 2 GiB, so a
// long movie goes into several complete files: the chosen name, then the
// same name with ".001", ".002", ... before the extension, each with the
// same format and compressor.
#include <cstdint>
#include <string>

#include "capture/CaptureState.h"
#include "platform/Surfaces.h"
#include "platform/Video.h"

class CaptureWindow;
class cDIBSection;
class Dialogs;
class FileSystem;
class GestLog;
class System;

struct AviHandles {
  AviFileRef file = 0;
  AviStreamRef stream = 0;      // the uncompressed video stream
  AviStreamRef compressed = 0;  // the stream frames are written to
  bool optionsHeld = false;     // the compression dialog's choice is held
};

class AviWriter {
 public:
  static constexpr std::int64_t AviFileLimit = std::int64_t{1} << 31;

  struct Services {
    Video& video;
    Dialogs& dialogs;
    FileSystem& files;
    System& system;
    Surfaces& surfaces;
    GestLog& log;
  };

  // `fileLimit`: no file grows past this many bytes.
  AviWriter(Services services, CaptureState& state, std::int64_t fileLimit = AviFileLimit)
      : s_(services), state_(state), fileLimit_(fileLimit) {}

  // Asks for the file name (and whether to replace an existing file),
  // creates the file and its stream, and lets the user choose the
  // compressor. True when frames can be written; on false nothing is left open.
  bool OpenAviFile(CaptureWindow& mainWindow, std::int16_t width, std::int16_t height, std::int16_t framesPerSecond);

  // Appends one frame at sample position FrameCounter. True when written,
  // or when no file is open; a frame that could not be stored counts in
  // LostFrames.
  bool WriteAviFrame(const cDIBSection& dib);

  // Releases the options, the streams and the file: the file is then complete.
  void CloseAviFile();

  const AviHandles& Handles() const { return handles_; }

  // The name of the file that holds part `index` of the movie (0: the chosen name).
  static std::string PartFileName(const std::string& name, int index);

 private:
  bool CreateStreams(const std::string& name);
  void ReleaseStreams();
  bool StartNextPart();

  Services s_;
  CaptureState& state_;
  std::int64_t fileLimit_;
  AviHandles handles_;

  // What every part of the movie shares, and where the current part stands.
  std::string name_;
  AviStreamHeader header_;
  DibInfo format_{};
  int part_ = 0;
  std::int32_t firstFrame_ = 1;  // FrameCounter of the current part's sample position 1
  std::int64_t fileBytes_ = 0;   // the current part's size as written so far, index excluded
  std::int32_t chunks_ = 0;
  bool broken_ = false;  // the next part could not be made: every further frame is lost
};
