#!/usr/bin/env python3
"""Draws the credits pictures: nine racing scenes of 300 x 178 pixels (the
slide backgrounds) and the 100 x 63 logo, as 24-bit BMP files, plus a
resource script that binds them to the ids of src/credits/win32/CreditsArt.h.

Usage: draw_credits_art.py OUTPUT_FOLDER

Everything is drawn from code at twice the size and averaged down, so the
edges come out smooth; the random-looking details come from a fixed seed, so
every build draws the same pixels."""
import math
import random
import struct
import sys
from pathlib import Path

SS = 2  # supersampling factor


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.W, self.H = w * SS, h * SS
        self.rows = [bytearray(self.W * 3) for _ in range(self.H)]

    # All coordinates are in final pixels; colours are (r, g, b).
    def _span(self, Y, X0, X1, c, a):
        X0, X1 = max(0, X0), min(self.W, X1)
        if X1 <= X0 or not 0 <= Y < self.H:
            return
        row = self.rows[Y]
        if a >= 1:
            row[X0 * 3:X1 * 3] = bytes(c) * (X1 - X0)
            return
        for i in range(X0 * 3, X1 * 3, 3):
            for k in range(3):
                row[i + k] = int(row[i + k] + (c[k] - row[i + k]) * a)

    def gradient(self, y0, y1, c0, c1):
        Y0, Y1 = int(y0 * SS), int(y1 * SS)
        for Y in range(max(0, Y0), min(self.H, Y1)):
            t = (Y - Y0) / max(1, Y1 - Y0 - 1)
            self._span(Y, 0, self.W, mix(c0, c1, t), 1)

    def rect(self, x0, y0, x1, y1, c, a=1.0):
        for Y in range(int(y0 * SS), int(y1 * SS)):
            self._span(Y, int(x0 * SS), int(x1 * SS), c, a)

    def polygon(self, pts, c, a=1.0):
        P = [(x * SS, y * SS) for x, y in pts]
        ys = [p[1] for p in P]
        for Y in range(max(0, int(min(ys))), min(self.H, int(max(ys)) + 1)):
            yc = Y + 0.5
            xs = []
            for (xa, ya), (xb, yb) in zip(P, P[1:] + P[:1]):
                if (ya <= yc < yb) or (yb <= yc < ya):
                    xs.append(xa + (yc - ya) * (xb - xa) / (yb - ya))
            xs.sort()
            for i in range(0, len(xs) - 1, 2):
                self._span(Y, int(round(xs[i])), int(round(xs[i + 1])), c, a)

    def ellipse(self, cx, cy, rx, ry, c, a=1.0):
        CX, CY, RX, RY = cx * SS, cy * SS, rx * SS, ry * SS
        for Y in range(int(CY - RY), int(CY + RY) + 1):
            d = 1 - ((Y + 0.5 - CY) / RY) ** 2
            if d > 0:
                half = RX * math.sqrt(d)
                self._span(Y, int(round(CX - half)), int(round(CX + half)), c, a)

    def glow(self, cx, cy, r, c, strength=1.0):
        """A soft light: full colour at the centre fading out at radius r."""
        CX, CY, R = cx * SS, cy * SS, r * SS
        for Y in range(max(0, int(CY - R)), min(self.H, int(CY + R) + 1)):
            row = self.rows[Y]
            for X in range(max(0, int(CX - R)), min(self.W, int(CX + R) + 1)):
                d = math.hypot(X + 0.5 - CX, Y + 0.5 - CY) / R
                if d < 1:
                    a = strength * (1 - d) ** 2
                    i = X * 3
                    for k in range(3):
                        row[i + k] = min(255, int(row[i + k] + c[k] * a))

    def line(self, x0, y0, x1, y1, width, c, a=1.0):
        dx, dy = x1 - x0, y1 - y0
        n = math.hypot(dx, dy) or 1
        ox, oy = -dy / n * width / 2, dx / n * width / 2
        self.polygon([(x0 + ox, y0 + oy), (x1 + ox, y1 + oy), (x1 - ox, y1 - oy), (x0 - ox, y0 - oy)], c, a)

    def bmp(self):
        """The picture averaged down to its real size, as a 24-bit bottom-up BMP."""
        stride = (self.w * 3 + 3) & ~3
        body = bytearray()
        for y in range(self.h - 1, -1, -1):
            src = self.rows[y * SS:(y + 1) * SS]
            line = bytearray(stride)
            for x in range(self.w):
                for k, dst in ((2, 0), (1, 1), (0, 2)):  # RGB in, BGR out
                    total = 0
                    for r in src:
                        for sx in range(SS):
                            total += r[(x * SS + sx) * 3 + k]
                    line[x * 3 + dst] = total // (SS * SS)
            body += line
        header = struct.pack("<2sIHHI", b"BM", 54 + len(body), 0, 0, 54)
        info = struct.pack("<IiiHHIIiiII", 40, self.w, self.h, 1, 24, 0, len(body), 2835, 2835, 0, 0)
        return header + info + bytes(body)


