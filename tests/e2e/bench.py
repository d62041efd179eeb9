"""The end-to-end bench: the Windows build, Wine and the virtual display that
scripts/test prepared, with small helpers the tests share."""
import os
import shutil
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

BUILD = Path(os.environ.get("KARVELO_BUILD", "build/win-x86_64")).resolve()
ARTIFACTS = Path(os.environ.get("KARVELO_ARTIFACTS", "build/artifacts")).resolve()
WINE = os.environ.get("KARVELO_WINE", "/usr/lib/wine/wine64")
PREFIX = Path(os.environ.get("WINEPREFIX", "build/wineprefix")).resolve()


def require_bench(test_case: unittest.TestCase) -> None:
    if "DISPLAY" not in os.environ or not (BUILD / "karvelo.exe").exists():
        test_case.skipTest("needs the Wine bench of scripts/test")


def windows_path(path: Path) -> str:
    """The Wine path of a Unix path (drive Z: is the Unix root)."""
    return "Z:" + str(Path(path).resolve()).replace("/", "\\")


def start(exe: Path, *args: str, cwd: Path | None = None) -> subprocess.Popen:
    """Starts a Windows program under Wine; stop it with stop()."""
    return subprocess.Popen([WINE, str(exe), *args], cwd=str(cwd or Path(exe).parent),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def stop(process: subprocess.Popen, timeout: float = 10) -> int:
    try:
        return process.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        process.kill()
        return process.wait()


def xdotool(*args: str) -> str:
    return subprocess.run(["xdotool", *args], check=False, capture_output=True, text=True).stdout


def wait_for_window(title: str, timeout: float = 15) -> str:
    """The X id of the first visible window whose title contains `title`."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        ids = xdotool("search", "--onlyvisible", "--name", title).split()
        if ids:
            return ids[0]
        time.sleep(0.1)
    raise AssertionError(f"no window named {title!r} appeared")


def press(window: str, *keys: str) -> None:
    """Brings an X window to the front and presses keys in it."""
    for key in keys:
        xdotool("windowactivate", "--sync", window)
        xdotool("key", key)


def record_replay(title: str, key: str, seconds: float) -> str:
    """Waits for the game's window, presses a hot key in it and lets the
    recording run; the window's X id."""
    window = wait_for_window(title)
    time.sleep(0.5)
    press(window, key)
    time.sleep(seconds)
    return window


def window_geometry(window: str) -> tuple[int, int, int, int]:
    """Left, top, width and height of an X window's client area on the screen
    (xwininfo's absolute position; xdotool's adds the frame twice)."""
    out = subprocess.run(["xwininfo", "-id", window], check=True, capture_output=True, text=True).stdout
    fields = {k.strip(): v.strip() for k, _, v in (line.partition(":") for line in out.splitlines())}
    return (int(fields["Absolute upper-left X"]), int(fields["Absolute upper-left Y"]),
            int(fields["Width"]), int(fields["Height"]))


def screenshot(name: str) -> Path:
    """Saves the whole virtual display as an artifact and returns its path."""
    ARTIFACTS.mkdir(parents=True, exist_ok=True)
    path = ARTIFACTS / f"{name}.png"
    subprocess.run(["import", "-window", "root", str(path)], check=True)
    return path


def demo_copy(game_dir: str) -> Path:
    """A private copy of a demo installation, so a test may change its files."""
    target = Path(tempfile.mkdtemp(prefix="karvelo-demo-")) / game_dir
    shutil.copytree(BUILD / "demo" / game_dir, target)
    return target
