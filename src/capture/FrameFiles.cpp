/*
 * Turns a grabbed bitmap into a numbered JPEG file: FrameFileName builds the path, EncodeJpeg
 * reorders the pixel rows and encodes them in memory with the stb writer, and SaveFrameFile writes
 * the bytes in one call.
 */
#include "capture/FrameFiles.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "imaging/cDIBSection.h"
#include "platform/FileSystem.h"

// The encoder is a third-party header; its own warnings are not ours.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>
#pragma GCC diagnostic pop

std::string FrameFileName(const std::string& folder, const std::string& prefix, std::int32_t frameCounter) {
  char number[16];
  // Pads to four digits but never cuts: counter 7 gives "0007", and 12345 gives "12345".
  std::snprintf(number, sizeof number, "%04d", static_cast<int>(frameCounter));
  return folder + prefix + number + ".jpg";
}

std::string EncodeJpeg(const cDIBSection& dib, std::int16_t quality) {
  const std::uint8_t* bits = dib.DIBSectionBitsPtr();
  const int width = dib.width(), height = dib.Height();
  if (!bits || width <= 0 || height <= 0) return {};
  // The bitmap is bottom-up BGR; the encoder wants top-down RGB.
  const int stride = dib.BytesPerScanLine();
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
  for (int y = 0; y < height; ++y) {
    // Output row y reads source row height-1-y, stepping by the padded stride rather than width*3:
    // with height 480, output row 0 reads source row 479.
    const std::uint8_t* source = bits + static_cast<std::size_t>(height - 1 - y) * stride;
    std::uint8_t* target = rgb.data() + static_cast<std::size_t>(y) * width * 3;
    for (int x = 0; x < width; ++x, source += 3, target += 3) {
      target[0] = source[2], target[1] = source[1], target[2] = source[0];
    }
  }
  // The encoder reads quality 0 as its default (90), so the lowest is 1.
  const int encoderQuality = std::clamp<int>(quality, 1, 100);
  std::string jpeg;
  // The encoder calls this for each chunk of output; the context is jpeg's address, so the chunks
  // collect there in order.
  auto append = [](void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
  };
  if (!stbi_write_jpg_to_func(append, &jpeg, width, height, 3, rgb.data(), encoderQuality)) return {};
  return jpeg;
}

bool SaveFrameFile(FileSystem& files, const std::string& name, const cDIBSection& dib, std::int16_t quality) {
  const std::string jpeg = EncodeJpeg(dib, quality);
  // An empty result also stands for an encoder failure, so nothing is written then.
  return !jpeg.empty() && files.WriteAll(name, jpeg);
}