def mix(c0, c1, t):
    t = min(1.0, max(0.0, t))
    return tuple(int(a + (b - a) * t) for a, b in zip(c0, c1))


# ---- scenery ---------------------------------------------------------------

def stars(cv, rng, count, bottom):
    for _ in range(count):
        x, y = rng.uniform(0, cv.w), rng.uniform(0, bottom)
        b = rng.randint(150, 255)
        cv.rect(x, y, x + 0.5 * rng.choice((1, 1, 2)), y + 0.5, (b, b, min(255, b + 20)))


def clouds(cv, rng, count, bottom, colour=(255, 255, 255)):
    for _ in range(count):
        x, y, s = rng.uniform(0, cv.w), rng.uniform(8, bottom), rng.uniform(8, 18)
        for _ in range(5):
            cv.ellipse(x + rng.uniform(-s, s), y + rng.uniform(-s / 4, s / 4), s * rng.uniform(0.6, 1.1),
                       s * 0.35, colour, 0.55)


def hills(cv, rng, base, height, colour):
    pts = [(0, base)]
    for i in range(13):
        pts.append((i * cv.w / 12, base - height * (0.5 + 0.5 * math.sin(i * 1.7 + rng.random()))))
    pts.append((cv.w, base))
    cv.polygon(pts, colour)


def road(cv, horizon, bottom_half, top_half, centre, asphalt, edge=(235, 235, 235), kerb=(200, 20, 20),
         dashes=True, light=None):
    """A track running from the bottom edge to the horizon. centre(t) gives
    the track's middle at depth t (0 at the bottom, 1 at the horizon); kerbs
    and the centre line are striped in perspective."""
    for y in range(int(horizon), cv.h):
        t = (cv.h - y) / (cv.h - horizon)
        half = bottom_half + (top_half - bottom_half) * t
        cx = centre(t)
        depth = 40 / max(0.5, y - horizon + 0.5)  # grows toward the horizon
        tint = asphalt
        if light:
            tint = mix(asphalt, light[1], max(0, 1 - abs(t - light[0]) * 3))
        kerb_w = half * 0.09
        stripe = int(depth * 6) % 2
        cv.rect(cx - half - kerb_w, y, cx + half + kerb_w, y + 1, tint)
        cv.rect(cx - half - kerb_w, y, cx - half, y + 1, kerb if stripe else edge)
        cv.rect(cx + half, y, cx + half + kerb_w, y + 1, kerb if stripe else edge)
        if dashes and int(depth * 3) % 2:
            cv.rect(cx - half * 0.015 - 0.3, y, cx + half * 0.015 + 0.3, y + 1, edge)


def car_rear(cv, x, y, s, body, taillight=False):
    """A single-seater seen from behind, its wheels resting on y, s wide."""
    w = s
    cv.ellipse(x, y, w * 0.62, w * 0.06, (20, 20, 20), 0.5)  # shadow
    for side in (-1, 1):
        cv.rect(x + side * w * 0.5 - w * 0.11, y - w * 0.3, x + side * w * 0.5 + w * 0.11, y, (25, 25, 25))
    cv.polygon([(x - w * 0.36, y - w * 0.08), (x + w * 0.36, y - w * 0.08), (x + w * 0.16, y - w * 0.34),
                (x - w * 0.16, y - w * 0.34)], body)
    cv.ellipse(x, y - w * 0.36, w * 0.09, w * 0.08, (250, 220, 30))  # helmet
    cv.rect(x - w * 0.42, y - w * 0.5, x + w * 0.42, y - w * 0.42, body)  # rear wing
    cv.rect(x - w * 0.04, y - w * 0.44, x + w * 0.04, y - w * 0.2, (40, 40, 40))
    if taillight:
        cv.glow(x, y - w * 0.14, w * 0.35, (255, 40, 30), 0.9)
    cv.rect(x - w * 0.05, y - w * 0.16, x + w * 0.05, y - w * 0.11, (255, 60, 40))


