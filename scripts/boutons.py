#!/usr/bin/env python3
"""Makes the images of the panel's buttons.

    scripts/boutons.py [FOLDER]     (default: resources/ beside this script)

Each picture is written as SVG (18 x 18 units, the plus signs 10 x 16) and
rendered by rsvg-convert (Debian package librsvg2-bin) to a PNG at twice its
size, so that it stays sharp on high-density screens:

    frame kinds    OvrSans OvrRect OvrRectPlus OvrRectMoins OvrCercle
                   OvrTriangle OvrTrapeze OvrEditable
    leader kinds   HampesClassiques HampesHorizontales HampesVerticales
    arrowheads     FlElegant FlVecteur FlPleine FlCreuse FlEditable
    points         PtRondPlein PtRondVide PtTrait PtCroix
    plus signs     SignePlus (light interface) SignePlusSombre (dark interface)
    colour dialog  Cadenas (the colour lock), GlissiereCurseur (the channel
                   sliders' knob, 11 x 12, rendered at its own size: the
                   slider cells draw it pixel for point)
    preferences    Magnetisme (beside the snapping distance)

and the shape editors' predefined shapes (46 x 20 units):

    arrowheads     EDIpredefinie1 … EDIpredefinie6
    frame corners  FORpredefinie1 … FORpredefinie6

Every stroke is drawn over a pale halo so that the pictures read on light
and dark panels alike.
"""

import os
import subprocess
import sys
import tempfile

INK = "#3c3c3c"
GREY = "#7a7a7a"
PAPER = "#fffbe6"
HALO = 'stroke="#ffffff" stroke-opacity="0.75"'


def svg(body, width=18, height=18, scale=2):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{scale * width}" '
            f'height="{scale * height}" viewBox="0 0 {width} {height}">{body}</svg>\n')


def outline(shape, fill=PAPER, width=1.0):
    """A closed shape (an SVG element without paint) filled and stroked."""
    return (f'<{shape} fill="none" {HALO} stroke-width="{width + 1.5}" '
            f'stroke-linejoin="round"/>'
            f'<{shape} fill="{fill}" stroke="{INK}" stroke-width="{width}" '
            f'stroke-linejoin="round"/>')


def line(x1, y1, x2, y2, colour=INK, width=1.0):
    attrs = f'x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke-linecap="round"'
    return (f'<line {attrs} {HALO} stroke-width="{width + 1.5}"/>'
            f'<line {attrs} stroke="{colour}" stroke-width="{width}"/>')


def text_lines(rows):
    """The label's text: short grey lines, one per (y, left, right)."""
    return "".join(line(left, y, right, y, GREY, 1.2) for y, left, right in rows)


def polygon(points):
    return 'polygon points="' + " ".join(f"{x},{y}" for x, y in points) + '"'


def question_mark(x, y, size=1.0):
    """A question mark whose hook starts at (x, y)."""
    s = size
    hook = (f'path d="M{x},{y} C{x},{y - 2 * s} {x + 4 * s},{y - 2 * s} {x + 4 * s},{y} '
            f'C{x + 4 * s},{y + 1.5 * s} {x + 2 * s},{y + 1.5 * s} {x + 2 * s},{y + 3 * s}"')
    return (f'<{hook} fill="none" {HALO} stroke-width="{1.2 * s + 1.5}" stroke-linecap="round"/>'
            f'<{hook} fill="none" stroke="{INK}" stroke-width="{1.2 * s}" stroke-linecap="round"/>'
            f'<circle cx="{x + 2 * s}" cy="{y + 5 * s}" r="{0.8 * s}" fill="{INK}"/>')


# --- Frame kinds: the frame around two lines of text -------------------------

TEXT = [(8, 5.5, 12.5), (10.5, 5.5, 10.5)]

