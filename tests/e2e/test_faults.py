"""Fault runs under Wine: a recording whose game is killed, a disk that fills,
a movie file that cannot be replaced, a trace in a missing folder, a broken
settings file, game paths that are no file, and a game that quits at once.
Each must end the way a user expects: nothing lost that could be kept, and
a message where something was."""
import os
import random
import shutil
import signal
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

import bench
from recording import GAMES, SIM_TITLES, decode_frames, driver, finish, frame_code
from test_window import MainWindow, answer

OPEN_MOVIE = ("Select name|ok", "Video Compression|ok", "KARVELO|ok")


class HostRun:
    """One capture run through the capture host that a test can disturb while
    it records: the simulator's window and its Linux process are at hand."""

    def __init__(self, movie: Path, game: str = "NR2003", size: str = "320x240", exe: Path | None = None,
                 dialogs: tuple = OPEN_MOVIE):
        self.folder = Path(tempfile.mkdtemp(prefix="karvelo-fault-"))
        self.game = game
        self.game_dir = bench.demo_copy(game)
        self.movie = movie
        self.trace_file = self.folder / "trace.txt"
        exe = exe or self.game_dir / GAMES[game]
        self.host = bench.start(bench.BUILD / "capture-host.exe", f"/exe:{bench.windows_path(exe)}", "/fps:18",
                                "/grab:40", f"/size:{size}", "/format:0", f"/avi:{bench.windows_path(movie)}",
                                f"/log:{bench.windows_path(self.trace_file)}")
        self.dialogs = finish(driver(*dialogs))

    def record(self, key: str, seconds: float) -> str:
        """Starts recording in the simulator with a hot key; its X window id."""
        return bench.record_replay(SIM_TITLES[self.game], key, seconds)

    def quit_game(self, sim: str):
        bench.press(sim, "Escape")

    def end(self) -> int:
        """Answers the final message; the host's exit code."""
        self.dialogs += finish(driver("KARVELO|ok"))
        return bench.stop(self.host, timeout=30)

    def trace(self) -> list:
        """The trace's messages, without their time stamps."""
        if not self.trace_file.exists():
            return []
        return [line[:40].rstrip() for line in self.trace_file.read_text(errors="replace").splitlines()]

    def kill(self):
        if self.host.poll() is None:
            bench.stop(self.host, timeout=0)