def car_side(cv, x, y, s, body, trim=(255, 255, 255), facing=1):
    """A single-seater in profile, s long, wheels resting on y."""
    f = facing
    X = lambda u: x + f * u * s  # noqa: E731  (u from -0.5 at the tail to 0.5 at the nose)
    cv.ellipse(x, y, s * 0.55, s * 0.03, (15, 15, 15), 0.45)
    cv.polygon([(X(-0.48), y - s * 0.07), (X(-0.3), y - s * 0.16), (X(0.05), y - s * 0.15),
                (X(0.25), y - s * 0.1), (X(0.52), y - s * 0.07), (X(0.52), y - s * 0.04),
                (X(-0.48), y - s * 0.04)], body)
    cv.polygon([(X(-0.2), y - s * 0.15), (X(-0.08), y - s * 0.22), (X(0.02), y - s * 0.15)], (30, 30, 30))
    cv.ellipse(X(-0.1), y - s * 0.19, s * 0.04, s * 0.035, (250, 220, 30))  # helmet
    cv.rect(min(X(-0.52), X(-0.4)), y - s * 0.25, max(X(-0.52), X(-0.4)), y - s * 0.2, body)  # rear wing
    cv.rect(min(X(0.46), X(0.56)), y - s * 0.05, max(X(0.46), X(0.56)), y - s * 0.02, body)  # front wing
    cv.line(X(-0.25), y - s * 0.09, X(0.35), y - s * 0.085, s * 0.015, trim)
    for u, r in ((-0.33, 0.09), (0.33, 0.075)):
        cv.ellipse(X(u), y - s * r, s * r, s * r, (22, 22, 22))
        cv.ellipse(X(u), y - s * r, s * r * 0.45, s * r * 0.45, (150, 150, 155))


def chequer(cv, x0, y0, cols, rows, cell, wave, amp, a=1.0):
    """A waving chequered flag, top-left corner at (x0, y0)."""
    for j in range(rows):
        for i in range(cols):
            c = (245, 245, 245) if (i + j) % 2 else (15, 15, 15)
            pts = []
            for di, dj in ((0, 0), (1, 0), (1, 1), (0, 1)):
                u, v = i + di, j + dj
                pts.append((x0 + u * cell, y0 + v * cell + amp * math.sin(u * wave) * (u / cols)))
            shade = 0.85 + 0.15 * math.cos(i * wave)
            cv.polygon(pts, tuple(int(k * shade) for k in c), a)


def grandstand(cv, x0, x1, base, top, colour, rng, lit=None):
    cv.polygon([(x0, base), (x0 + 6, top), (x1 - 6, top), (x1, base)], colour)
    cv.rect(x0 - 2, top - 5, x1 + 2, top - 2, mix(colour, (0, 0, 0), 0.4))
    for y in range(int(top) + 3, int(base) - 1, 3):
        for x in range(int(x0) + 8, int(x1) - 8, 2):
            if rng.random() < 0.45:
                spot = rng.choice(((220, 40, 40), (240, 240, 240), (40, 80, 220), (250, 200, 40)))
                cv.rect(x, y, x + 1, y + 1, lit and mix(spot, lit, 0.5) or spot)


# ---- the nine backgrounds and the logo --------------------------------------

def day_circuit(rng):
    cv = Canvas(300, 178)
    cv.gradient(0, 80, (70, 130, 215), (185, 215, 240))
    clouds(cv, rng, 6, 45)
    hills(cv, rng, 82, 14, (90, 140, 95))
    cv.gradient(80, 178, (95, 165, 70), (60, 125, 45))
    road(cv, 80, 120, 6, lambda t: 150 + 70 * t * t - 30 * t, (92, 92, 98))
    car_rear(cv, 178, 112, 22, (40, 70, 200))
    car_rear(cv, 128, 160, 56, (210, 25, 25))
    return cv


def straight_with_grandstand(rng):
    cv = Canvas(300, 178)
    cv.gradient(0, 70, (100, 160, 230), (205, 225, 245))
    clouds(cv, rng, 4, 40)
    cv.gradient(70, 178, (80, 150, 65), (55, 120, 45))
    grandstand(cv, -10, 120, 95, 52, (150, 150, 160), rng)
    road(cv, 70, 150, 5, lambda t: 150 + 40 * t, (85, 85, 92))
    for x, y, s, c in ((196, 84, 9, (240, 200, 20)), (190, 96, 16, (20, 150, 60)), (170, 128, 34, (200, 30, 30))):
        car_rear(cv, x, y, s, c)
    return cv


