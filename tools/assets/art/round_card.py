"""The bingo card of the round screen: frame with its B I N G O header, cells, bingo mark, lock."""
import glyphs
from balls import ball
from palette import COLUMN, GOLD, GOLD_DARK, GOLD_DEEP, GOLD_LIGHT, darker
from shapes import gold_pill, rounded_star_path, soft_shadow_rect, sparkle
from svg import Svg

CARD_SIZE = (540, 640)
CARD_BODY = (10, 6, 520, 620)  # the gold rim; the rest below it is shadow
GRID_ORIGIN = (20, 116)  # top left of cell (B, row 0); cells are CELL units apart
CELL = 100
HEADER_Y = 60  # centre line of the five letter balls
HEADER_BALL_R = 42
TILE_INSET = 5  # a cell's tile leaves this much on each side, so cells show gaps


def header_slot_centres():
    return [(GRID_ORIGIN[0] + CELL * i + CELL / 2, HEADER_Y) for i in range(5)]


def card_frame():
    w, h = CARD_SIZE
    x, y, bw, bh = CARD_BODY
    svg = Svg(w, h)
    soft_shadow_rect(svg, x + 4, y + 12, bw - 8, bh - 6, 30, spread=10, opacity=0.45)
    rim = svg.linear([(0, GOLD_LIGHT), (0.2, GOLD), (1, GOLD_DARK)])
    svg.rect(x, y, bw, bh, rx=30, fill=rim)
    svg.rect(x + 5, y + 5, bw - 10, bh - 10, rx=25, fill=svg.linear([(0, "#5a28b8"), (1, "#2a1470")]))
    # header band behind the letter balls
    band = svg.linear([(0, "#ff6fd0"), (0.55, "#b02a9e"), (1, "#6a1a8e")])
    svg.path(glyphs.rounded_rect_path(x + 5, y + 5, bw - 10, 100, 25, bottom=False), fill=band)
    svg.rect(x + 30, y + 12, bw - 60, 20, rx=10, fill="#ffffff", fill_opacity=0.22)
    svg.rect(x + 5, 108, bw - 10, 3, fill=GOLD)
    # grid well; the column colours show in the gaps between the cells
    gx, gy = GRID_ORIGIN
    svg.rect(gx - 4, gy - 4, 5 * CELL + 8, 5 * CELL + 8, rx=16, fill="#180a3c")
    for i, key in enumerate("bingo"):
        svg.rect(gx + CELL * i + 2, gy - 1, CELL - 4, 5 * CELL + 2, rx=12, fill=COLUMN[key], fill_opacity=0.3)
    for (cx, cy), key in zip(header_slot_centres(), "bingo"):
        svg.ellipse(cx, cy + HEADER_BALL_R - 2, HEADER_BALL_R * 0.8, 7, fill="#000000", fill_opacity=0.25)
        ball(svg, cx, cy, HEADER_BALL_R, COLUMN[key])
    for sx, sy, s in [(x + 22, y + 22, 7), (x + bw - 20, y + 28, 6)]:
        sparkle(svg, sx, sy, s, opacity=0.9)
    return svg


def _tile(svg, face_top, face_bottom, lip, edge):
    i = TILE_INSET
    size = CELL - 2 * i
    svg.rect(i, i + 3, size, size - 3, rx=16, fill=lip)
    svg.rect(i, i, size, size - 4, rx=16, fill=svg.linear([(0, face_top), (1, face_bottom)]), stroke=edge,
             stroke_width=1.5)
    svg.rect(i + 10, i + 5, size - 20, 12, rx=6, fill="#ffffff", fill_opacity=0.55)


def cell():
    svg = Svg(CELL, CELL)
    _tile(svg, "#ffffff", "#eee6fb", "#b9a6e0", "#d8cdf0")
    return svg


def cell_free():
    """The free centre: a deep violet tile with a gold star; its daub and number are drawn on top."""
    svg = Svg(CELL, CELL)
    _tile(svg, "#7b3fe4", "#3a1890", "#1c0a4a", GOLD)
    svg.path(rounded_star_path(50, 50, 42, 20), fill=GOLD, fill_opacity=0.75)
    for sx, sy, s in [(18, 20, 6), (82, 78, 5), (80, 22, 4)]:
        sparkle(svg, sx, sy, s)
    return svg


