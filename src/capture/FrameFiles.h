#pragma once
// Single frames: the grabbed picture as a JPEG file.
#include <cstdint>
#include <string>

class cDIBSection;
class FileSystem;

// "folder" & "prefix" & the counter with at least four digits & ".jpg".
std::string FrameFileName(const std::string& folder, const std::string& prefix, std::int32_t frameCounter);

// The picture as a baseline JPEG, top row first; quality 0 (lowest) to 100
// (highest). Empty when the bitmap holds no pixels.
std::string EncodeJpeg(const cDIBSection& dib, std::int16_t quality);

// Encodes and writes; false when nothing could be encoded or written.
bool SaveFrameFile(FileSystem& files, const std::string& name, const cDIBSection& dib, std::int16_t quality);
