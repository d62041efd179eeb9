#pragma once
// An image list: pictures held as bitmaps that no DC has selected, so each
// can be handed to cDIBSection::CreateFromPicture. Numbered from 1.
#include <vector>

#include "imaging/cDIBSection.h"
#include "platform/Surfaces.h"

class PictureList {
 public:
  PictureList() = default;
  PictureList(PictureList&&) = default;
  PictureList& operator=(PictureList&&) = default;

  void Add(Held bitmap) { pictures_.push_back(std::move(bitmap)); }
  // Adds a copy of what `image` shows now.
  void AddCopy(Surfaces& surfaces, const cDIBSection& image);

  int Count() const { return static_cast<int>(pictures_.size()); }
  BitmapRef Picture(int number) const { return pictures_.at(number - 1)->Get(); }

 private:
  std::vector<Held> pictures_;
};
