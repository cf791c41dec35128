#!/usr/bin/env python3
"""Makes the plug-in's sounds and its collapsed-panel icon.

    scripts/ressources.py [FOLDER]     (default: resources/ beside this script)

Writes Pop.aiff, Tink.aiff and Bruit.aiff (16-bit mono AIFF at 22 050 Hz)
and OvrettePanneauReduitIcone.png (32 x 32 RGBA). The output is the same
bytes on every run, so the files in the repository can be checked against it.
"""

import math
import os
import struct
import sys
import zlib

RATE = 22050


# --- Sounds ---------------------------------------------------------------

def extended80(value):
    """An IEEE 754 80-bit extended real, as AIFF stores its sample rate."""
    mantissa, exponent = math.frexp(value)  # value = mantissa * 2**exponent, 0.5 <= mantissa < 1
    return struct.pack(">HQ", exponent + 16382, int(mantissa * (1 << 64)))


def aiff(samples):
    """The bytes of a mono 16-bit AIFF file holding samples in -1 ... 1."""
    frames = b"".join(struct.pack(">h", max(-32767, min(32767, round(s * 32767))))
                      for s in samples)
    comm = struct.pack(">hLh", 1, len(samples), 16) + extended80(RATE)
    ssnd = struct.pack(">LL", 0, 0) + frames
    chunks = (b"COMM" + struct.pack(">L", len(comm)) + comm +
              b"SSND" + struct.pack(">L", len(ssnd)) + ssnd)
    return b"FORM" + struct.pack(">L", 4 + len(chunks)) + b"AIFF" + chunks


def envelope(t, attack, decay):
    return min(1.0, t / attack) * math.exp(-t / decay)


def pop():
    """A short, low pop: a sine falling from 600 to 180 Hz."""
    out, phase = [], 0.0
    for i in range(int(0.09 * RATE)):
        t = i / RATE
        phase += 2 * math.pi * (180 + 420 * math.exp(-t / 0.012)) / RATE
        out.append(0.8 * envelope(t, 0.002, 0.018) * math.sin(phase))
    return out


def tink():
    """A small bright ping: two inharmonic partials ringing down."""
    out = []
    for i in range(int(0.25 * RATE)):
        t = i / RATE
        s = math.sin(2 * math.pi * 2637 * t) + 0.35 * math.sin(2 * math.pi * 6960 * t)
        out.append(0.5 * envelope(t, 0.001, 0.05) * s)
    return out


def bruit():
    """A soft burst of noise, low-passed, from a fixed seed."""
    out, state, low = [], 12345, 0.0
    for i in range(int(0.3 * RATE)):
        t = i / RATE
        state = (1103515245 * state + 12345) & 0x7FFFFFFF
        low += 0.25 * ((state / 0x3FFFFFFF - 1.0) - low)
        out.append(0.9 * envelope(t, 0.004, 0.07) * low)
    return out


# --- Icon -----------------------------------------------------------------

SIZE = 32
SUB = 4  # samples per pixel side, for the anti-aliasing


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def rounded_box_distance(px, py, left, top, right, bottom, radius):
    """Signed distance to a rounded rectangle (negative inside)."""
    cx, cy = (left + right) / 2, (top + bottom) / 2
    hx, hy = (right - left) / 2 - radius, (bottom - top) / 2 - radius
    qx, qy = abs(px - cx) - hx, abs(py - cy) - hy
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - radius


def inside_triangle(px, py, a, b, c):
    def side(p, q, r):
        return (p[0] - r[0]) * (q[1] - r[1]) - (q[0] - r[0]) * (p[1] - r[1])
    d1, d2, d3 = side((px, py), a, b), side((px, py), b, c), side((px, py), c, a)
    return not ((d1 < 0 or d2 < 0 or d3 < 0) and (d1 > 0 or d2 > 0 or d3 > 0))


def icon_sample(x, y):
    """(coverage of the ink, coverage of the paper) at a point, y downwards."""
    box = rounded_box_distance(x, y, 13.5, 4.5, 29.5, 15.5, 3.0)
    ink = abs(box) <= 0.9
    paper = box < 0
    ink = ink or segment_distance(x, y, 13.5, 13.0, 5.5, 26.0) <= 0.8
    # The arrowhead at the clicked point, along the leader.
    ink = ink or inside_triangle(x, y, (3.0, 30.0), (4.0, 23.0), (9.0, 26.5))
    # The label's text: two short lines inside the frame.
    ink = ink or (abs(y - 8.5) <= 0.7 and 17 <= x <= 26) or (abs(y - 11.5) <= 0.7 and 17 <= x <= 23)
    return ink, paper


def icon():
    rows = []
    for py in range(SIZE):
        row = bytearray([0])  # filter type 0
        for px in range(SIZE):
            ink = paper = 0
            for sy in range(SUB):
                for sx in range(SUB):
                    i, p = icon_sample(px + (sx + 0.5) / SUB, py + (sy + 0.5) / SUB)
                    ink += i
                    paper += p and not i
            ink, paper = ink / SUB ** 2, paper / SUB ** 2
            alpha = ink + paper * 0.85
            grey = 0 if alpha == 0 else round((ink * 58 + paper * 0.85 * 250) / alpha)
            row += bytes([grey, grey, grey, round(255 * alpha)])
        rows.append(bytes(row))

    def chunk(kind, data):
        return (struct.pack(">L", len(data)) + kind + data +
                struct.pack(">L", zlib.crc32(kind + data) & 0xFFFFFFFF))

    header = struct.pack(">LLBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "resources")
    files = {
        "Pop.aiff": aiff(pop()),
        "Tink.aiff": aiff(tink()),
        "Bruit.aiff": aiff(bruit()),
        "OvrettePanneauReduitIcone.png": icon(),
    }
    for name, data in files.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
        print(f"{name}: {len(data)} bytes")


if __name__ == "__main__":
    main()
