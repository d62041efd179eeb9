"""Recording benchmarks under Wine; they print figures and assert nothing.
Not part of scripts/test (about 2 minutes). Run them on the bench of scripts/lib/bench.sh:

  export KARVELO_BUILD_DIR=$PWD/build-<name>; source scripts/lib/bench.sh
  make_prefix; start_display
  KARVELO_BUILD=$BUILD/win-x86_64 python3 tests/e2e/bench_recording.py; stop_bench

1. Per captured frame: a window grab into a new bitmap plus its AVI write,
   from a window of its own 1:1 at 640 x 480 and scaled from 1024 x 768, and
   1:1 from the replay simulator's window, another process's as a game's is
   (capture-bench.exe).
2. A whole recording at normal speed with "GRAB" 20 ms, the other delays 0
   and no trace: wall time over (replay frames advanced x 20 ms).
Each is run RUNS times (3 by default) and the median printed last: the
machines are shared, so single runs vary by half."""
import os
import statistics
import subprocess
import time

import bench
from recording import GAMES, SIM_TITLES, Recording, decode_frames, frame_code

RUNS = int(os.environ.get("RUNS", "3"))


def per_frame():
    game = bench.demo_copy("GPL")
    sim = bench.start(game / GAMES["GPL"])
    try:
        bench.wait_for_window(SIM_TITLES["GPL"])
        time.sleep(1.0)
        figures = {}
        for _ in range(RUNS):
            out = subprocess.run([bench.WINE, str(bench.BUILD / "capture-bench.exe"),
                                  bench.windows_path(bench.ARTIFACTS), SIM_TITLES["GPL"]],
                                 cwd=str(bench.BUILD), capture_output=True, text=True, check=True).stdout
            print(out.strip())
            for line in out.splitlines():
                label, _, figure = line.rpartition(":")
                figures.setdefault(label, []).append(float(figure.split()[0]))
        for label, values in figures.items():
            print(f"median {label}: {statistics.median(values):.2f} ms/frame")
    finally:
        bench.stop(sim, timeout=0)


def recording_ratio(replay_frames: int = 500):
    seconds = replay_frames * 0.020
    ratios = []
    for _ in range(RUNS):
        rec = Recording(fps=18, keys=("F4",), seconds=seconds, grab=20, size="640x480", log=False)
        codes = [frame_code(w, h, data) for w, h, data in decode_frames(rec.movie)]
        codes = [c for c in codes if c is not None]
        advanced = codes[-1] - codes[0] + 2  # captures fall on every second replay frame
        ratios.append(seconds / (advanced * 0.020))
        print(f"recording: {advanced} replay frames in {seconds:.2f} s with GRAB 20 ms: ratio {ratios[-1]:.2f}")
    print(f"median recording ratio: {statistics.median(ratios):.2f}")


if __name__ == "__main__":
    bench.ARTIFACTS.mkdir(parents=True, exist_ok=True)
    per_frame()
    recording_ratio()
