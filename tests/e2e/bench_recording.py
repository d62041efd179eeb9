"""Recording benchmarks under Wine; they print figures and assert nothing.
Not part of scripts/test (about 40 s). Run them on the bench of scripts/lib/bench.sh:

  export KARVELO_BUILD_DIR=$PWD/build-<name>; source scripts/lib/bench.sh
  make_prefix; start_display
  KARVELO_BUILD=$BUILD/win-x86_64 python3 tests/e2e/bench_recording.py; stop_bench

1. Per captured frame: a window grab into a new bitmap plus its AVI write,
   1:1 at 640 x 480 and scaled from 1024 x 768 (capture-bench.exe).
2. A whole recording at normal speed with "GRAB" 20 ms and the other delays
   0: wall time over (replay frames advanced x 20 ms)."""
import subprocess
import time

import bench
from recording import Recording, decode_frames, frame_code


def per_frame():
    out = subprocess.run([bench.WINE, str(bench.BUILD / "capture-bench.exe"), bench.windows_path(bench.ARTIFACTS)],
                         cwd=str(bench.BUILD), capture_output=True, text=True, check=True).stdout
    print(out.strip())


def recording_ratio(replay_frames: int = 500):
    seconds = replay_frames * 0.020
    started = time.monotonic()
    rec = Recording(fps=18, keys=("F4",), seconds=seconds, grab=20, size="640x480")
    codes = [frame_code(w, h, data) for w, h, data in decode_frames(rec.movie)]
    codes = [c for c in codes if c is not None]
    advanced = codes[-1] - codes[0] + 2  # captures fall on every second replay frame
    print(f"recording: {advanced} replay frames in {seconds:.2f} s with GRAB 20 ms: "
          f"ratio {seconds / (advanced * 0.020):.2f} (run took {time.monotonic() - started:.0f} s)")


if __name__ == "__main__":
    bench.ARTIFACTS.mkdir(parents=True, exist_ok=True)
    per_frame()
    recording_ratio()
