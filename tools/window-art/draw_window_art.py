#!/usr/bin/env python3
"""Draws the main window's pictures: the title picture (358 x 99, a 24-bit
BMP) and the program's icon (32 x 32, 32-bit ICO): a racing car in front of
a film strip and a chequered flag, with the program's name.

Usage: draw_window_art.py OUTPUT_FOLDER   (writes title.bmp and karvelo.ico)

The outputs are committed beside the resource script; run this again after
changing a drawing."""
import struct
import sys
from pathlib import Path

# 5 x 7 letters of the name.
LETTERS = {
    "K": ["X...X", "X..X.", "X.X..", "XX...", "X.X..", "X..X.", "X...X"],
    "A": [".XXX.", "X...X", "X...X", "XXXXX", "X...X", "X...X", "X...X"],
    "R": ["XXXX.", "X...X", "X...X", "XXXX.", "X.X..", "X..X.", "X...X"],
    "V": ["X...X", "X...X", "X...X", "X...X", ".X.X.", ".X.X.", "..X.."],
    "E": ["XXXXX", "X....", "X....", "XXXX.", "X....", "X....", "XXXXX"],
    "L": ["X....", "X....", "X....", "X....", "X....", "X....", "XXXXX"],
    "O": [".XXX.", "X...X", "X...X", "X...X", "X...X", "X...X", ".XXX."],
}


class Picture:
    def __init__(self, w, h, colour):
        self.w, self.h = w, h
        self.px = [[colour] * w for _ in range(h)]

    def rect(self, x0, y0, x1, y1, colour):
        x0, y0, x1, y1 = (round(v) for v in (x0, y0, x1, y1))
        for y in range(max(0, y0), min(self.h, y1)):
            for x in range(max(0, x0), min(self.w, x1)):
                self.px[y][x] = colour

    def ellipse(self, cx, cy, rx, ry, colour):
        for y in range(max(0, int(cy - ry)), min(self.h, int(cy + ry) + 1)):
            for x in range(max(0, int(cx - rx)), min(self.w, int(cx + rx) + 1)):
                if ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1:
                    self.px[y][x] = colour

    def text(self, word, x, y, scale, colour, shadow=None):
        for i, letter in enumerate(word):
            for row, bits in enumerate(LETTERS[letter]):
                for col, bit in enumerate(bits):
                    if bit == "X":
                        lx, ly = x + (i * 6 + col) * scale, y + row * scale
                        if shadow:
                            self.rect(lx + 2, ly + 2, lx + scale + 2, ly + scale + 2, shadow)
                        self.rect(lx, ly, lx + scale, ly + scale, colour)

    def flag(self, x, y, cells, size):
        for r in range(cells):
            for c in range(cells + 2):
                colour = (250, 250, 250) if (r + c) % 2 == 0 else (20, 20, 20)
                self.rect(x + c * size, y + r * size + c, x + (c + 1) * size, y + (r + 1) * size + c, colour)

    def film_strip(self, y0, y1, hole, pitch):
        self.rect(0, y0, self.w, y1, (18, 18, 22))
        mid = (y0 + y1) // 2
        for x in range(3, self.w, pitch):
            self.rect(x, mid - hole // 2, x + hole + 1, mid + hole // 2 + 1, (235, 225, 200))

    def car(self, x, y, scale):
        """A front-engined racing car of the sixties seen from the side."""
        red, dark, tyre = (200, 24, 28), (120, 10, 14), (25, 25, 25)
        s = scale
        self.ellipse(x + 30 * s, y + 8 * s, 30 * s, 5 * s, red)       # cigar body
        self.rect(x + 4 * s, y + 8 * s, x + 56 * s, y + 12 * s, dark)  # shadowed flank
        self.ellipse(x + 34 * s, y + 3 * s, 6 * s, 3 * s, (40, 40, 60))  # driver's helmet
        self.rect(x + 26 * s, y + 2 * s, x + 30 * s, y + 5 * s, (170, 200, 230))  # screen
        for wx in (12, 48):
            self.ellipse(x + wx * s, y + 12 * s, 6 * s, 6 * s, tyre)
            self.ellipse(x + wx * s, y + 12 * s, 2.5 * s, 2.5 * s, (180, 180, 180))

    def bmp(self):
        row = self.w * 3
        pad = (4 - row % 4) % 4
        data = bytearray()
        for line in reversed(self.px):
            for r, g, b in line:
                data += bytes((b, g, r))
            data += b"\0" * pad
        header = struct.pack("<2sIHHI", b"BM", 54 + len(data), 0, 0, 54)
        info = struct.pack("<IiiHHIIiiII", 40, self.w, self.h, 1, 24, 0, len(data), 2835, 2835, 0, 0)
        return header + info + data

    def ico(self):
        colour = bytearray()
        for line in reversed(self.px):
            for r, g, b in line:
                colour += bytes((b, g, r, 255))
        mask = b"\0" * (((self.w + 31) // 32) * 4 * self.h)
        info = struct.pack("<IiiHHIIiiII", 40, self.w, self.h * 2, 1, 32, 0, len(colour) + len(mask), 0, 0, 0, 0)
        image = info + colour + mask
        directory = struct.pack("<HHH", 0, 1, 1) + struct.pack("<BBBBHHII", self.w, self.h, 0, 0, 1, 32, len(image), 22)
        return directory + image


def title():
    p = Picture(358, 99, (0, 0, 0))
    for y in range(99):  # dusk sky over the track
        p.rect(0, y, 358, y + 1, (30 + y // 3, 60 + y // 2, 110 + y // 2))
    p.rect(0, 66, 358, 99, (70, 70, 76))  # asphalt
    for x in range(0, 358, 24):  # kerb
        p.rect(x, 64, x + 12, 68, (220, 30, 30))
        p.rect(x + 12, 64, x + 24, 68, (240, 240, 240))
    p.film_strip(0, 14, 6, 12)
    p.film_strip(85, 99, 6, 12)
    p.flag(8, 22, 4, 7)
    for y, length in ((52, 40), (58, 60), (46, 28)):  # speed lines
        p.rect(70, y, 70 + length, y + 2, (235, 225, 200))
    p.car(112, 44, 1.2)
    p.text("KARVELO", 188, 24, 4, (250, 205, 40), shadow=(20, 20, 30))
    return p


def icon():
    p = Picture(32, 32, (18, 18, 22))
    for y in range(2, 30, 5):  # sprocket holes on both sides
        p.rect(1, y, 4, y + 3, (235, 225, 200))
        p.rect(28, y, 31, y + 3, (235, 225, 200))
    p.rect(6, 3, 26, 29, (60, 110, 170))
    for r in range(4):
        for c in range(4):
            colour = (250, 250, 250) if (r + c) % 2 == 0 else (20, 20, 20)
            p.rect(8 + c * 4, 5 + r * 4, 12 + c * 4, 9 + r * 4, colour)
    p.ellipse(16, 23, 9, 3, (200, 24, 28))
    p.ellipse(10, 25, 2.5, 2.5, (25, 25, 25))
    p.ellipse(22, 25, 2.5, 2.5, (25, 25, 25))
    return p


def main():
    out = Path(sys.argv[1])
    out.mkdir(parents=True, exist_ok=True)
    (out / "title.bmp").write_bytes(title().bmp())
    (out / "karvelo.ico").write_bytes(icon().ico())


if __name__ == "__main__":
    main()
