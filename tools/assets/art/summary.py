"""The round summary: its panel, the treasure box (closed, open, as a button), keys and award plates."""
import random

from objects import box, chip, coin, jigsaw, key, star
from palette import GOLD, GOLD_DARK, GOLD_DEEP, GOLD_LIGHT
from shapes import dialog_card, glow, gold_pill, soft_shadow_ellipse, sparkle, well
from svg import Svg

PANEL_SIZE = (960, 560)
PANEL_CARD = (10, 6, 940, 540)
PANEL_HEADER = 80
AWARD_ROWS = [112 + 78 * i for i in range(4)]  # experience, coins, chips, puzzle pieces
AWARD_TEXT_X = (124, 436)
PUZZLE_AREA = (476, 104, 440, 340)

BOX_SIZE = (260, 240)
BOX_PANEL_SIZE = (640, 460)
PLATE_SIZE = (300, 90)
KEY_COUNT_SIZE = (200, 70)


def award_icon(svg, kind, cx, cy, r):
    """The picture of an award kind in a circle of radius r: xp, coin, chips, puzzle, key."""
    if kind == "xp":
        star(svg, cx, cy, r * 0.95, "#7af0ff", "#2a7fe8")
    elif kind == "coin":
        coin(svg, cx, cy - r * 0.08, r * 0.85)
    elif kind == "chips":
        chip(svg, cx, cy - r * 0.08, r * 0.85)
    elif kind == "puzzle":
        svg.embed(jigsaw(), cx - r * 1.1, cy - r * 1.15, r * 2.2 / 100)
    elif kind == "key":
        key(svg, cx + r * 0.05, cy + r * 0.05, r * 2 / 64 * 1.05)


def panel():
    w, h = PANEL_SIZE
    svg = Svg(w, h)
    x, y, cw, ch = PANEL_CARD
    dialog_card(svg, x, y, cw, ch, 40, PANEL_HEADER)
    for top, kind in zip(AWARD_ROWS, ("xp", "coin", "chips", "puzzle")):
        svg.rect(40, top, 400, 64, rx=32, fill="#ffffff", fill_opacity=0.07)
        svg.circle(80, top + 32, 34, fill="#000000", fill_opacity=0.3)
        svg.circle(80, top + 32, 34, fill="none", stroke=GOLD, stroke_width=2.5)
        award_icon(svg, kind, 80, top + 32, 26)
        x0, x1 = AWARD_TEXT_X
        well(svg, x0, top + 8, x1 - x0, 48, 24, opacity=0.35)
    px, py, pw, ph = PUZZLE_AREA
    well(svg, px, py, pw, ph, 24, opacity=0.25)
    return svg


def box_closed():
    w, h = BOX_SIZE
    svg = Svg(w, h)
    glow(svg, 130, 120, 120, "#ffd86b", opacity=0.45)
    svg.embed(box(), 10, 0, 2.4)
    return svg


def _coins_heap(svg, seed, cx, cy, width):
    rng = random.Random(seed)
    for i in range(9):
        x = cx + rng.uniform(-width / 2, width / 2)
        y = cy + rng.uniform(-14, 8)
        if i % 3 == 2:
            chip(svg, x, y, 15)
        else:
            coin(svg, x, y, 16)


