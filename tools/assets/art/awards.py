"""Award screens: the turning sunburst, and the level-up, jackpot, puzzle and goal award panels."""
import glyphs
from objects import chip, coin, gift, jigsaw
from palette import COLUMN, GOLD, GOLD_DARK, GOLD_DEEP, GOLD_LIGHT, darker, lighter
from shapes import glow, gold_card, ribbon, rounded_star_path, sparkle, well
from svg import Svg

SUNBURST_SIZE = 640
PANEL_SIZE = (700, 500)
PANEL_CARD = (10, 80, 680, 400)
EMBLEM_CENTRE = (350, 100)
TITLE_TEXT = (150, 188, 400, 50)
MESSAGE_TEXT = (60, 262, 580, 70)
PLATES_ONE = [(200, 346, 300, 58)]
PLATES_TWO = [(66, 346, 272, 58), (362, 346, 272, 58)]
BUTTON_CENTRE = (350, 468)


def sunburst():
    """Rays of light to turn slowly behind an award's emblem."""
    s = SUNBURST_SIZE
    c = s / 2
    svg = Svg(s, s)
    glow(svg, c, c, c, "#ffe28a", opacity=0.7)
    fade = svg.radial([(0, "#fff6c8", 0.6), (0.7, "#fff6c8", 0.3), (1, "#fff6c8", 0)], cx=c, cy=c, r=c,
                      user_space=True)
    for i in range(16):
        svg.polygon([(c, c), (c - 36, 0), (c + 36, 0)], fill=fade, transform=f"rotate({i * 22.5} {c} {c})")
    glow(svg, c, c, c * 0.45, "#ffffff", opacity=0.8)
    return svg


def _plate(svg, box, icon):
    x, y, w, h = box
    svg.rect(x, y, w, h, rx=h / 2, fill="#000000", fill_opacity=0.3)
    svg.rect(x, y, w, h, rx=h / 2, fill="none", stroke=GOLD, stroke_width=2.5)
    r = h / 2 - 4
    if icon == "coin":
        coin(svg, x + h / 2 + 2, y + h / 2 - 2, r)
    elif icon == "chips":
        chip(svg, x + h / 2 + 2, y + h / 2 - 2, r)
    else:
        svg.circle(x + h / 2 + 2, y + h / 2, r, fill="#000000", fill_opacity=0.3, stroke=GOLD, stroke_width=2)


def _panel(emblem, plates):
    """The common award card: emblem above the card, title ribbon, message well, reward plates."""
    w, h = PANEL_SIZE
    svg = Svg(w, h)
    x, y, cw, ch = PANEL_CARD
    gold_card(svg, x, y, cw, ch, 40)
    svg.rect(x + 6, y + 6, cw - 12, 90, rx=34, fill="#ffffff", fill_opacity=0.08)
    tx, ty, tw, th = TITLE_TEXT
    ribbon(svg, tx - 20, tx + tw + 20, ty - 10, th + 20, 12)
    mx, my, mw, mh = MESSAGE_TEXT
    well(svg, mx, my, mw, mh, 20)
    for box, icon in plates:
        _plate(svg, box, icon)
    emblem(svg)
    for sx, sy, s in [(50, 110, 12), (650, 120, 10), (40, 440, 8), (660, 430, 9), (150, 40, 9), (560, 30, 11)]:
        sparkle(svg, sx, sy, s)
    return svg


def _level_star(svg):
    cx, cy = EMBLEM_CENTRE
    glow(svg, cx, cy, 120, "#ffe28a", opacity=0.6)
    for side in (-1, 1):
        svg.path(rounded_star_path(cx + side * 110, cy + 20, 30, 14), fill=GOLD, stroke="#ffffff", stroke_width=3)
    outline = rounded_star_path(cx, cy, 96, 50)
    svg.path(outline, fill="#000000", fill_opacity=0.3, transform="translate(0 6)")
    svg.path(outline, fill=svg.linear([(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DEEP)]), stroke="#ffffff",
             stroke_width=5, stroke_linejoin="round")
    svg.circle(cx, cy + 6, 40, fill=svg.radial([(0, "#7b3fe4"), (1, "#3a1890")]), stroke=GOLD_DARK, stroke_width=3)
    svg.ellipse(cx - 26, cy - 40, 22, 10, fill="#ffffff", fill_opacity=0.5, transform=f"rotate(-30 {cx - 26} {cy - 40})")


