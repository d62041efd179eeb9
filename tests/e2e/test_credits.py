"""The credits page in the real window: choosing its tab shows slide 1 at
once, the slides then dissolve, and leaving the tab gives back the three
bitmaps of the animation. Screenshots of slide 1 and of a frame in
mid-dissolve are saved."""
import re
import subprocess
import time
import unittest

import bench
from test_window import MainWindow

PURE_RED = b"\xff\x00\x00"  # "KARVELO" on slide 1


def red_pixels(png, x, y, width, height) -> int:
    raw = subprocess.run(["convert", str(png), "-crop", f"{width}x{height}+{x}+{y}", "+repage", "rgb:-"],
                         check=True, capture_output=True).stdout
    return sum(1 for i in range(0, len(raw), 3) if raw[i:i + 3] == PURE_RED)


def gdi_objects() -> int:
    """The GDI objects karvelo.exe holds, counted from inside it."""
    out = subprocess.run([bench.WINE, str(bench.BUILD / "proc-stats.exe"), "karvelo.exe"],
                         capture_output=True, text=True, timeout=30).stdout
    found = re.search(r"gdi=(\d+)", out)
    if not found:
        raise AssertionError(f"proc-stats answered {out!r}")
    return int(found.group(1))


class CreditsPage(unittest.TestCase):
    def test_tab_shows_slide_one_dissolves_and_leaving_releases(self):
        bench.require_bench(self)
        w = MainWindow()
        try:
            area = bench.window_geometry(w.window)
            red_before = red_pixels(bench.screenshot("credits-before-tab"), *area)
            w.keys("alt+e", pause=0.2)
            red_first = red_pixels(bench.screenshot("credits-slide-1"), *area)
            self.assertGreater(red_first - red_before, 500, "slide 1 with its red title")

            time.sleep(1.1)  # the first dissolve runs from 0.66 s to 2.16 s
            red_mid = red_pixels(bench.screenshot("credits-mid-dissolve"), *area)
            self.assertLess(red_mid - red_before, (red_first - red_before) / 2, "the title fading out")

            # Leaving gives back three DCs and three DIB sections, every
            # time; coming back starts again at slide 1. (The first visit
            # of the page also makes the other controls' objects, which stay.)
            left = []
            for visit in range(2):
                if visit:
                    w.keys("alt+e", pause=0.2)
                    self.assertGreater(red_pixels(bench.screenshot("credits-again"), *area) - red_before, 500)
                running = gdi_objects()
                w.keys("alt+g", pause=0.5)
                left.append(gdi_objects())
                self.assertEqual(running - left[-1], 6, f"visit {visit + 1}")
            self.assertEqual(left[1], left[0])
            self.assertEqual(w.close(), 0)
        finally:
            w.kill()


if __name__ == "__main__":
    unittest.main()
