"""Stage puzzles: a picture per stage, its frame, and per puzzle size the covers and the cut lines.

A puzzle picture is 480 x 360. A puzzle of n pieces is a grid (12: 4 x 3, 24: 6 x 4, 36: 6 x 6,
48: 8 x 6, 64: 8 x 8); piece k (1-based) is column (k-1) mod cols, row (k-1) div cols. Each piece
starts under its cover; a collected piece's cover is hidden. The cut lines lie over everything.
"""
import backgrounds
import skins
from palette import GOLD, GOLD_DARK, GOLD_LIGHT, PURPLE, darker, lighter
from shapes import glow, rounded_star_path, sparkle
from sky import HEIGHT, WIDTH
from svg import Svg, num

PICTURE_SIZE = (480, 360)
GRIDS = {12: (4, 3), 24: (6, 4), 36: (6, 6), 48: (8, 6), 64: (8, 8)}
FRAME_SIZE = (512, 392)
FRAME_WINDOW = (16, 16)

# the emblem in the middle of each stage's picture: that stage's kind of daub mark
STAGE_EMBLEM = {1: 104, 2: 200, 3: 201, 4: 202, 5: 119, 6: 203, 7: 113, 8: 204, 9: 122, 10: 205, 11: 109, 12: 206}


def puzzle_background(stage):
    """The stage's scene, cropped to 4:3, with its emblem large in the middle."""
    w, h = PICTURE_SIZE
    svg = Svg(w, h)
    scene = Svg(WIDTH, HEIGHT)
    backgrounds.STAGES[stage - 1](scene)
    scale = h / HEIGHT
    svg.embed(scene, (w - WIDTH * scale) / 2, 0, scale)
    glow(svg, w / 2, h / 2, 170, "#ffffff", opacity=0.55)
    svg.embed(skins.skin(STAGE_EMBLEM[stage]), w / 2 - 110, h / 2 - 110, 220 / skins.SKIN_SIZE)
    for sx, sy, s in [(w / 2 + 120, h / 2 - 100, 16), (w / 2 - 130, h / 2 + 90, 12), (w / 2 - 110, h / 2 - 110, 9)]:
        sparkle(svg, sx, sy, s)
    return svg


def frame():
    """Gold frame round a puzzle picture; the picture's top left goes at (16,16)."""
    w, h = FRAME_SIZE
    svg = Svg(w, h)
    svg.rect(2, 6, w - 4, h - 6, rx=22, fill="#000000", fill_opacity=0.3)
    svg.rect(0, 0, w, h - 4, rx=22, fill=svg.linear([(0, GOLD_LIGHT), (0.4, GOLD), (1, GOLD_DARK)]))
    fx, fy = FRAME_WINDOW
    pw, ph = PICTURE_SIZE
    ring = (f"M8 8H{w - 8}V{h - 12}H8Z"
            f"M{fx} {fy}V{fy + ph}H{fx + pw}V{fy}Z")
    svg.path(ring, fill=darker(GOLD_DARK, 0.2), fill_opacity=0.35)
    svg.rect(fx - 2, fy - 2, pw + 4, ph + 4, rx=4, fill="#1a0a40")
    for x, y in [(8, 8), (w - 8, 8), (8, h - 12), (w - 8, h - 12)]:
        svg.path(rounded_star_path(x, y, 12, 5), fill="#ffffff", stroke=GOLD_DARK, stroke_width=1.5)
    return svg


def cover(size):
    """One piece's cover, the size of its grid cell: the back of a puzzle piece, purple with a star."""
    cols, rows = GRIDS[size]
    w, h = PICTURE_SIZE[0] // cols, PICTURE_SIZE[1] // rows
    svg = Svg(w, h)
    svg.rect(0, 0, w, h, fill=svg.linear([(0, lighter(PURPLE, 0.15)), (1, darker(PURPLE, 0.35))]))
    svg.rect(1, 1, w - 2, h - 2, fill="none", stroke="#ffffff", stroke_opacity=0.25, stroke_width=2)
    r = min(w, h) * 0.24
    svg.path(rounded_star_path(w / 2, h / 2 + 1, r, r * 0.45), fill="#000000", fill_opacity=0.25)
    svg.path(rounded_star_path(w / 2, h / 2, r, r * 0.45), fill=lighter(PURPLE, 0.45), fill_opacity=0.8)
    return svg


def _edge(x0, y0, x1, y1, out):
    """One cut between two pieces with a round knob in its middle, bulging to one side."""
    dx, dy = x1 - x0, y1 - y0
    length = (dx * dx + dy * dy) ** 0.5
    ux, uy = dx / length, dy / length
    nx, ny = -uy * out, ux * out

    def at(t, n):
        return f"{num(x0 + dx * t + nx * n * length)} {num(y0 + dy * t + ny * n * length)}"

    return (f"M{num(x0)} {num(y0)}L{at(0.38, 0)}C{at(0.42, 0.1)} {at(0.3, 0.26)} {at(0.5, 0.26)}"
            f"C{at(0.7, 0.26)} {at(0.58, 0.1)} {at(0.62, 0)}L{num(x1)} {num(y1)}")


def cut_lines(size):
    """The jigsaw cuts of a puzzle of this size, laid over the covers and the picture."""
    cols, rows = GRIDS[size]
    w, h = PICTURE_SIZE
    cw, ch = w / cols, h / rows
    svg = Svg(w, h)
    parts = []
    for r in range(rows):
        for c in range(1, cols):
            parts.append(_edge(c * cw, r * ch, c * cw, (r + 1) * ch, 1 if (r + c) % 2 else -1))
    for r in range(1, rows):
        for c in range(cols):
            parts.append(_edge(c * cw, r * ch, (c + 1) * cw, r * ch, 1 if (r + c) % 2 else -1))
    d = "".join(parts)
    svg.path(d, fill="none", stroke="#000000", stroke_opacity=0.3, stroke_width=3, transform="translate(0 1)")
    svg.path(d, fill="none", stroke="#ffffff", stroke_opacity=0.7, stroke_width=1.8)
    return svg


def build(write):
    for stage in range(1, 13):
        write(f"Dynamic/Puzzle/puzzleBg_{stage}", puzzle_background(stage))
    write("UI/Puzzle/frame", frame())
    for size in GRIDS:
        write(f"UI/Puzzle/cover_{size}", cover(size))
        write(f"UI/Puzzle/cuts_{size}", cut_lines(size))