def box_open():
    """The chest with its lid thrown back, light and coins spilling out."""
    w, h = BOX_SIZE
    svg = Svg(w, h)
    cx = 130
    for i in range(10):
        svg.polygon([(cx, 120), (cx - 16, -10), (cx + 16, -10)], fill="#fff3b0", fill_opacity=0.4,
                    transform=f"rotate({-70 + i * 15.5:.1f} {cx} 120)")
    glow(svg, cx, 110, 120, "#ffe28a", opacity=0.75)
    soft_shadow_ellipse(svg, cx, 222, 100, 14, opacity=0.4)
    wood = svg.linear([(0, "#c8743a"), (1, "#7a3a18")])
    band = svg.linear([(0, GOLD_LIGHT), (1, GOLD_DEEP)])
    # lid, tipped back behind the chest
    svg.path("M44 112L58 38Q130 20 202 38L216 112Z", fill=svg.linear([(0, "#7a3a18"), (1, "#b0602a")]))
    svg.path("M60 44Q130 28 200 44L204 60Q130 44 56 60Z", fill=band)
    # inside glow, treasure, then the front of the chest
    svg.rect(40, 108, 180, 30, rx=8, fill="#fff0a0")
    _coins_heap(svg, 3, cx, 112, 150)
    svg.rect(38, 124, 184, 92, rx=12, fill=wood)
    for x in (62, 182):
        svg.rect(x, 124, 18, 92, rx=4, fill=band)
    svg.rect(34, 120, 192, 16, rx=6, fill=band)
    svg.rect(34, 200, 192, 16, rx=6, fill=band)
    svg.rect(112, 130, 36, 40, rx=8, fill=band, stroke=GOLD_DARK, stroke_width=3)
    svg.circle(130, 146, 6, fill="#4a2410")
    svg.rect(127, 146, 6, 12, fill="#4a2410")
    for sx, sy, s in [(40, 40, 14), (222, 30, 12), (230, 120, 9), (24, 130, 8)]:
        sparkle(svg, sx, sy, s)
    return svg


def box_button():
    """The summary's button for opening won boxes: a chest with a key leaning on it."""
    svg = Svg(150, 130)
    glow(svg, 75, 62, 70, "#ffd86b", opacity=0.5)
    svg.embed(box(), 15, 2, 1.2)
    svg.circle(118, 98, 24, fill=svg.linear([(0, "#ff6fd0"), (1, "#8e1f9e")]), stroke="#ffffff", stroke_width=3)
    key(svg, 119, 99, 0.62)
    return svg


def key_icon():
    svg = Svg(96, 96)
    glow(svg, 48, 48, 48, "#ffd86b", opacity=0.4)
    key(svg, 50, 49, 1.55)
    return svg


def award_plate():
    """The final award of an opened box: icon socket on the left, the amount in the well."""
    w, h = PLATE_SIZE
    svg = Svg(w, h)
    gold_pill(svg, 4, 10, w - 8, h - 16, rim=5, shadow=4)
    well(svg, 96, 22, w - 116, h - 40, (h - 40) / 2, opacity=0.35)
    svg.circle(46, h / 2, 40, fill=svg.linear([(0, GOLD_LIGHT), (1, GOLD_DARK)]))
    svg.circle(46, h / 2, 35, fill=svg.radial([(0, "#6a3ad0"), (1, "#1c0a4a")]))
    return svg


def key_count():
    """Keys needed to open the boxes: a key and a well for "x3"."""
    w, h = KEY_COUNT_SIZE
    svg = Svg(w, h)
    gold_pill(svg, 2, 6, w - 4, h - 10)
    well(svg, 72, 16, w - 88, h - 30, (h - 30) / 2, opacity=0.35)
    key(svg, 40, 37, 0.78)
    return svg


def box_panel():
    """The box opening overlay: title in the band, the chest in the middle, a row for the keys."""
    w, h = BOX_PANEL_SIZE
    svg = Svg(w, h)
    dialog_card(svg, 10, 6, w - 20, h - 20, 36, 76)
    glow(svg, 320, 210, 170, "#ffd86b", opacity=0.35)
    for i in range(18):
        svg.polygon([(320, 210), (310, 60), (330, 60)], fill="#ffffff", fill_opacity=0.06,
                    transform=f"rotate({i * 20} 320 210)")
    return svg


def build(write):
    write("UI/Summary/panel", panel())
    write("UI/Summary/box_closed", box_closed())
    write("UI/Summary/box_open", box_open())
    write("UI/Summary/box_button", box_button())
    write("UI/Summary/box_panel", box_panel())
    write("UI/Summary/key", key_icon())
    write("UI/Summary/award_plate", award_plate())
    write("UI/Summary/key_count", key_count())
