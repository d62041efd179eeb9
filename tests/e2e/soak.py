"""A long recording by the real program, run by hand through scripts/soak.

    soak.py [FRAMES]          records FRAMES captured frames (10,000 by
                              default) and prints the program's resources
                              after frame 100, halfway and at the end
    soak.py --kill [FRAMES]   ends the program with TerminateProcess after
                              FRAMES frames (300 by default) and prints how
                              many frames ffmpeg still reads from the movie

Resources are sampled with proc-stats while the recording is paused (F8),
so no frame is half made: GDI objects, user objects, kernel handles and
private memory as the program sees them, and the resident anonymous memory
of its Linux process."""
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

import bench
from recording import SIM_TITLES, driver, finish
from test_window import MainWindow, answer

WIDTH, HEIGHT = 320, 240
CHUNK = 8 + WIDTH * 3 * HEIGHT  # one stored frame: chunk header and pixels


class Soak:
    def __init__(self):
        self.folder = Path(tempfile.mkdtemp(prefix="karvelo-soak-"))
        self.movie = self.folder / "movie.avi"
        game = bench.demo_copy("NR2003")
        # 36 frames a second at -4X: four captures on every pass of the runner.
        self.window = MainWindow(f"[GAMES]\nGAMES=3\n[PATHS]\nN2003EXE={bench.windows_path(game / 'NR2003.exe')}\n"
                                 f"SAVE={bench.windows_path(self.movie)}\n[RESOLUTION]\nREFRESH=9\n"
                                 f"VIDEOFORMAT=0\nASPECTFIX=0\nWIDTH={WIDTH}\nHEIGHT={HEIGHT}\n[CAPTURE]\nAVI=1\n"
                                 "[DELAYS]\n1=20\n")
        self.pid = int(bench.xdotool("getwindowpid", self.window.window).strip())
        self.window.keys("alt+c", "Tab", "space")  # "Start Game"
        print(finish(driver("Select name|ok", "Video Compression|ok", "KARVELO|ok")).strip())
        self.sim = bench.wait_for_window(SIM_TITLES["NR2003"])
        time.sleep(0.5)
        self.key("F1")
        self.started = time.monotonic()

    def key(self, key: str):
        bench.press(self.sim, key)

    def frames(self) -> int:
        """Frames stored so far, from the size of the movie and its parts."""
        stored = sum(p.stat().st_size for p in self.folder.glob("movie*.avi"))
        return max(0, (stored - 64 * 1024) // CHUNK)

    def wait_for(self, frames: int):
        while self.frames() < frames:
            time.sleep(0.2)

    def sample(self, label: str):
        self.key("F8")
        time.sleep(1.0)
        counts = subprocess.run([bench.WINE, str(bench.BUILD / "proc-stats.exe"), "karvelo.exe"],
                                capture_output=True, text=True).stdout.strip()
        status = dict(line.split(":", 1) for line in Path(f"/proc/{self.pid}/status").read_text().splitlines())
        print(f"{label}: frames={self.frames()} {counts} rss_anon={status['RssAnon'].strip()}"
              f" elapsed={time.monotonic() - self.started:.0f}s", flush=True)
        self.key("F1")

    def finish(self):
        self.key("F8")
        time.sleep(0.5)
        self.key("Escape")
        print(answer("KARVELO", "ok").strip())
        self.window.close()


def soak(total: int):
    run = Soak()
    try:
        run.wait_for(100)
        run.sample("after frame 100")
        run.wait_for(total // 2)
        run.sample("halfway")
        run.wait_for(total)
        run.sample("at the end")
        run.finish()
        parts = sorted(run.folder.glob("movie*.avi"))
        print("movie files:", ", ".join(f"{p.name} {p.stat().st_size} bytes" for p in parts))
    finally:
        run.window.kill()
        shutil.rmtree(run.folder)


def kill(frames: int):
    run = Soak()
    try:
        run.wait_for(frames)
        written = run.frames()
        subprocess.run([bench.WINE, "taskkill", "/F", "/IM", "karvelo.exe"], capture_output=True)
        time.sleep(2.0)
        size = run.movie.stat().st_size
        raw = subprocess.run(["ffmpeg", "-v", "error", "-i", str(run.movie), "-vsync", "passthrough", "-f", "rawvideo",
                              "-pix_fmt", "bgr24", "-"], capture_output=True)
        recovered = len(raw.stdout) // (WIDTH * HEIGHT * 3)
        print(f"killed after about {written} frames: file {size} bytes, ffmpeg reads {recovered} frames"
              f"{' (' + raw.stderr.decode(errors='replace').strip().splitlines()[-1] + ')' if raw.stderr else ''}")
        run.key("Escape")
    finally:
        run.window.kill()
        shutil.rmtree(run.folder)


if __name__ == "__main__":
    args = sys.argv[1:]
    if args and args[0] == "--kill":
        kill(int(args[1]) if len(args) > 1 else 300)
    else:
        soak(int(args[0]) if args else 10_000)
