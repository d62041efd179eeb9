#include "credits/PictureList.h"

void PictureList::AddCopy(Surfaces& surfaces, const cDIBSection& image) {
  // Copied through GDI rather than through the pixel bytes, so drawing still
  // queued on the image is part of the copy.
  std::uint8_t* bits = nullptr;
  Held copy = surfaces.CreateDIBSection(image.hdc(), *image.DIBSectionBitmapInfoPtr(), bits);
  if (!copy) return;
  {
    const Held dc = surfaces.CreateMemoryDC();
    if (!dc) return;
    const Held selection = surfaces.SelectObject(dc->Get(), copy->Get());
    surfaces.BitBlt(dc->Get(), 0, 0, image.width(), image.Height(), image.hdc(), 0, 0, RopSrcCopy);
  }
  Add(std::move(copy));
}