def _trophy(svg):
    cx, cy = EMBLEM_CENTRE
    glow(svg, cx, cy, 120, "#ffe28a", opacity=0.6)
    metal = svg.linear([(0, GOLD_LIGHT), (0.45, GOLD), (1, GOLD_DEEP)], x1=0, y1=0, x2=1, y2=0)
    # handles
    for side in (-1, 1):
        svg.path(f"M{cx + side * 52} {cy - 52}Q{cx + side * 104} {cy - 56} {cx + side * 92} {cy - 10}"
                 f"Q{cx + side * 82} {cy + 22} {cx + side * 40} {cy + 24}", fill="none", stroke=GOLD_DARK,
                 stroke_width=16, stroke_linecap="round")
        svg.path(f"M{cx + side * 52} {cy - 52}Q{cx + side * 104} {cy - 56} {cx + side * 92} {cy - 10}"
                 f"Q{cx + side * 82} {cy + 22} {cx + side * 40} {cy + 24}", fill="none", stroke=GOLD,
                 stroke_width=9, stroke_linecap="round")
    cup = (f"M{cx - 64} {cy - 76}L{cx + 64} {cy - 76}Q{cx + 64} {cy + 20} {cx + 14} {cy + 36}L{cx + 14} {cy + 56}"
           f"L{cx - 14} {cy + 56}L{cx - 14} {cy + 36}Q{cx - 64} {cy + 20} {cx - 64} {cy - 76}Z")
    svg.path(cup, fill="#000000", fill_opacity=0.3, transform="translate(0 5)")
    svg.path(cup, fill=metal, stroke=GOLD_DARK, stroke_width=3)
    svg.ellipse(cx, cy - 76, 64, 12, fill=GOLD_DARK)
    svg.ellipse(cx, cy - 77, 58, 8, fill="#7a4a00")
    svg.rect(cx - 46, cy + 54, 92, 24, rx=6, fill=metal, stroke=GOLD_DARK, stroke_width=3)
    svg.rect(cx - 60, cy + 74, 120, 18, rx=6, fill=svg.linear([(0, "#7a1f6e"), (1, "#3a0a36")]), stroke=GOLD,
             stroke_width=2.5)
    svg.path(rounded_star_path(cx, cy - 30, 28, 13), fill=GOLD_LIGHT, stroke=GOLD_DARK, stroke_width=2)
    svg.rect(cx - 44, cy - 66, 12, 64, rx=6, fill="#ffffff", fill_opacity=0.45)
    for dx in (-110, -80, 84, 112):
        coin(svg, cx + dx, cy + 72 - abs(dx) * 0.1, 18)


def _puzzle_piece(svg):
    cx, cy = EMBLEM_CENTRE
    glow(svg, cx, cy, 120, "#ffe28a", opacity=0.6)
    svg.embed(jigsaw(), cx - 100, cy - 104, 2.0)
    for dx, dy, r in [(-104, -40, 20), (108, -30, 24), (90, 60, 14)]:
        svg.path(rounded_star_path(cx + dx, cy + dy, r, r * 0.46), fill=GOLD, stroke="#ffffff", stroke_width=3)


def _goal_medal(svg):
    """A rosette medal on two ribbon tails, for a reached goal."""
    cx, cy = EMBLEM_CENTRE
    glow(svg, cx, cy, 120, "#ffe28a", opacity=0.6)
    for side, color in ((-1, COLUMN["g"]), (1, COLUMN["b"])):
        svg.polygon([(cx + side * 10, cy + 20), (cx + side * 58, cy + 20), (cx + side * 70, cy + 100),
                     (cx + side * 46, cy + 86), (cx + side * 30, cy + 108)], fill=color, stroke="#ffffff",
                    stroke_width=3, stroke_linejoin="round")
    rosette = glyphs.flower(cx, cy - 10, 78, petals=16, petal=0.16)
    svg.path(rosette, fill="#000000", fill_opacity=0.3, transform="translate(0 5)")
    svg.path(rosette, fill=svg.linear([(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DEEP)]), stroke="#ffffff", stroke_width=4)
    svg.circle(cx, cy - 10, 50, fill=svg.radial([(0, lighter(COLUMN["o"], 0.3)), (1, darker(COLUMN["o"], 0.3))]),
               stroke=GOLD_DARK, stroke_width=3)
    svg.path(glyphs.tick(cx, cy - 8, 30), fill="#ffffff")


def _gift_box(svg):
    cx, cy = EMBLEM_CENTRE
    glow(svg, cx, cy, 120, "#ffd86b", opacity=0.6)
    svg.embed(gift(), cx - 95, cy - 100, 1.9)


def level_up():
    """Level-up: a big star with a violet disc for the new level's number; coins and chips below."""
    return _panel(_level_star, list(zip(PLATES_TWO, ("coin", "chips"))))


def jackpot():
    return _panel(_trophy, list(zip(PLATES_ONE, ("chips",))))


def puzzle_award():
    return _panel(_puzzle_piece, list(zip(PLATES_ONE, ("chips",))))


def goal_award():
    """A reached goal pays coins or chips: the plate's socket takes the currency icon."""
    return _panel(_goal_medal, list(zip(PLATES_ONE, (None,))))


def gift_award():
    """The gift popup (a watched video, the rating reward): coins or chips, icon in the socket."""
    return _panel(_gift_box, list(zip(PLATES_ONE, (None,))))


def build(write):
    write("UI/Award/sunburst", sunburst())
    write("UI/Award/level_up", level_up())
    write("UI/Award/jackpot", jackpot())
    write("UI/Award/puzzle", puzzle_award())
    write("UI/Award/goal", goal_award())
    write("UI/Award/gift", gift_award())