def night_race(rng):
    cv = Canvas(300, 178)
    cv.gradient(0, 85, (5, 8, 30), (25, 30, 70))
    stars(cv, rng, 70, 70)
    cv.gradient(85, 178, (12, 30, 15), (8, 22, 10))
    for x in (30, 120, 215, 285):
        cv.rect(x - 1, 30, x + 1, 92, (60, 60, 70))
        cv.rect(x - 7, 26, x + 7, 32, (90, 90, 100))
        cv.glow(x, 29, 30, (255, 245, 200), 0.8)
    road(cv, 85, 110, 5, lambda t: 150 - 60 * t * t + 20 * t, (45, 45, 55), light=(0.5, (110, 110, 115)))
    car_rear(cv, 152, 106, 20, (230, 230, 235), taillight=True)
    car_rear(cv, 170, 158, 50, (200, 20, 20), taillight=True)
    return cv


def pit_lane(rng):
    cv = Canvas(300, 178)
    cv.rect(0, 0, 300, 178, (70, 72, 80))
    cv.rect(0, 0, 300, 16, (35, 35, 40))
    for i, x in enumerate(range(-10, 300, 75)):
        cv.rect(x, 22, x + 66, 105, (25, 25, 30))  # garage openings
        cv.rect(x, 22, x + 66, 30, ((200, 30, 30), (30, 60, 180), (240, 200, 20), (30, 140, 60), (230, 230, 230))[i % 5])
        cv.rect(x + 4, 40, x + 62, 104, (45, 45, 52))
    cv.rect(0, 105, 300, 178, (95, 95, 100))
    cv.rect(0, 132, 300, 134, (240, 240, 240))
    cv.rect(0, 166, 300, 178, (60, 60, 65))
    for x in range(0, 300, 24):  # the speed-limit line
        cv.rect(x, 166, x + 12, 168, (250, 250, 250))
    car_side(cv, 205, 150, 110, (210, 25, 25))
    for x, c in ((150, (210, 25, 25)), (262, (210, 25, 25)), (232, (30, 30, 30))):  # the crew
        cv.ellipse(x, 112, 4, 4, (230, 230, 230))
        cv.rect(x - 4, 116, x + 4, 134, c)
        cv.rect(x - 4, 134, x - 1, 146, (30, 30, 30))
        cv.rect(x + 1, 134, x + 4, 146, (30, 30, 30))
    return cv


def chequered_flag(rng):
    cv = Canvas(300, 178)
    cv.gradient(0, 178, (60, 110, 200), (235, 170, 90))
    clouds(cv, rng, 5, 120, (255, 240, 220))
    cv.rect(34, 10, 38, 178, (200, 200, 205))
    cv.ellipse(36, 10, 4, 4, (230, 200, 60))
    chequer(cv, 38, 16, 12, 7, 17, 0.9, 14)
    return cv


def dusk_grandstand(rng):
    cv = Canvas(300, 178)
    cv.gradient(0, 100, (60, 40, 110), (250, 140, 60))
    cv.ellipse(230, 98, 22, 22, (255, 200, 90))
    grandstand(cv, 40, 300, 112, 62, (40, 30, 50), rng, lit=(255, 170, 80))
    cv.rect(0, 112, 300, 178, (55, 50, 60))
    cv.rect(0, 112, 300, 116, (200, 200, 200))
    cv.rect(0, 160, 300, 163, (200, 200, 200))
    for k in range(12):  # speed streaks behind the passing car
        y = 124 + k * 2.5
        cv.line(20 + 7 * k, y, 150, y, 0.8, (255, 220, 150), 0.35)
    car_side(cv, 195, 150, 100, (250, 150, 10), (30, 30, 30))
    return cv


def night_city(rng):
    cv = Canvas(300, 178)
    cv.gradient(0, 100, (10, 10, 35), (50, 30, 70))
    stars(cv, rng, 30, 40)
    x = 0
    while x < 300:
        w, h = rng.randint(18, 40), rng.randint(30, 75)
        cv.rect(x, 100 - h, x + w, 100, (20, 20, 32))
        for wy in range(100 - h + 4, 96, 6):
            for wx in range(x + 3, x + w - 3, 5):
                if rng.random() < 0.4:
                    cv.rect(wx, wy, wx + 2, wy + 3, (250, 220, 120))
        x += w + rng.randint(0, 4)
    cv.rect(0, 100, 300, 178, (25, 25, 30))
    road(cv, 100, 130, 8, lambda t: 150 - 30 * t, (50, 50, 58), (220, 220, 220), (30, 60, 200),
         light=(0.3, (90, 90, 100)))
    cv.rect(0, 98, 300, 103, (170, 170, 180))  # barrier
    car_rear(cv, 138, 124, 24, (30, 120, 220), taillight=True)
    return cv


