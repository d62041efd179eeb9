/*
 * Writes a captured movie as one or more AVI files through the Video service. OpenAviFile asks for
 * a name, confirms any overwrite, creates the file and raw stream, and takes the user's
 * compression choice. CreateStreams then adds the compressed stream and an empty sample at
 * position 0. WriteAviFrame stores each frame and keeps a running size estimate in fileBytes_ and
 * chunks_. When the next frame plus the index would pass fileLimit_, StartNextPart releases the
 * handles and continues in the next numbered part file. CloseAviFile frees the held options and
 * handles.
 */
#include "video/AviWriter.h"

#include <algorithm>
#include <cstdio>

#include "capture/CaptureSettings.h"
#include "capture/GestLog.h"
#include "imaging/cDIBSection.h"
#include "platform/Dialogs.h"
#include "platform/FileSystem.h"
#include "platform/System.h"

namespace {

// Packs the four characters with the first in the lowest byte, the order in which RIFF chunk codes
// lie on disk.
constexpr std::uint32_t FourCC(const char (&text)[5]) {
  return std::uint32_t(std::uint8_t(text[0])) | std::uint32_t(std::uint8_t(text[1])) << 8 |
         std::uint32_t(std::uint8_t(text[2])) << 16 | std::uint32_t(std::uint8_t(text[3])) << 24;
}

// Room for the RIFF, header and movie-list chunks before the first frame.
constexpr std::int64_t HeaderRoom = 64 * 1024;
constexpr std::int64_t ChunkHeader = 8;
constexpr std::int64_t IndexEntry = 16;

// A chunk's size on disk is its 8-byte header plus its data, padded to an even length; for
// example, 5 data bytes take 8 + 5 + 1 = 14.
std::int64_t ChunkBytes(std::int64_t size) { return ChunkHeader + size + (size & 1); }

// Strips spaces only, not tabs; an empty or all-space string gives an empty result.
std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

// Inserts ".NNN" before the extension: ("c:\\m\\run.avi", 2) gives "c:\\m\\run.002.avi". A dot
// before the last slash belongs to a folder, so ("c:\\m.d\\run", 1) gives "c:\\m.d\\run.001".
std::string AviWriter::PartFileName(const std::string& name, int index) {
  if (index == 0) return name;
  char suffix[16];
  std::snprintf(suffix, sizeof suffix, ".%03d", index);
  const auto dot = name.find_last_of('.');
  const auto slash = name.find_last_of("\\/");
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return name + suffix;
  return name.substr(0, dot) + suffix + name.substr(dot);
}

bool AviWriter::OpenAviFile(CaptureWindow& mainWindow, std::int16_t width, std::int16_t height,
                            std::int16_t framesPerSecond) {
  // Cleared first so that fail releases only the handles made by this call.
  handles_.file = handles_.stream = handles_.compressed = 0;

  FileDialog& dialog = mainWindow.dlgMain();
  dialog.DefaultExt = "avi";
  dialog.DialogTitle = "Select name for .AVI file...";
  dialog.Filter = "AVI Files|*.avi";
  s_.dialogs.ShowSave(mainWindow.Handle(), dialog);
  const std::string name = dialog.FileName;
  s_.system.RestoreProgramFolder();
  if (Trimmed(name).empty()) return false;

  if (s_.files.Stat(name).exists) {
    if (s_.dialogs.ShowMessage(mainWindow.Handle(), "File already exist: overwrite it?", Dialogs::Buttons::YesNo,
                               Dialogs::Icon::Information) != Dialogs::Answer::Yes) {
      return false;
    }
    if (!s_.files.Delete(name)) {
      s_.dialogs.ShowMessage(mainWindow.Handle(), "I can't overwrite file...", Dialogs::Buttons::OK,
                             Dialogs::Icon::Exclamation);
      return false;
    }
  }

  // Used on every failure once the file is being made, so a false return leaves no handle or held
  // options behind.
  auto fail = [&]() {
    ReleaseStreams();
    // Nothing will close this file: give the dialog's choice back now.
    if (handles_.optionsHeld) s_.video.SaveOptionsFree();
    handles_.optionsHeld = false;
    return false;
  };

  if (s_.video.FileOpen(handles_.file, name, Video::OpenWriteCreate) != 0) return fail();
  cDIBSection templateDib(s_.surfaces);
  templateDib.Create(width, height);

  header_ = {};
  header_.fccType = FourCC("vids");
  header_.fccHandler = 0;
  header_.dwScale = 1;
  header_.dwSuggestedBufferSize = static_cast<std::uint32_t>(templateDib.SizeImage());
  header_.frameRight = templateDib.width();
  header_.frameBottom = templateDib.Height();
  // Rate over a scale of 1 is frames per second, clamped to 1..30: 60 becomes 30, and 0 becomes 1.
  header_.dwRate = static_cast<std::uint32_t>(std::clamp<std::int16_t>(framesPerSecond, 1, 30));
  format_ = *templateDib.DIBSectionBitmapInfoPtr();

  if (s_.video.CreateStream(handles_.file, handles_.stream, header_) != 0) return fail();
  handles_.optionsHeld = true;
  if (s_.video.SaveOptions(mainWindow.Handle(), Video::ChooseKeyFrameAndDataRate, handles_.stream) != 1) {
    s_.video.SaveOptionsFree();
    handles_.optionsHeld = false;
    return fail();
  }
  name_ = name;
  part_ = 0;
  firstFrame_ = 1;  // every capture run counts its frames from 1
  broken_ = false;
  if (!CreateStreams(name)) return fail();
  return true;
}

// Everything after the raw stream: the compressed stream, its format, and
// an empty chunk at sample position 0, so that the first frame is stored at
// position 1 without the library repeating a frame after it.
bool AviWriter::CreateStreams(const std::string& name) {
  // For the first part the file and raw stream are already open and are reused; for later parts
  // they were released and are made anew.
  if (!handles_.file && s_.video.FileOpen(handles_.file, name, Video::OpenWriteCreate) != 0) return false;
  if (!handles_.stream && s_.video.CreateStream(handles_.file, handles_.stream, header_) != 0) return false;
  if (s_.video.MakeCompressedStream(handles_.compressed, handles_.stream) != 0) return false;
  if (s_.video.StreamSetFormat(handles_.compressed, 0, &format_, sizeof format_) != 0) return false;
  static const std::uint8_t nothing = 0;
  s_.video.StreamWrite(handles_.stream, 0, 1, &nothing, 0, 0, nullptr);
  // The estimate starts at the reserved header room plus the 8-byte empty chunk, and chunks_
  // counts that chunk.
  fileBytes_ = HeaderRoom + ChunkBytes(0);
  chunks_ = 1;
  return true;
}

void AviWriter::ReleaseStreams() {
  if (handles_.stream) s_.video.StreamRelease(handles_.stream);
  if (handles_.compressed) s_.video.StreamRelease(handles_.compressed);
  if (handles_.file) s_.video.FileRelease(handles_.file);
  handles_.file = handles_.stream = handles_.compressed = 0;
}

bool AviWriter::StartNextPart() {
  ReleaseStreams();
  ++part_;
  // The frame about to be written becomes sample position 1 of the new part.
  firstFrame_ = state_.FrameCounter;
  const std::string name = PartFileName(name_, part_);
  // A part left by an earlier movie of the same name is replaced.
  if (s_.files.Stat(name).exists) s_.files.Delete(name);
  if (CreateStreams(name)) return true;
  ReleaseStreams();
  return false;
}

bool AviWriter::WriteAviFrame(const cDIBSection& dib) {
  if (!state_.AviOpen) return true;
  s_.log.WriteLog("Writeframe");
  const std::int32_t size = dib.SizeImage();
  // The frame, its index entry and the index's own header must still fit,
  // in the file and on the disk: Wine's library reports success when the
  // disk is full, so a frame the disk cannot hold is lost unwritten.
  const std::int64_t needed = ChunkBytes(size) + ChunkHeader + IndexEntry * (chunks_ + 1);
  // Splits only once the part holds a real frame (chunks_ > 1), so a frame too large even for an
  // empty part is still tried there. After a failed split no further split is attempted.
  if (!broken_ && fileBytes_ + needed > fileLimit_ && chunks_ > 1) broken_ = !StartNextPart();
  const auto free = s_.files.FreeBytes(PartFileName(name_, part_));
  // When free space cannot be measured, the write is not blocked.
  const bool room = !free || *free >= static_cast<std::uint64_t>(needed);
  std::int32_t written = 0;
  const bool stored = !broken_ && room &&
                      s_.video.StreamWrite(handles_.compressed, state_.FrameCounter - firstFrame_ + 1, 1,
                                           dib.DIBSectionBitsPtr(), size, Video::KeyFrame, &written) == 0;
  s_.log.WriteLog("Writeframe executed");
  if (!stored) {
    ++state_.LostFrames;
    return false;
  }
  // Adds what the library reports as written, with a negative count taken as 0, not the
  // uncompressed size.
  fileBytes_ += ChunkBytes(std::max(written, 0));
  ++chunks_;
  return true;
}

void AviWriter::CloseAviFile() {
  // Safe to call after a failed open or twice, since each release is guarded.
  if (handles_.optionsHeld) s_.video.SaveOptionsFree();
  handles_.optionsHeld = false;
  ReleaseStreams();
}
