#pragma once
// A SlideProjector that records every call as a line of text and models the
// three bitmaps by the slide numbers they were loaded from.
#include <functional>
#include <string>
#include <vector>

#include "credits/SlideProjector.h"

class FakeSlideProjector : public SlideProjector {
 public:
  struct Frame {
    int current, next, level;
    bool operator==(const Frame&) const = default;
  };

  int slideCount = 15;
  std::vector<std::string> calls;
  std::vector<Frame> frames;  // every ShowMix, with the slides it mixed
  int current = 0, next = 0;
  bool haveBitmaps = false;
  bool timerEnabled = false;
  std::function<void()> onDoEvents;  // a message handled while starting

  int SlideCount() override { return slideCount; }
  void NewBitmaps() override {
    calls.push_back("NewBitmaps");
    haveBitmaps = true;
    current = next = 0;
  }
  void LoadCurrent(int number) override {
    calls.push_back("LoadCurrent " + std::to_string(number));
    current = number;
  }
  void LoadNext(int number) override {
    calls.push_back("LoadNext " + std::to_string(number));
    next = number;
  }
  void CreateOutput() override { calls.push_back("CreateOutput"); }
  void ShowMix(int level) override {
    calls.push_back("ShowMix " + std::to_string(level));
    frames.push_back({current, next, level});
  }
  void DropBitmaps() override {
    calls.push_back("DropBitmaps");
    haveBitmaps = false;
  }
  void EnableTimer(bool enabled) override {
    calls.push_back(enabled ? "EnableTimer on" : "EnableTimer off");
    timerEnabled = enabled;
  }
  void SetTimerInterval(int milliseconds) override {
    calls.push_back("SetTimerInterval " + std::to_string(milliseconds));
  }
  void DoEvents() override {
    calls.push_back("DoEvents");
    if (onDoEvents) onDoEvents();
  }
};