FRAMES = {
    "OvrSans": (f'<rect x="2" y="4" width="14" height="10" fill="none" stroke="{GREY}" '
                f'stroke-width="0.8" stroke-dasharray="1.2,1.2"/>' + text_lines(TEXT)),
    "OvrRect": outline('rect x="2" y="4" width="14" height="10"') + text_lines(TEXT),
    "OvrRectPlus": outline('rect x="2" y="4" width="14" height="10" rx="3"') + text_lines(TEXT),
    # Concave corners: each corner is a quarter circle centred on the corner itself.
    "OvrRectMoins": outline('path d="M5,4 H13 A3,3 0 0 0 16,7 V11 A3,3 0 0 0 13,14 H5 '
                            'A3,3 0 0 0 2,11 V7 A3,3 0 0 0 5,4 Z"') + text_lines(TEXT),
    "OvrCercle": outline('ellipse cx="9" cy="9" rx="7.5" ry="5.5"') + text_lines(TEXT),
    "OvrTriangle": (outline(polygon([(9, 2.5), (16.5, 15), (1.5, 15)])) +
                    text_lines([(10.5, 7, 11), (13, 5.5, 12.5)])),
    "OvrTrapeze": outline(polygon([(5.5, 4), (12.5, 4), (16.5, 14), (1.5, 14)])) + text_lines(TEXT),
    # The user's own shape: the factory corner is a chamfer.
    "OvrEditable": (outline(polygon([(5, 4), (13, 4), (16, 7), (16, 11), (13, 14), (5, 14),
                                     (2, 11), (2, 7)])) + question_mark(7, 7.5)),
}


# --- Leader kinds: a leader with its arrowhead towards a small frame ---------

def head(tip, towards, length=3.5, half=1.6):
    """A filled arrowhead at `tip` whose body points towards `towards`."""
    (tx, ty), (ux, uy) = tip, towards
    d = ((ux - tx) ** 2 + (uy - ty) ** 2) ** 0.5
    ax, ay = (ux - tx) / d, (uy - ty) / d
    bx, by = tx + ax * length, ty + ay * length
    return outline(polygon([(tx, ty), (bx - ay * half, by + ax * half),
                            (bx + ay * half, by - ax * half)]), fill=INK, width=0.6)


LEADERS = {
    "HampesClassiques": (outline('rect x="10" y="2" width="6.5" height="5"') +
                         line(2.2, 15.8, 10, 7) + head((2.2, 15.8), (10, 7))),
    "HampesHorizontales": (outline('rect x="10.5" y="6.5" width="6" height="5"') +
                           line(1.8, 9, 10.5, 9) + head((1.8, 9), (10.5, 9))),
    "HampesVerticales": (outline('rect x="6" y="1.5" width="6" height="5"') +
                         line(9, 16.2, 9, 6.5) + head((9, 16.2), (9, 6.5))),
}


# --- End kinds: the mark at the tip of a short leader ------------------------

def mark(points, closed=True, filled=True, width=1.0):
    """A polyline in the mark's own coordinates (tip at the origin, body towards
    +h, v upwards) placed with its tip at (2, 9)."""
    placed = [(2 + x, 9 - y) for x, y in points]
    shape = polygon(placed) if closed else (
        'polyline points="' + " ".join(f"{x},{y}" for x, y in placed) + '"')
    return outline(shape, fill=INK if filled else "none", width=width)


def curve_mark(points, scale, origin):
    """A closed Bézier outline given as (x, y, inH, inV, outH, outV), the In
    handle towards the next point and the Out handle towards the previous one."""
    ox, oy = origin

    def p(x, y):
        return f"{ox + x * scale:.3f},{oy - y * scale:.3f}"

    d = "M" + p(*points[0][:2])
    for i, here in enumerate(points):
        after = points[(i + 1) % len(points)]
        d += f" C{p(here[2], here[3])} {p(after[4], after[5])} {p(after[0], after[1])}"
    return outline(f'path d="{d} Z"', fill=INK, width=0.6)


ELEGANT = [(0, 0), (4.890738, 1.039558), (8.572758, 2.602483), (7, 0),
           (8.572758, -2.602483), (4.890738, -1.039558)]
V_HALF = 2.75  # 9 x tan 17 degrees, the factory opening
USER_ARROW = [(0, 0, 0, 0, 0, 0), (11, -4.5, 14.6, -5.8, 11, -4.5),
              (13, -2, 10.7, -1.4, 15.25, -2.55), (2, 0, 2, 0, 2, 0),
              (13, 2, 15.25, 2.55, 10.7, 1.4), (11, 4.5, 11, 4.5, 14.6, 5.8)]

