#pragma once
// What the credits animation drives: three bitmaps (the current slide, the
// next slide and the mixed output) filled from the slide list, the view they
// are painted on, and the timer that paces the steps.

class SlideProjector {
 public:
  virtual ~SlideProjector() = default;

  // Number of pictures in the slide list.
  virtual int SlideCount() = 0;
  // Makes three new, empty bitmaps: current slide, next slide, output.
  virtual void NewBitmaps() = 0;
  // Re-creates the current or the next slide's bitmap from picture
  // `number` (1-based) of the slide list.
  virtual void LoadCurrent(int number) = 0;
  virtual void LoadNext(int number) = 0;
  // Creates the output bitmap with the current slide's size.
  virtual void CreateOutput() = 0;
  // Mixes current and next slide into the output at `level` (clamped to
  // 0..255, 0 being the current slide), paints it onto the view at the
  // view's outer size and refreshes the view on screen.
  virtual void ShowMix(int level) = 0;
  // Drops the current slide, the next slide and the output, in that order.
  virtual void DropBitmaps() = 0;

  virtual void EnableTimer(bool enabled) = 0;
  virtual void SetTimerInterval(int milliseconds) = 0;
  // Lets pending window messages run.
  virtual void DoEvents() = 0;
};
