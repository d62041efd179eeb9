"""End to end: the capture run records the replay simulator under Wine; the
movie is read back with ffprobe and ffmpeg and every frame's code decoded."""
import struct
import subprocess
import unittest
from pathlib import Path

import bench
from recording import Recording, decode_frames, driver, finish, frame_code, predicted, probe, speed_pattern

RED, BLUE = (0, 0, 255), (255, 0, 0)  # as BGR


def row_colours(width: int, height: int, bgr: bytes) -> list:
    """The colour of each row when the whole row has one pure colour, else None."""
    rows = []
    for y in range(height):
        line = bgr[y * width * 3:(y + 1) * width * 3]
        first = tuple(line[:3])
        uniform = all(tuple(line[x:x + 3]) == first for x in range(0, len(line), 3 * 8))
        rows.append(first if uniform else None)
    return rows


def main_header_rate(path: Path) -> int:
    """Microseconds per frame from the file's main AVI header."""
    with open(path, "rb") as f:
        head = f.read(36)
    assert head[:4] == b"RIFF" and head[24:28] == b"avih"
    return struct.unpack("<I", head[32:36])[0]


class RecordingTest(unittest.TestCase):
    def setUp(self):
        bench.require_bench(self)

    def assert_sequence(self, rec: Recording, fps: int, speed_index: int, inverted: bool = False):
        frames = decode_frames(rec.movie)
        self.assertGreater(len(frames), 5, rec.dialogs)
        if inverted:
            frames = [(w, h, bytes(255 - b for b in data)) for w, h, data in frames]
        codes = [frame_code(w, h, data) for w, h, data in frames]
        self.assertNotIn(None, codes)
        self.assertEqual(codes, predicted(speed_pattern(fps, speed_index), codes[0], len(codes)))
        return frames

    def test_normal_speed_captures_every_second_replay_frame(self):
        rec = Recording(fps=18, keys=("F4",))
        self.assertIn("KARVELO: [File(s) saved!]", rec.dialogs)
        stream = probe(rec.movie)["streams"][0]
        self.assertEqual(stream["r_frame_rate"], "18/1")
        self.assertEqual((stream["width"], stream["height"]), (640, 480))
        self.assertEqual(main_header_rate(rec.movie), 55556)
        self.assert_sequence(rec, 18, 3)
        self.assertIn("PushKey executed", rec.trace())

    def test_slow_motion_at_36_is_written_as_30_with_both_bands(self):
        rec = Recording(fps=36, keys=("F1",), seconds=2, video_format=0, size="320x240")
        self.assertEqual(probe(rec.movie)["streams"][0]["r_frame_rate"], "30/1")
        self.assertEqual(main_header_rate(rec.movie), 33333)
        frames = self.assert_sequence(rec, 36, 0)
        rows = row_colours(*frames[0])
        self.assertIn(RED, rows[:40])
        self.assertIn(BLUE, rows[-40:])

    def test_full_screen_16_9_cuts_both_bands(self):
        def full_screen(game_dir: Path):
            ini = game_dir / "app.ini"
            ini.write_text(ini.read_text().replace("fullScreen=0", "fullScreen=1"))

        rec = Recording(fps=36, keys=("F7",), seconds=3, video_format=3, size="640x360", demo_setup=full_screen,
                        extra=("/fullscreen",))
        frames = self.assert_sequence(rec, 36, 6)
        for frame in frames:
            rows = row_colours(*frame)
            self.assertNotIn(RED, rows)
            self.assertNotIn(BLUE, rows)

    def test_matrix_mode_steps_with_the_bar_and_saves_jpeg_frames(self):
        rec = Recording(fps=18, keys=("F9",), seconds=2, frames=True, size="320x240")
        self.assertIn('[Save Frame (', "".join(f"[{line}" for line in rec.trace()))
        self.assert_sequence(rec, 18, 3)
        shots = sorted(rec.folder.glob("shot*.jpg"))
        self.assertEqual(len(shots), len(decode_frames(rec.movie)))
        self.assertEqual(shots[0].name, "shot0001.jpg")
        stream = probe(shots[0])["streams"][0]
        self.assertEqual((stream["codec_name"], stream["width"], stream["height"]), ("mjpeg", 320, 240))
        raw = subprocess.run(["ffmpeg", "-v", "error", "-i", str(shots[-1]), "-f", "rawvideo", "-pix_fmt", "bgr24",
                              "-"], capture_output=True, check=True).stdout
        self.assertIsNotNone(frame_code(320, 240, raw))

    def test_older_family_runner_at_4x(self):
        rec = Recording(fps=36, keys=("F7",), seconds=3, win98=True, size="320x240")
        self.assert_sequence(rec, 36, 6)
        self.assertIn("KARVELO: [File(s) saved!]", rec.dialogs)

    def test_test_compressor_chosen_in_the_dialog(self):
        rec = Recording(fps=18, keys=("F5",), seconds=4, compressor="Karvelo test codec", size="320x240")
        self.assertNotIn("no compressor", rec.dialogs)
        # The test codec inverts every byte: only frames that went through it decode.
        self.assert_sequence(rec, 18, 4, inverted=True)

    def test_cancelled_compression_dialog_starts_nothing(self):
        folder = bench.demo_copy("NR2003")
        movie = folder.parent / "cancelled.avi"
        host = bench.start(bench.BUILD / "capture-host.exe", f"/exe:{bench.windows_path(folder / 'NR2003.exe')}",
                           f"/avi:{bench.windows_path(movie)}")
        said = finish(driver("Select name|ok", "Video Compression|cancel"))
        self.assertEqual(bench.stop(host, timeout=20), 0, said)
        self.assertNotIn("KARVELO", said)
        self.assertEqual(bench.xdotool("search", "--name", "Replay").split(), [])
        if movie.exists():  # left closed: it can be removed
            movie.unlink()


if __name__ == "__main__":
    unittest.main()