ENDS = {
    "FlElegant": line(9, 9, 16.5, 9) + mark(ELEGANT),
    "FlVecteur": line(2.5, 9, 16.5, 9) + mark([(9, V_HALF), (0, 0), (9, -V_HALF)],
                                              closed=False, filled=False),
    "FlPleine": line(11, 9, 16.5, 9) + mark([(9, V_HALF), (0, 0), (9, -V_HALF)]),
    "FlCreuse": line(11, 9, 16.5, 9) + mark([(9, V_HALF), (0, 0), (9, -V_HALF)], filled=False),
    "FlEditable": (line(3.5, 12, 16.5, 12) + curve_mark(USER_ARROW, 0.7, (2, 12)) +
                   question_mark(12.5, 3.2, 0.8)),
    "PtRondPlein": line(8, 9, 16.5, 9) + outline('circle cx="5" cy="9" r="3"', fill=INK),
    "PtRondVide": line(8, 9, 16.5, 9) + outline('circle cx="5" cy="9" r="3"', fill="none"),
    "PtTrait": line(8, 9, 16.5, 9) + outline('rect x="2" y="6" width="6" height="6"', fill=INK),
    "PtCroix": line(8, 9, 16.5, 9) + outline('rect x="2" y="6" width="6" height="6"',
                                             fill="none"),
}


# --- Plus signs before the increment ------------------------------------------

def plus(colour):
    return (f'<path d="M5,4.5 V11.5 M1.5,8 H8.5" stroke="{colour}" stroke-width="1.6" '
            f'stroke-linecap="round"/>')


# --- The shape editors' predefined shapes -------------------------------------
# Points as (x, y, inH, inV, outH, outV); a point given as (x, y) is a corner
# point, one given with one handle has the other on its anchor.

def corner(x, y):
    return (x, y, x, y, x, y)


def with_in(x, y, ih, iv):
    return (x, y, ih, iv, x, y)


def with_out(x, y, oh, ov):
    return (x, y, x, y, oh, ov)


def both(x, y, ih, iv, oh, ov):
    return (x, y, ih, iv, oh, ov)


ARROWHEADS = [
    ([corner(0, 0), corner(10, -5), corner(10, -4), corner(2, 0), corner(10, 4),
      corner(10, 5)], 2),
    ([corner(0, 0), corner(7.5, -5), corner(10, -5), corner(10, -4), corner(8, -4),
      corner(2, 0), corner(8, 4), corner(10, 4), corner(10, 5), corner(7.5, 5)], 2),
    ([both(0, 0, 10, -1, 10, 1), both(16, -6, 16, -2.5, 14, -2.5), both(11, 0, 15, 1, 15, -1),
      both(16, 6, 14, 2.5, 16, 2.5)], 11),
    ([both(0, 0, 7.5, -1, 7.5, 1), both(15, -5, 11, 0, 10, -1.5),
      both(15, 5, 10, 1.5, 11, 0)], 12),
    (USER_ARROW, 2),
    ([corner(0, 0), with_out(4, -3, 2.8, -0.6), with_out(4, -1, 4.7, -1.8),
      both(8, -4, 9, -1.5, 6.4, -0.6), corner(8, -1), both(14, -6, 15.7, -2.5, 11.2, -0.6),
      both(13, 0, 13.7, 0.8, 13.7, -0.8), both(14, 6, 11.2, 0.6, 15.7, 2.5), corner(8, 1),
      both(8, 4, 6.4, 0.6, 9, 1.5), with_in(4, 1, 4.7, 1.8), with_in(4, 3, 2.8, 0.6)], 13),
]

CORNERS = [
    [corner(12, 0), corner(0, 12)],
    [corner(12, 0), corner(12, 12), corner(0, 12)],
    [corner(12, 0), corner(12, 8), corner(4, 8), corner(4, 4), corner(8, 4), corner(8, 12),
     corner(0, 12)],
    [corner(12, 0), with_in(12, 2, 6.5, 2), with_out(2, 12, 2, 6.5), corner(0, 12)],
    [with_in(11, 0, 12, -1), both(11, -3, 10, -4, 12, -2), both(4, -1, 2, 2, 6, -4),
     both(11, 2, 7, 6, 6, 5), both(11, 11, 7, 8, 8, 7), both(2, 11, 5, 6, 6, 7),
     both(-1, 4, -4, 6, 2, 2), both(-3, 11, -2, 12, -4, 10), with_out(0, 11, -1, 12)],
    [corner(12, 0), with_in(12, 9, 10, 9), with_out(7, 3, 5, 5), corner(10, 0), corner(0, 0),
     corner(0, 10), with_in(3, 7, 5, 5), with_out(9, 12, 9, 10), corner(0, 12)],
]