def shows_the_game(width: int, height: int, bgr: bytes) -> bool:
    """The simulator's red band across the top of a picture."""
    return all(bgr[(2 * width + x) * 3:(2 * width + x) * 3 + 3] == b"\x00\x00\xff" for x in (8, width // 2, width - 8))


def codes_of(movie: Path) -> list:
    return [frame_code(*frame) for frame in decode_frames(movie)]


class TmpfsDrive:
    """A small tmpfs mounted on a fresh folder and mapped as drive letter
    `letter` in the Wine prefix; unmounted and unmapped on close."""

    def __init__(self, letter: str, size: str):
        self.mount = Path(tempfile.mkdtemp(prefix="karvelo-tmpfs-"))
        subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={size}", "tmpfs", str(self.mount)], check=True)
        self.link = bench.PREFIX / "dosdevices" / f"{letter.lower()}:"
        if self.link.is_symlink():
            self.link.unlink()
        self.link.symlink_to(self.mount)
        self.root = f"{letter.upper()}:\\"

    def close(self):
        if self.link.is_symlink():
            self.link.unlink()
        subprocess.run(["umount", str(self.mount)], check=False)
        self.mount.rmdir()


class RecordingFaults(unittest.TestCase):
    def setUp(self):
        bench.require_bench(self)
        self.out = Path(tempfile.mkdtemp(prefix="karvelo-faults-"))
        self.addCleanup(shutil.rmtree, self.out, True)

    def test_game_killed_mid_recording_leaves_a_complete_movie(self):
        run = HostRun(self.out / "killed.avi")
        try:
            sim = run.record("F1", 1.5)
            pid = int(bench.xdotool("getwindowpid", sim).strip())
            os.kill(pid, signal.SIGKILL)
            self.assertEqual(run.end(), 0)
            self.assertIn("KARVELO: [File(s) saved!]", run.dialogs)
            frames = decode_frames(run.movie)
            self.assertEqual(len(frames), run.trace().count("Writeframe"))
            # A grab racing the kill may copy a window that is not yet torn
            # down and shows nothing; only the last tick's grabs can, and
            # every frame before them holds its replay frame, in order.
            pictures = [shows_the_game(*frame) for frame in frames]
            captured = pictures.index(False) if False in pictures else len(frames)
            self.assertNotIn(True, pictures[captured:])
            self.assertLessEqual(len(frames) - captured, 3)
            codes = [frame_code(*frame) for frame in frames[:captured]]
            self.assertGreater(len(codes), 10)
            self.assertNotIn(None, codes)
            self.assertEqual(codes, sorted(codes))
        finally:
            run.kill()

    @unittest.skipUnless(os.geteuid() == 0, "mounting a tmpfs needs root")
    def test_full_disk_keeps_what_was_written_and_counts_the_lost_frames(self):
        drive = TmpfsDrive("K", "8m")
        try:
            movie = drive.mount / "full.avi"
            run = HostRun(movie, size="640x480")
            try:
                sim = run.record("F1", 2.0)  # 900 KB a frame, some 20 MB for an 8 MB disk
                run.quit_game(sim)
                self.assertEqual(run.end(), 0)
            finally:
                run.kill()
            self.assertRegex(run.dialogs, r"KARVELO: \[File\(s\) saved, but \d+ frames could not be stored!\]")
            lost = int(run.dialogs.split("File(s) saved, but ")[1].split(" ")[0])
            codes = codes_of(movie)
            self.assertGreater(len(codes), 5)
            self.assertNotIn(None, codes)
            self.assertEqual(codes, sorted(codes))
            self.assertGreater(lost, 0)
            self.assertEqual(run.trace().count("Writeframe"), len(codes) + lost)
        finally:
            drive.close()

    def test_read_only_movie_is_refused_and_nothing_else_happens(self):
        movie = self.out / "locked.avi"
        movie.write_bytes(b"an earlier movie")
        movie.chmod(0o444)
        run = HostRun(movie, dialogs=("Select name|ok", "KARVELO|yes", "KARVELO|ok"))
        try:
            self.assertEqual(bench.stop(run.host, timeout=30), 0)
            self.assertIn("KARVELO: [File already exist: overwrite it?]", run.dialogs)
            self.assertIn("KARVELO: [I can't overwrite file...]", run.dialogs)
            self.assertNotIn("Video Compression", run.dialogs)
            self.assertEqual(movie.read_bytes(), b"an earlier movie")
            self.assertEqual(run.trace().count("Writeframe"), 0)
            self.assertEqual(bench.xdotool("search", "--onlyvisible", "--name", SIM_TITLES["NR2003"]), "")
        finally:
            run.kill()

    def test_game_that_quits_at_once_ends_the_run_normally(self):
        quitter = self.out / "gpl.exe"
        shutil.copy(bench.BUILD / "dialog-driver.exe", quitter)  # with no steps it returns at once
        run = HostRun(self.out / "short.avi", exe=quitter)
        try:
            self.assertEqual(run.end(), 0)
            self.assertIn("KARVELO: [File(s) saved!]", run.dialogs)
            self.assertEqual(codes_of(run.movie), [])
        finally:
            run.kill()


def noise(seed: int, size: int) -> str:
    rng = random.Random(seed)
    return "".join(chr(rng.randrange(1, 256)) for _ in range(size))


def saved_keys(folder: Path) -> dict:
    """Section -> key -> value of the settings file as written back, read
    the way the profile service reads it: first header of each name, first
    key of each name inside it."""
    sections, current = {}, None
    for line in (folder / "Karvelo.ini").read_bytes().decode("latin-1").split("\r\n"):
        stripped = line.strip()
        if stripped.startswith("[") and "]" in stripped:
            name = stripped[1:stripped.index("]")].strip().upper()
            current = None if name in sections else sections.setdefault(name, {})
        elif current is not None and "=" in line:
            key, value = line.split("=", 1)
            current.setdefault(key.strip().upper(), value.strip())
    return sections


class BrokenSettingsFile(unittest.TestCase):
    CASES = {
        "binary noise": noise(1, 6000),
        "100,000-character lines": "[GAMES]\nGAMES=" + "7" * 100_000 + "\n[PATHS]\nSAVE=" + "x" * 100_000 +
                                   "\nFOLDERFRAMES=" + "\\" * 100_000 + "\n[RESOLUTION]\nWIDTH=" + "9" * 100_000 +
                                   "\n" + "Z" * 100_000 + "\n",
        "absurd values": "[GAMES]\nGAMES=-2147483649\n[RESOLUTION]\nWIDTH=1e308\nHEIGHT=-0\nASPECTFIX=99\n"
                         "REFRESH=NaN\nVIDEOFORMAT=4294967299\n[CAPTURE]\nAVI=-1e400\nFRAMES=0x10\n"
                         "FRAMEQUALITY=1e9\n[DELAYS]\n1=-5\n2=..\n3=1e-400\n",
    }

    def test_window_opens_with_sane_fields_and_saves_them_back(self):
        bench.require_bench(self)
        for name, content in self.CASES.items():
            with self.subTest(name):
                w = MainWindow(content)
                try:
                    self.assertTrue(w.alive())
                    self.assertEqual(w.close(), 0)
                    keys = saved_keys(w.folder)
                    self.assertTrue({"GAMES", "PATHS", "RESOLUTION", "CAPTURE", "DELAYS"} <= set(keys))
                    self.assertIn(int(keys["GAMES"]["GAMES"]), range(-1, 4))
                    self.assertIn(int(keys["RESOLUTION"]["REFRESH"]), range(-1, 10))
                    self.assertIn(int(keys["RESOLUTION"]["VIDEOFORMAT"]), range(0, 4))
                    self.assertIn(int(keys["RESOLUTION"]["ASPECTFIX"]), range(0, 3))
                    self.assertIn(int(keys["CAPTURE"]["AVI"]), (0, 1))
                    self.assertIn(int(keys["CAPTURE"]["FRAMES"]), (0, 1))
                    self.assertIn(int(keys["CAPTURE"]["FRAMEQUALITY"]), range(0, 101))
                    for section, key in (("PATHS", "SAVE"), ("RESOLUTION", "WIDTH"), ("DELAYS", "1")):
                        self.assertLessEqual(len(keys[section][key]), 254)
                finally:
                    w.kill()


class GamePathsThatAreNoFile(unittest.TestCase):
    def test_wildcards_or_a_folder_are_refused(self):
        bench.require_bench(self)
        game = bench.demo_copy("GPL")
        w = MainWindow("[GAMES]\nGAMES=0\n")
        try:
            # Seven characters after the folder, as long as "gpl.exe": the
            # folder the game's settings are read from is the right one.
            for text in (bench.windows_path(game / "gp*.exe"), bench.windows_path(game / "g?l.exe"),
                         bench.windows_path(game / "players")):
                with self.subTest(text):
                    w.keys("alt+p", "Tab", "ctrl+a", "BackSpace")
                    w.type(text)
                    w.keys("Tab")
                    self.assertIn("KARVELO: [Path Errato!]", answer("KARVELO", "ok"))
            self.assertEqual(w.close(), 0)
            self.assertEqual(w.settings()["PATHS"]["GPLEXE"], "")
        finally:
            w.kill()


class TraceInAMissingFolder(unittest.TestCase):
    def test_recording_runs_as_usual_and_no_file_appears(self):
        bench.require_bench(self)
        missing = Path(tempfile.mkdtemp(prefix="karvelo-trace-")) / "no-such-folder"
        movie = Path(tempfile.mkdtemp(prefix="karvelo-movie-")) / "movie.avi"
        game = bench.demo_copy("NR2003")
        w = MainWindow(f"[GAMES]\nGAMES=3\n[PATHS]\nN2003EXE={bench.windows_path(game / 'NR2003.exe')}\n"
                       f"SAVE={bench.windows_path(movie)}\n[RESOLUTION]\nREFRESH=3\nVIDEOFORMAT=0\n"
                       "[CAPTURE]\nAVI=1\n[DELAYS]\n1=40\n",
                       "-L" + bench.windows_path(missing / "trace.txt"))
        try:
            w.keys("alt+c", "Tab", "space")  # "Start Game"
            dialogs = finish(driver(*OPEN_MOVIE))
            sim = bench.record_replay(SIM_TITLES["NR2003"], "F4", 2.0)
            bench.press(sim, "Escape")
            dialogs += answer("KARVELO", "ok")
            self.assertIn("KARVELO: [File(s) saved!]", dialogs)
            self.assertEqual(w.close(), 0)
            codes = codes_of(movie)
            self.assertGreater(len(codes), 5)
            self.assertNotIn(None, codes)
            self.assertFalse(missing.exists())
        finally:
            w.kill()


if __name__ == "__main__":
    unittest.main()