def start_lights(rng):
    cv = Canvas(300, 178)
    cv.gradient(0, 90, (150, 160, 175), (205, 210, 215))
    cv.gradient(90, 178, (70, 120, 60), (50, 100, 45))
    road(cv, 90, 160, 14, lambda t: 150, (80, 80, 86), dashes=False)
    for y in range(100, 178, 14):  # grid slots
        t = (178 - y) / 88
        half = 160 + (14 - 160) * t
        cv.rect(150 - half * 0.6, y, 150 - half * 0.1, y + 1, (240, 240, 240))
        cv.rect(150 + half * 0.1, y + 7, 150 + half * 0.6, y + 8, (240, 240, 240))
    cv.rect(20, 18, 24, 100, (40, 40, 45))
    cv.rect(276, 18, 280, 100, (40, 40, 45))
    cv.rect(20, 18, 280, 62, (30, 30, 35))
    for i in range(5):
        x = 70 + i * 40
        cv.rect(x - 14, 22, x + 14, 58, (15, 15, 18))
        cv.ellipse(x, 32, 8, 8, (255, 30, 20))
        cv.glow(x, 32, 16, (255, 60, 40), 0.7)
        cv.ellipse(x, 49, 8, 8, (255, 30, 20))
        cv.glow(x, 49, 16, (255, 60, 40), 0.7)
    return cv


def team_car_head_on(rng):
    cv = Canvas(300, 178)
    cv.gradient(0, 95, (90, 150, 225), (210, 230, 245))
    clouds(cv, rng, 5, 50)
    cv.gradient(95, 178, (90, 90, 96), (60, 60, 66))
    for x in range(0, 300, 30):  # team banners on the pit wall
        cv.rect(x, 80, x + 28, 95, ((250, 180, 10), (30, 30, 30))[(x // 30) % 2])
    cv.rect(0, 95, 300, 99, (220, 220, 220))
    x, y, s = 150, 140, 120  # the team's car, head on
    cv.ellipse(x, y, s * 0.6, s * 0.06, (20, 20, 20), 0.5)
    for side in (-1, 1):
        cv.rect(x + side * s * 0.42 - s * 0.09, y - s * 0.26, x + side * s * 0.42 + s * 0.09, y, (25, 25, 25))
    cv.rect(x - s * 0.5, y - s * 0.06, x + s * 0.5, y - s * 0.02, (250, 180, 10))  # front wing
    cv.polygon([(x - s * 0.08, y - s * 0.04), (x + s * 0.08, y - s * 0.04), (x + s * 0.2, y - s * 0.2),
                (x - s * 0.2, y - s * 0.2)], (250, 180, 10))
    cv.ellipse(x, y - s * 0.25, s * 0.07, s * 0.065, (30, 30, 30))
    cv.rect(x - s * 0.05, y - s * 0.27, x + s * 0.05, y - s * 0.24, (120, 200, 255))
    cv.rect(x - s * 0.3, y - s * 0.36, x + s * 0.3, y - s * 0.32, (30, 30, 30))  # rear wing behind
    return cv


def logo(rng):
    cv = Canvas(100, 63)
    cv.gradient(0, 63, (25, 25, 35), (55, 20, 25))
    chequer(cv, 58, 6, 6, 4, 6, 0.8, 3)
    cv.line(4, 56, 60, 30, 5, (220, 30, 30))   # a swoosh of track
    cv.line(30, 58, 96, 40, 3, (250, 180, 10))
    car_side(cv, 34, 40, 44, (230, 230, 235), (220, 30, 30))
    return cv


BACKGROUNDS = [day_circuit, straight_with_grandstand, night_race, pit_lane, chequered_flag,
               dusk_grandstand, night_city, start_lights, team_car_head_on]


def main():
    out = Path(sys.argv[1]).resolve()
    out.mkdir(parents=True, exist_ok=True)
    rc = ['#include "credits/win32/CreditsArt.h"']
    for number, scene in enumerate(BACKGROUNDS, start=1):
        picture = out / f"background{number}.bmp"
        picture.write_bytes(scene(random.Random(number)).bmp())
        rc.append(f'IDB_CREDITS_BACKGROUND1 + {number - 1} BITMAP "{picture}"')
    (out / "logo.bmp").write_bytes(logo(random.Random(0)).bmp())
    rc.append(f'IDB_CREDITS_LOGO BITMAP "{out / "logo.bmp"}"')
    (out / "CreditsArt.rc").write_text("\n".join(rc) + "\n")


if __name__ == "__main__":
    main()