def curves(points, place, closed):
    """The path data of the curves from point to point, closed or not."""
    count = len(points) if closed else len(points) - 1
    d = "M" + place(*points[0][:2])
    for i in range(count):
        here, after = points[i], points[(i + 1) % len(points)]
        d += f" C{place(here[2], here[3])} {place(after[4], after[5])} {place(after[0], after[1])}"
    return d + (" Z" if closed else "")


def arrowhead_picture(points, start):
    """The arrowhead pointing left with its leader to the right edge."""
    scale, ox, oy = 1.3, 4, 10

    def place(x, y):
        return f"{ox + x * scale:.3f},{oy - y * scale:.3f}"
    return line(ox + start * scale, oy, 43, oy) + outline(
        f'path d="{curves(points, place, True)}"', fill=INK, width=0.6)


def corner_picture(points):
    """The frame's top-left corner: the top edge from the right, the drawn
    corner, the left edge downwards; Y grows downwards as on the frame."""
    scale, ox, oy = 1.0, 17, 4

    def place(x, y):
        return f"{ox + x * scale:.3f},{oy + y * scale:.3f}"
    # The curves continue the top edge: their first move becomes a line.
    d = f"M42,{oy} L" + curves(points, place, False)[1:] + f" L{ox},19"
    return (f'<path d="{d}" fill="none" {HALO} stroke-width="2.5" stroke-linejoin="round"/>'
            f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="1" '
            f'stroke-linejoin="round"/>')
# --- Colour dialog ------------------------------------------------------------

# A padlock: the shackle over the body.
PADLOCK = (f'<path d="M6,8.5 V6 a3,3 0 0 1 6,0 V8.5" fill="none" {HALO} stroke-width="3"/>'
           f'<path d="M6,8.5 V6 a3,3 0 0 1 6,0 V8.5" fill="none" stroke="{INK}" '
           f'stroke-width="1.5"/>' +
           outline('rect x="4" y="8.5" width="10" height="7.5" rx="1"', fill=GREY) +
           f'<circle cx="9" cy="12" r="1.2" fill="{PAPER}"/>')

# The slider knob: a pointer whose tip rests on the bar below it.
KNOB = (f'<path d="M1,1.5 H10 V7 L5.5,11 L1,7 Z" fill="{PAPER}" stroke="{INK}" '
        f'stroke-width="1" stroke-linejoin="round"/>'
        f'<path d="M3.5,3.5 V6.5 M5.5,3.5 V6.5 M7.5,3.5 V6.5" stroke="{GREY}" stroke-width="0.8"/>')


# --- Preferences dialog -------------------------------------------------------

# A horseshoe magnet, its poles down, with two field lines between them.
HORSESHOE = "M4.5,15 V8 a4.5,4.5 0 0 1 9,0 V15"
MAGNET = (f'<path d="{HORSESHOE}" fill="none" {HALO} stroke-width="4.5"/>'
          f'<path d="{HORSESHOE}" fill="none" stroke="{INK}" stroke-width="3"/>'
          f'<path d="M4.5,15 V12.5 M13.5,15 V12.5" stroke="{GREY}" stroke-width="3"/>'
          f'<path d="M7,15.5 q2,-2 4,0 M7.5,17 q1.5,-1.4 3,0" fill="none" stroke="{GREY}" '
          f'stroke-width="0.7"/>')


def pictures():
    for table in (FRAMES, LEADERS, ENDS):
        for name, body in table.items():
            yield name, svg(body)
    yield "SignePlus", svg(plus(INK), 10, 16)
    yield "SignePlusSombre", svg(plus("#e6e6e6"), 10, 16)
    for k, (points, start) in enumerate(ARROWHEADS):
        yield f"EDIpredefinie{k + 1}", svg(arrowhead_picture(points, start), 46, 20)
    for k, points in enumerate(CORNERS):
        yield f"FORpredefinie{k + 1}", svg(corner_picture(points), 46, 20)
    yield "Cadenas", svg(PADLOCK)
    yield "GlissiereCurseur", svg(KNOB, 11, 12, scale=1)
    yield "Magnetisme", svg(MAGNET)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
        os.path.dirname(os.path.abspath(__file__)), "..", "resources")
    with tempfile.TemporaryDirectory() as work:
        for name, source in pictures():
            svg_file = os.path.join(work, name + ".svg")
            with open(svg_file, "w", encoding="utf-8") as out:
                out.write(source)
            subprocess.run(["rsvg-convert", "--format", "png", "--output",
                            os.path.join(folder, name + ".png"), svg_file], check=True)


if __name__ == "__main__":
    main()
