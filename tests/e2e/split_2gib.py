"""A movie past 2 GiB under Wine, by hand through scripts/split (not part of
scripts/test: about 3 minutes and 3 GB of disk).

The capture host records the full-screen simulator 1:1 at the screen's size
(1280 x 1024, 3.9 MB a frame) at -4X and 36 frames a second, with every delay
0: four captures of each replay frame on every pass, one pass a second (the
NT-family runner waits 1000 ms when "GRAB" is 0). Then ffprobe and ffmpeg
check that the movie went into parts (movie.avi, movie.001.avi, ...), each
under 2^31 bytes, each a complete AVI whose index lists every frame it holds,
all with the same format, and that together they hold every captured frame
once and in order, by the frame codes.

    split_2gib.py [SECONDS]    records for SECONDS (180 by default: ~700 frames, 2.7 GB)"""
import subprocess
import sys
import time

import bench
from recording import Recording, frame_code, predicted, probe, speed_pattern

WIDTH, HEIGHT = 1280, 1024
FORMAT_FIELDS = ("codec_name", "pix_fmt", "width", "height", "r_frame_rate")


def full_screen(game_dir):
    ini = game_dir / "app.ini"
    ini.write_text(ini.read_text().replace("fullScreen=0", "fullScreen=1"))


def parts_of(movie):
    """movie.avi, movie.001.avi, ... as far as they exist."""
    parts, index = [movie], 1
    while (nxt := movie.with_name(f"{movie.stem}.{index:03d}{movie.suffix}")).exists():
        parts.append(nxt)
        index += 1
    return parts


def codes_of(path, width: int, height: int) -> list:
    """Every stored frame's code, decoded from the one row that carries it."""
    row = width * 3
    out = subprocess.run(["ffmpeg", "-v", "error", "-i", str(path), "-vsync", "passthrough", "-vf",
                          f"crop={width}:1:0:{height // 2}", "-f", "rawvideo", "-pix_fmt", "bgr24", "-"],
                         capture_output=True, check=True)
    if out.stderr:
        raise AssertionError(f"{path.name}: ffmpeg reports {out.stderr.decode(errors='replace')[:500]}")
    return [frame_code(width, 1, out.stdout[i:i + row], center_y=0) for i in range(0, len(out.stdout), row)]


def main(seconds: float) -> int:
    started = time.monotonic()
    rec = Recording(game="NR2003", fps=36, keys=("F1",), seconds=seconds, size=f"{WIDTH}x{HEIGHT}", grab=0,
                    demo_setup=full_screen, extra=("/fullscreen",))
    recorded = time.monotonic() - started
    written = sum(1 for line in rec.trace() if line == "Writeframe executed")
    parts = parts_of(rec.movie)
    problems = []
    if "[File(s) saved!]" not in rec.dialogs:
        problems.append(f"final message: {rec.dialogs.strip()}")

    codes, first_format = [], None
    for part in parts:
        size = part.stat().st_size
        stream = probe(part)["streams"][0]
        fmt = {k: stream.get(k) for k in FORMAT_FIELDS}
        first_format = first_format or fmt
        part_codes = codes_of(part, WIDTH, HEIGHT)
        indexed = int(stream.get("nb_frames", -1))
        print(f"{part.name}: {size:,} bytes, {len(part_codes)} frames decoded, {indexed} samples in its header, "
              f"codes {part_codes[0]}..{part_codes[-1]}" if part_codes else f"{part.name}: {size:,} bytes, no frames")
        if size >= 2 ** 31:
            problems.append(f"{part.name} is {size:,} bytes")
        if fmt != first_format:
            problems.append(f"{part.name} format {fmt} differs from {first_format}")
        if indexed != len(part_codes) + 1:  # and the empty chunk at position 0
            problems.append(f"{part.name}: header says {indexed} samples, {len(part_codes)} frames decoded")
        codes += part_codes

    total = sum(p.stat().st_size for p in parts)
    print(f"{len(parts)} parts, {total:,} bytes, {len(codes)} frames of {written} written, "
          f"recorded in {recorded:.0f} s, checked in {time.monotonic() - started - recorded:.0f} s")
    if len(parts) < 2:
        problems.append("the movie was not split: record longer")
    if len(codes) != written:
        problems.append(f"{len(codes)} frames in the parts, {written} written")
    if None in codes:
        problems.append(f"{codes.count(None)} frames without a readable code")
    elif codes != predicted(speed_pattern(36, 0), codes[0], len(codes)):
        problems.append("frames are missing, repeated or out of order")
    for part in parts:
        part.unlink()
    for problem in problems:
        print("FAIL:", problem)
    print("OK" if not problems else f"{len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(float(sys.argv[1]) if len(sys.argv) > 1 else 180))
