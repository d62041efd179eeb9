"""The replay simulator on the virtual display: a screenshot shows its red
and blue bands and its frame code."""
import subprocess
import time
import unittest

import bench


def pixel(png, x, y):
    out = subprocess.run(["convert", str(png), "-format", f"%[pixel:p{{{x},{y}}}]", "info:"],
                         check=True, capture_output=True, text=True).stdout
    return out.strip()


class ReplaySimScreenshot(unittest.TestCase):
    def test_screenshot_shows_bands_and_code(self):
        bench.require_bench(self)
        sim = bench.start(bench.BUILD / "demo" / "GPL" / "gpl.exe", "/seconds:30")
        try:
            window = bench.wait_for_window("Grand Prix Legends")
            time.sleep(0.5)
            x, y, width, height = bench.window_geometry(window)
            self.assertEqual((width, height), (640, 480))
            shot = bench.screenshot("replay-sim")
            self.assertIn(pixel(shot, x + 320, y + 20), ("srgb(255,0,0)", "red"))
            self.assertIn(pixel(shot, x + 320, y + 470), ("srgb(0,0,255)", "blue"))
            # Frame 0: every code cell black, across the middle of the window.
            for cell in range(16):
                self.assertIn(pixel(shot, x + 64 + 32 * cell + 16, y + 240), ("srgb(0,0,0)", "black"))
        finally:
            bench.stop(sim, timeout=0)


if __name__ == "__main__":
    unittest.main()