def _clip_to_square(poly, lo, hi):
    """Sutherland-Hodgman clip of a convex polygon to the square lo..hi on both axes."""
    def clip(points, inside, cut):
        out = []
        for i, cur in enumerate(points):
            prev = points[i - 1]
            if inside(cur):
                if not inside(prev):
                    out.append(cut(prev, cur))
                out.append(cur)
            elif inside(prev):
                out.append(cut(prev, cur))
        return out

    def cut_x(v):
        return lambda a, b: (v, a[1] + (b[1] - a[1]) * (v - a[0]) / (b[0] - a[0]))

    def cut_y(v):
        return lambda a, b: (a[0] + (b[0] - a[0]) * (v - a[1]) / (b[1] - a[1]), v)

    for inside, cut in [(lambda p: p[0] >= lo, cut_x(lo)), (lambda p: p[0] <= hi, cut_x(hi)),
                        (lambda p: p[1] >= lo, cut_y(lo)), (lambda p: p[1] <= hi, cut_y(hi))]:
        poly = clip(poly, inside, cut)
        if not poly:
            break
    return poly


def cell_bingo():
    """The mark of a cell in a completed line: a gold frame around candy stripes, a light middle."""
    svg = Svg(CELL, CELL)
    lo, hi = 10, 90
    svg.rect(lo, lo, hi - lo, hi - lo, fill="#ff8a00")
    stripe = 12
    start = -100
    while start < 100:
        band = [(start, 0), (start + stripe, 0), (start + stripe + 100, 100), (start + 100, 100)]
        clipped = _clip_to_square(band, lo, hi)
        if len(clipped) >= 3:
            svg.polygon(clipped, fill="#ffd84a")
        start += 2 * stripe
    ring = (glyphs.rounded_rect_path(3, 3, 94, 94, 18) + glyphs.rounded_rect_path(lo, lo, hi - lo, hi - lo, 12))
    svg.path(ring, fill=svg.linear([(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)]), fill_rule="evenodd")
    svg.path(glyphs.rounded_rect_path(3, 3, 94, 94, 18), fill="none", stroke="#ffffff", stroke_width=2,
             stroke_opacity=0.8)
    svg.circle(50, 52, 31, fill="#000000", fill_opacity=0.2)
    svg.circle(50, 50, 31, fill=svg.radial([(0, "#ffffff"), (0.75, "#fff6d8"), (1, "#ffe7a0")]), stroke=GOLD_DEEP,
               stroke_width=3)
    for sx, sy in [(18, 18), (82, 18), (18, 82), (82, 82)]:
        svg.path(rounded_star_path(sx, sy, 9, 4), fill="#ffffff", stroke=GOLD_DARK, stroke_width=1.2)
    return svg


def card_lock():
    """Laid over the whole card when it has reached its bingo limit; ribbon left for a caption."""
    w, h = CARD_SIZE
    gx, gy = GRID_ORIGIN
    svg = Svg(w, h)
    svg.rect(gx - 4, gy - 4, 5 * CELL + 8, 5 * CELL + 8, rx=16, fill="#0e0428", fill_opacity=0.62)
    cx, cy, r = 270, 330, 64
    svg.circle(cx, cy, 120, fill=svg.radial([(0, GOLD, 0.45), (1, GOLD, 0)]))
    lock = glyphs.padlock(cx, cy, r)
    svg.path(lock, fill="#000000", fill_opacity=0.35, transform="translate(0 6)")
    svg.path(lock, fill=svg.linear([(0, GOLD_LIGHT), (0.45, GOLD), (1, GOLD_DEEP)]), stroke=GOLD_DARK, stroke_width=3,
             stroke_linejoin="round")
    svg.path(glyphs.rounded_rect_path(cx - r + 10, cy - 0.35 * r + 8, 2 * r - 20, 22, 10), fill="#ffffff",
             fill_opacity=0.4)
    svg.path(glyphs.keyhole(cx, cy + 0.3 * r, 0.42 * r), fill=darker(GOLD_DARK, 0.35))
    # caption ribbon
    ry, rh = 452, 70
    tail = darker("#b0178a", 0.3)
    svg.polygon([(70, ry + 14), (130, ry + 14), (130, ry + rh + 10), (70, ry + rh + 10), (92, ry + 12 + rh / 2)],
                fill=tail)
    svg.polygon([(470, ry + 14), (410, ry + 14), (410, ry + rh + 10), (470, ry + rh + 10), (448, ry + 12 + rh / 2)],
                fill=tail)
    gold_pill(svg, 100, ry, 340, rh, r=12, rim=5, body=("#ff6fd0", "#8e1f9e"))
    svg.rect(115, ry + 9, 310, 14, rx=7, fill="#ffffff", fill_opacity=0.3)
    return svg


def build(write):
    write("UI/Game/card_frame", card_frame())
    write("UI/Game/cell", cell())
    write("UI/Game/cell_free", cell_free())
    write("UI/Game/cell_bingo", cell_bingo())
    write("UI/Game/card_lock", card_lock())
