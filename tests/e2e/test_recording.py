"""End to end: the capture run records the replay simulator under Wine; the
movie is read back with ffprobe and ffmpeg and every frame's code decoded."""
import unittest

import bench
from recording import Recording, decode_frames, frame_code, predicted, probe, speed_pattern


class RecordingTest(unittest.TestCase):
    def setUp(self):
        bench.require_bench(self)

    def assert_sequence(self, rec: Recording, fps: int, speed_index: int):
        frames = decode_frames(rec.movie)
        self.assertGreater(len(frames), 8, rec.dialogs)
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
        self.assert_sequence(rec, 18, 3)


if __name__ == "__main__":
    unittest.main()
