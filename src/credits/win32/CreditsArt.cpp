/*
 * Loads the credits backgrounds and logo from the executable's bitmap resources, with each loaded
 * bitmap owned by a list entry.
 */
#include "credits/win32/CreditsArt.h"

#include <memory>

namespace {

AutoDeleteObject LoadBitmapResource(int id) {
  // LR_CREATEDIBSECTION loads the bitmap as a DIB section. A missing resource yields a null
  // handle.
  return AutoDeleteObject(LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id), IMAGE_BITMAP,
                                     0, 0, LR_CREATEDIBSECTION));
}

class HeldBitmap final : public PlatformObject {
 public:
  explicit HeldBitmap(AutoDeleteObject bitmap) : bitmap_(std::move(bitmap)) {}
  // Exposes the handle as an integer, the form PictureList::Picture hands out.
  std::uintptr_t Get() const override { return reinterpret_cast<std::uintptr_t>(bitmap_.Get()); }

 private:
  AutoDeleteObject bitmap_;
};

}  // namespace

PictureList LoadCreditsBackgrounds() {
  PictureList list;
  for (int i = 0; i < CreditsBackgroundCount; ++i) {
    // The resource IDs are consecutive, so background i is IDB_CREDITS_BACKGROUND1 + i.
    list.Add(std::make_unique<HeldBitmap>(LoadBitmapResource(IDB_CREDITS_BACKGROUND1 + i)));
  }
  return list;
}

AutoDeleteObject LoadCreditsLogo() { return LoadBitmapResource(IDB_CREDITS_LOGO); }
