"""Records the demo replay on the virtual display that scripts/run started:
the capture engine launches the Nascar 2003 demo, records it at normal speed
for about 20 s (a few hundred frames) and prints the movie's full path last."""
import shutil
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tests" / "e2e"))
import bench  # noqa: E402
from recording import Recording, decode_frames  # noqa: E402

rec = Recording(game="NR2003", fps=18, keys=("F4",), seconds=20, grab=20)
movie = bench.ARTIFACTS / "demo-replay.avi"
bench.ARTIFACTS.mkdir(parents=True, exist_ok=True)
shutil.move(str(rec.movie), movie)
print(f"{len(decode_frames(movie))} frames recorded", file=sys.stderr)
print(movie)
