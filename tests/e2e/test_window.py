"""The real main window under Wine, driven with the keyboard through xdotool:
its five pages (saved as screenshots), the size snapping back, the fields,
the exit question, the settings file, and the whole job from the window."""
import configparser
import shutil
import tempfile
import time
import unittest
from pathlib import Path

import bench
import recording

CAPTION = "Karvelo vers. 2.1.a"


class MainWindow:
    """karvelo.exe copied with KeyPush.dll into a folder of its own, so its
    Karvelo.ini is the test's."""

    def __init__(self, ini: str = "", *args: str):
        self.folder = Path(tempfile.mkdtemp(prefix="karvelo-window-"))
        for name in ("karvelo.exe", "KeyPush.dll"):
            shutil.copy(bench.BUILD / name, self.folder)
        if ini:
            (self.folder / "Karvelo.ini").write_bytes(ini.strip().replace("\n", "\r\n").encode() + b"\r\n")
        self.process = bench.start(self.folder / "karvelo.exe", *args)
        self.window = bench.wait_for_window(CAPTION, timeout=60)  # the bench may be busy
        time.sleep(1.0)

    def keys(self, *keys: str, pause: float = 0.5):
        for key in keys:
            bench.press(self.window, key)
            time.sleep(pause)

    def type(self, text: str):
        bench.xdotool("windowactivate", "--sync", self.window)
        bench.xdotool("type", "--delay", "30", text)
        time.sleep(0.3)

    def close(self):
        """The close box (Alt+F4): no question, the settings are written."""
        self.keys("alt+F4")
        return bench.stop(self.process, timeout=30)

    def alive(self) -> bool:
        return self.process.poll() is None

    def settings(self) -> configparser.ConfigParser:
        ini = configparser.ConfigParser(interpolation=None)
        ini.optionxform = str
        ini.read(self.folder / "Karvelo.ini", encoding="latin-1")
        return ini

    def kill(self):
        if self.alive():
            bench.stop(self.process, timeout=0)


def answer(title: str, action: str) -> str:
    return recording.finish(recording.driver(f"{title}|{action}"), timeout=30)


class WindowPages(unittest.TestCase):
    def test_five_pages_size_and_close_box(self):
        bench.require_bench(self)
        w = MainWindow()
        try:
            x, y, width, height = bench.window_geometry(w.window)
            bench.screenshot("window-page-1-game")
            for key, name in (("alt+p", "2-paths"), ("alt+r", "3-resolution"), ("alt+c", "4-capture"),
                              ("alt+e", "5-credits")):
                w.keys(key, pause=0.8)
                bench.screenshot(f"window-page-{name}")
            bench.xdotool("windowsize", w.window, str(width + 200), str(height + 100))
            time.sleep(1.0)
            w.window = bench.wait_for_window(CAPTION)  # Wine may give the window a new X window
            self.assertEqual(bench.window_geometry(w.window)[2:], (width, height))
            self.assertEqual(w.close(), 0)
            ini = w.settings()
            self.assertEqual(ini.sections(), ["GAMES", "PATHS", "RESOLUTION", "CAPTURE", "DELAYS"])
            self.assertEqual(sum(len(ini[s]) for s in ini.sections()), 19)
            self.assertEqual(ini["RESOLUTION"]["WIDTH"], "640")
        finally:
            w.kill()

    def test_exit_asks_first(self):
        bench.require_bench(self)
        w = MainWindow()
        try:
            w.keys("alt+f", pause=1.0)  # the menu opens, then its "&Exit"
            w.keys("e")
            self.assertIn("Are you sure to exit?", answer("KARVELO", "no"))
            time.sleep(0.5)
            self.assertTrue(w.alive())
            self.assertFalse((w.folder / "Karvelo.ini").exists())
            w.keys("alt+f", pause=1.0)
            w.keys("e")
            self.assertIn("Are you sure to exit?", answer("KARVELO", "yes"))
            self.assertEqual(bench.stop(w.process, timeout=30), 0)
            self.assertTrue((w.folder / "Karvelo.ini").exists())
        finally:
            w.kill()


class WindowFields(unittest.TestCase):
    def test_typing_and_the_spinner_update_the_other_fields(self):
        bench.require_bench(self)
        game = bench.demo_copy("GPL")
        w = MainWindow(f"[GAMES]\nGAMES=0\n[PATHS]\nGPLEXE={bench.windows_path(game / 'gpl.exe')}\n"
                       "[RESOLUTION]\nVIDEOFORMAT=0\n")
        try:
            # From the tab strip: four options, the aspect box, then "Dest. Width".
            w.keys("alt+r", *["Tab"] * 6)
            w.type("320")
            w.keys("Tab", "Up")  # the width's spinner, one step up
            bench.screenshot("window-sizes-typed")
            self.assertEqual(w.close(), 0)
            ini = w.settings()
            self.assertEqual(ini["RESOLUTION"]["WIDTH"], "330")
            self.assertEqual(ini["RESOLUTION"]["HEIGHT"], "247")  # Int(480 x 330 / 640)
        finally:
            w.kill()


class MainJobFromTheWindow(unittest.TestCase):
    def test_pick_the_game_start_record_and_quit(self):
        bench.require_bench(self)
        game = bench.demo_copy("GPL")
        movie_folder = Path(tempfile.mkdtemp(prefix="karvelo-movie-"))
        movie = movie_folder / "movie.avi"
        w = MainWindow(f"[PATHS]\nSAVE={bench.windows_path(movie)}\n"
                       "[RESOLUTION]\nREFRESH=3\nVIDEOFORMAT=0\n[CAPTURE]\nAVI=1\n[DELAYS]\n1=40\n")
        try:
            w.keys("alt+g", "Tab", "Down", "Tab")  # Grand Prix Legends; leaving the list enables the path
            w.keys("alt+p", "Tab")
            w.type(bench.windows_path(game / "gpl.exe"))
            w.keys("Tab", pause=1.0)  # leaving the path reads the game's display settings
            w.keys("alt+c", "Tab")
            bench.screenshot("window-before-start")
            bench.press(w.window, "space")  # "Start Game"
            dialogs = recording.finish(recording.driver("Select name|ok", "Video Compression|ok", "KARVELO|ok"))
            self.assertIn("KARVELO", dialogs)
            sim = bench.record_replay("Grand Prix Legends", "F4", 3.0)
            bench.press(sim, "Escape")
            self.assertIn("File(s) saved!", answer("KARVELO", "ok"))
            self.assertEqual(w.close(), 0)

            frames = recording.decode_frames(movie)
            self.assertGreater(len(frames), 10)
            width, height, _ = frames[0]
            self.assertEqual((width, height), (640, 480))
            # Normal speed at 18 frames per second: every second replay frame.
            codes = [recording.frame_code(*frame) for frame in frames[:10]]
            self.assertEqual(codes, list(range(0, 20, 2)))
            ini = w.settings()
            self.assertEqual(ini["GAMES"]["GAMES"], "0")
            self.assertEqual(ini["PATHS"]["GPLEXE"], bench.windows_path(game / "gpl.exe"))
            self.assertEqual(ini["RESOLUTION"]["WIDTH"], "640")
            self.assertEqual(ini["RESOLUTION"]["HEIGHT"], "480")
        finally:
            w.kill()


if __name__ == "__main__":
    unittest.main()
