"""Recording helpers: one capture run of the replay simulator through the
capture host, with the dialogs answered from outside, and the movie read
back frame by frame with ffprobe and ffmpeg."""
import json
import subprocess
import tempfile
import time
from pathlib import Path

import bench

GAMES = {"GPL": "gpl.exe", "NR4": "Nascar Racing 4.exe", "NR2002": "NR2002.exe", "NR2003": "NR2003.exe"}
SIM_TITLES = {"GPL": "Grand Prix Legends - Replay", "NR4": "Nascar 4 - Replay",
              "NR2002": "Nascar 2002 Season - Replay", "NR2003": "Nascar 2003 Season - Replay"}


def driver(*steps: str) -> subprocess.Popen:
    """Answers dialogs in order: "TITLE|ok", "TITLE|pick:TEXT", ..."""
    return subprocess.Popen([bench.WINE, str(bench.BUILD / "dialog-driver.exe"), *steps],
                            cwd=str(bench.BUILD), stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)


def finish(process: subprocess.Popen, timeout: float = 60) -> str:
    try:
        out, _ = process.communicate(timeout=timeout)
    except subprocess.TimeoutExpired:
        process.kill()
        out, _ = process.communicate()
    return out


class Recording:
    """One capture run: the movie, the single frames and what the dialogs said."""

    def __init__(self, game: str = "NR2003", fps: int = 18, keys: tuple = ("F4",), seconds: float = 3.0,
                 size: str = "640x480", video_format: int = 0, grab: int = 60, avi: bool = True,
                 frames: bool = False, log: bool = True, compressor: str = "", win98: bool = False, demo_setup=None,
                 extra: tuple = ()):
        self.folder = Path(tempfile.mkdtemp(prefix="karvelo-rec-"))
        self.game_dir = bench.demo_copy(game)
        if demo_setup:
            demo_setup(self.game_dir)
        self.movie = self.folder / "movie.avi"
        args = [f"/exe:{bench.windows_path(self.game_dir / GAMES[game])}", f"/fps:{fps}", f"/grab:{grab}",
                f"/size:{size}", f"/format:{video_format}"]
        if log:
            args.append(f"/log:{bench.windows_path(self.folder / 'trace.txt')}")
        args += list(extra)
        steps = []
        if avi:
            args.append(f"/avi:{bench.windows_path(self.movie)}")
            steps += ["Select name|ok", f"Video Compression|pick:{compressor}" if compressor else "Video Compression|ok"]
        if compressor:
            args.append("/codec")
        if frames:
            args.append(f"/frames:{bench.windows_path(self.folder)}\\shot")
        steps.append("KARVELO|ok")
        host_exe = bench.BUILD / "capture-host.exe"
        if win98:
            self._set_version("capture-host.exe", "win98")
        try:
            host = bench.start(host_exe, *args)
            self.dialogs = finish(driver(*steps))
            title = SIM_TITLES.get(game, game)
            sim = bench.wait_for_window(title)
            time.sleep(0.5)
            for key in keys:
                bench.press(sim, key)
                time.sleep(seconds)
            # Pause before quitting, so no grab meets a closing window.
            bench.xdotool("key", "F8")
            time.sleep(0.5)
            bench.press(sim, "Escape")
            self.dialogs += finish(driver("KARVELO|ok"))
            bench.stop(host, timeout=30)
        finally:
            if win98:
                self._set_version("capture-host.exe", None)

    @staticmethod
    def _set_version(exe: str, version):
        key = f"HKCU\\Software\\Wine\\AppDefaults\\{exe}"
        if version:
            cmd = ["reg", "add", key, "/v", "Version", "/d", version, "/f"]
        else:
            cmd = ["reg", "delete", key, "/f"]
        subprocess.run([bench.WINE, *cmd], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)

    def trace(self) -> list:
        path = self.folder / "trace.txt"
        if not path.exists():
            return []
        return [line[:40].rstrip() for line in path.read_text(errors="replace").splitlines()]


def probe(path: Path) -> dict:
    out = subprocess.run(["ffprobe", "-v", "error", "-show_streams", "-show_format", "-of", "json", str(path)],
                         capture_output=True, text=True, check=True).stdout
    return json.loads(out)


def decode_frames(path: Path):
    """Every stored frame once, as (width, height, top-down BGR bytes)."""
    stream = probe(path)["streams"][0]
    width, height = int(stream["width"]), int(stream["height"])
    raw = subprocess.run(["ffmpeg", "-v", "error", "-i", str(path), "-vsync", "passthrough", "-f", "rawvideo",
                          "-pix_fmt", "bgr24", "-"], capture_output=True, check=True).stdout
    size = width * height * 3
    return [(width, height, raw[i:i + size]) for i in range(0, len(raw) - size + 1, size)]


def frame_code(width: int, height: int, bgr: bytes, center_y: float = 0.5):
    """The simulator's frame number read from a picture, or None."""
    left, right = width // 10, width - width // 10
    y = int(height * center_y)
    value = 0
    for i in range(16):
        x = (left + (right - left) * i // 16 + left + (right - left) * (i + 1) // 16) // 2
        p = (y * width + x) * 3
        level = sum(bgr[p:p + 3]) // 3
        if level > 190:
            value |= 1 << i
        elif level > 64:
            return None
    return value


def predicted(pattern: str, first_frame: int, count: int) -> list:
    """Replay frames the movie should hold: each tick looks at four positions
    and then the replay steps on by one frame."""
    frames, tick, position = [], 0, 0
    while len(frames) < count:
        for _ in range(4):
            if pattern[position] == "X":
                frames.append(first_frame + tick)
            position = (position + 1) % 144
        tick += 1
    return frames[:count]


def speed_pattern(fps: int, index: int) -> str:
    """The capture pattern as the program builds it (single-precision sums)."""
    import struct

    def single(x):
        return struct.unpack("f", struct.pack("f", x))[0]

    n = [fps * 4, fps * 3, fps * 2, fps, fps // 2, fps // 3, fps // 4][index]
    cells = [" "] * 144
    step = single(144 / n)
    pos = single(1.0)
    while pos <= 144:
        cells[int(pos) - 1] = "X"
        pos = single(pos + step)
    return "".join(cells)
