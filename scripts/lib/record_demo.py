"""Records the demo replay through the real program, on the virtual display
that scripts/run started, the way a user would: in Karvelo's window it picks
Grand Prix Legends and the demo installation's gpl.exe, presses "Start Game",
names the movie in the save dialog and keeps "Full Frames" in the
compression dialog, records at normal speed from the replay's first frame
until the movie holds about FRAMES frames (300 by default), quits the game
and closes Karvelo. Prints the movie's full path as its last line."""
import os
import subprocess
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tests" / "e2e"))
import bench  # noqa: E402
from recording import GAMES, SIM_TITLES, driver, finish  # noqa: E402
from test_window import MainWindow, answer  # noqa: E402

FRAMES = int(os.environ.get("FRAMES", "300"))
WIDTH, HEIGHT = 640, 480
STORED_FRAME = 8 + WIDTH * 3 * HEIGHT  # chunk header and pixels
GIVE_UP = 300  # seconds: a bench too busy to record is reported, not waited on forever


def record(movie: Path) -> None:
    for old in movie.parent.glob(movie.stem + "*" + movie.suffix):
        old.unlink()
    game = bench.BUILD / "demo" / "GPL" / GAMES["GPL"]
    # 18 frames a second (a capture every second replay frame), "GRAB" 20 ms, an AVI file and no single frames.
    window = MainWindow("[RESOLUTION]\nREFRESH=3\nVIDEOFORMAT=0\nASPECTFIX=0\nWIDTH=640\nHEIGHT=480\n"
                        "[CAPTURE]\nAVI=1\nFRAMES=0\n[DELAYS]\n1=20\n2=0\n3=0\n")
    try:
        window.keys("alt+g", "Tab", "Down", "Tab")  # Grand Prix Legends; leaving the list enables the path
        window.keys("alt+p", "Tab")
        window.type(bench.windows_path(game))
        window.keys("Tab", pause=1.0)  # leaving the path reads the game's display settings
        window.keys("alt+c", "Tab")
        bench.press(window.window, "space")  # "Start Game"
        said = finish(driver(f"Select name|name:{bench.windows_path(movie)}", "Video Compression|ok",
                             "KARVELO|ok"), timeout=120)
        if "missing" in said:
            raise SystemExit(f"the recording did not start: {said.strip()}")
        sim = bench.wait_for_window(SIM_TITLES["GPL"], timeout=60)
        time.sleep(0.5)
        bench.press(sim, "F4")  # normal speed, from the replay's first frame
        deadline = time.monotonic() + GIVE_UP
        while (not movie.exists() or movie.stat().st_size < FRAMES * STORED_FRAME) and time.monotonic() < deadline:
            time.sleep(0.2)
        bench.xdotool("key", "F8")  # pause, so no grab meets the closing game
        time.sleep(0.5)
        bench.press(sim, "Escape")  # quit the game: the movie is completed
        print(answer("KARVELO", "ok").strip(), file=sys.stderr)
        window.close()
    finally:
        window.kill()


if __name__ == "__main__":
    bench.ARTIFACTS.mkdir(parents=True, exist_ok=True)
    movie = bench.ARTIFACTS / "demo-replay.avi"
    record(movie)
    frames = subprocess.run(["ffprobe", "-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                             "stream=nb_read_frames", "-of", "csv=p=0", str(movie)],
                            capture_output=True, text=True, check=True).stdout.strip()
    print(f"{frames} frames recorded", file=sys.stderr)
    print(movie)
