#pragma once
// Memory surfaces plus windows whose DCs show a picture, recording the calls
// that a test wants in order: window DCs taken and given back, GDI's own
// stretching, clipboard requests.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "imaging/posix/MemorySurfaces.h"

class FakeSurfaces : public MemorySurfaces {
 public:
  // A window with the given outer rectangle; its picture, filled by the
  // test, is what its window DC shows.
  Bitmap& AddWindow(WindowRef window, SurfaceRect outer) {
    Window& w = windows_[window];
    w.outer = outer;
    w.picture.width = outer.Right - outer.Left;
    w.picture.height = outer.Bottom - outer.Top;
    w.picture.stride = (w.picture.width * 3 + 3) & ~3;
    w.picture.bytes.assign(static_cast<std::size_t>(w.picture.stride) * w.picture.height, 0);
    return w.picture;
  }

  Held GetWindowDC(WindowRef window) override {
    calls.push_back("GetWindowDC");
    const auto found = windows_.find(window);
    if (found == windows_.end()) return nullptr;
    auto dc = std::make_unique<WindowDC>(calls);
    dc->dc = CreateMemoryDC();
    dc->selection = SelectObject(dc->dc->Get(), reinterpret_cast<BitmapRef>(&found->second.picture));
    return dc;
  }

  SurfaceRect GetWindowRect(WindowRef window) override {
    calls.push_back("GetWindowRect");
    const auto found = windows_.find(window);
    return found == windows_.end() ? SurfaceRect{} : found->second.outer;
  }

  void SetHalftoneMode(DCRef) override { calls.push_back("SetHalftoneMode"); }

  void StretchBlt(DCRef, std::int32_t, std::int32_t, std::int32_t, std::int32_t, DCRef,
                  std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t) override {
    calls.push_back("StretchBlt");
  }

  bool CopyBitmapToClipboard(DCRef, std::int32_t, std::int32_t) override {
    calls.push_back("CopyBitmapToClipboard");
    return clipboardTakes;
  }

  void RefuseDibOnClipboard() override { calls.push_back("RefuseDibOnClipboard"); }

  std::vector<std::string> calls;
  bool clipboardTakes = true;

 private:
  struct Window {
    SurfaceRect outer;
    Bitmap picture;
  };
  class WindowDC final : public PlatformObject {
   public:
    explicit WindowDC(std::vector<std::string>& calls) : calls_(calls) {}
    ~WindowDC() override {
      selection.reset();
      dc.reset();
      calls_.push_back("ReleaseDC");
    }
    std::uintptr_t Get() const override { return dc->Get(); }
    Held dc, selection;

   private:
    std::vector<std::string>& calls_;
  };
  std::map<WindowRef, Window> windows_;
};
