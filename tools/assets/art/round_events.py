"""What happens on the round screen: bingo banners, countdown marks, the rocket and its offers,
the golden egg icon and the options and end buttons."""
import math
import random

import glyphs
from balls import ball_file
from palette import COLUMN, GOLD, GOLD_DARK, GOLD_DEEP, GOLD_LIGHT, GREEN, RED, darker, lighter
from shapes import (dialog_card, glossy_pill, glow, icon_path, ribbon, round_icon_button, rounded_star_path, soft_shadow_ellipse, sparkle, well)
from svg import Svg, num
from topbar import settings_button
from ui_loading import rocket

BANNER_SIZE = (560, 300)
BANNER_TEXT = (100, 138, 360, 74)  # x, y, w, h of the words on every banner's ribbon
COUNTDOWN_SIZE = 240
COUNTDOWN_TEXT_R = 70  # the digit or "GO" sits in this circle around the centre

OFFER_SIZE = (640, 440)
OFFER_CARD = (10, 6, 620, 420)
OFFER_HEADER = 84
OFFER_TEXT = (60, 250, 520, 70)
OFFER_BUTTON_CENTRE = (320, 370)
OFFER_CLOSE_CENTRE = (598, 40)

ROCKET_BUTTON_SIZE = (230, 110)
ROCKET_BUTTON_TEXT = (104, 22, 112, 58)
EGG_ICON_SIZE = (100, 110)
ROUND_BUTTON_SIZE = 84


def _star(svg, cx, cy, r, top=GOLD_LIGHT, bottom=GOLD_DEEP):
    svg.path(rounded_star_path(cx, cy + r * 0.1, r, r * 0.5), fill=darker(bottom, 0.4))
    svg.path(rounded_star_path(cx, cy, r, r * 0.5), fill=svg.linear([(0, top), (1, bottom)]), stroke="#ffffff",
             stroke_width=max(2, r * 0.1), stroke_linejoin="round")
    svg.path(rounded_star_path(cx - r * 0.1, cy - r * 0.14, r * 0.42, r * 0.2), fill="#ffffff", fill_opacity=0.5)


def _rays(svg, cx, cy, count, inner, outer, color, opacity, width=0.5):
    """Wedges of light around a point; width is each wedge's share of its step."""
    step = 360 / count
    half = outer * math.tan(math.pi * width / count)
    for i in range(count):
        svg.polygon([(cx, cy - inner), (cx - half, cy - outer), (cx + half, cy - outer)], fill=color,
                    fill_opacity=opacity, transform=f"rotate({num(i * step)} {num(cx)} {num(cy)})")


def _confetti(svg, seed, count, box):
    rng = random.Random(seed)
    x0, y0, x1, y1 = box
    colors = [COLUMN[k] for k in "bingo"] + ["#ffffff"]
    for _ in range(count):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        svg.rect(x, y, 12, 6, rx=2, fill=rng.choice(colors), transform=f"rotate({rng.randint(0, 179)} {x:.0f} {y:.0f})")


BANNER_STYLES = {
    # bingos: (ribbon band colours, tail colours, fold)
    1: (("#ff6fd0", "#d62fae", "#8e1f9e"), ("#b0178a", "#5c0a4a"), "#3a0630"),
    2: (("#7ad0ff", "#2a7fe8", "#1a3f9e"), ("#1f5fc0", "#0e2a6a"), "#0a1c48"),
    3: (("#8cf08c", "#2fb84f", "#14702e"), ("#1f8a3c", "#0c4a1e"), "#083214"),
    4: (("#ff8a6b", "#e8343f", "#9a1020"), ("#b3132a", "#5a0814"), "#3a0410"),
}


def bingo_banner(bingos):
    """One to four bingos: ever bigger bursts behind the ribbon; the words go on the ribbon."""
    w, h = BANNER_SIZE
    svg = Svg(w, h)
    cx, cy = w / 2, 150
    glow(svg, cx, cy, 200, "#ffd86b", opacity=0.35)
    if bingos >= 2:
        glow(svg, cx, cy, 150 + 10 * bingos, "#ffd86b", opacity=0.55)
        _rays(svg, cx, cy, 12 + 4 * bingos, 30, 130 + 8 * bingos, "#fff3b0", 0.45)
    if bingos >= 3:
        burst = glyphs.burst(cx, cy, 120 + 6 * bingos, 92, 18)
        svg.path(burst, fill=svg.radial([(0, "#fff6c8"), (0.7, GOLD), (1, GOLD_DEEP)]), stroke="#ffffff",
                 stroke_width=4, stroke_linejoin="round")
    if bingos >= 4:
        burst = glyphs.burst(cx, cy, 96, 76, 14, rotation=-90 + 180 / 14)
        svg.path(burst, fill=svg.radial([(0, "#ffd0f0"), (1, COLUMN["o"])]), stroke="#ffffff", stroke_width=3,
                 stroke_linejoin="round")
        # crown above the ribbon
        crown = glyphs.crown(cx, 60, 52)
        svg.path(crown, fill="#000000", fill_opacity=0.3, transform="translate(0 5)")
        svg.path(crown, fill=svg.linear([(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DEEP)]), stroke="#ffffff",
                 stroke_width=4, stroke_linejoin="round")
        for dx, color in ((-26, COLUMN["b"]), (0, COLUMN["g"]), (26, COLUMN["n"])):
            svg.circle(cx + dx, 78, 7, fill=color, stroke="#ffffff", stroke_width=2)
        _confetti(svg, 4, 26, (20, 10, w - 20, h - 20))
    band, tail, fold = BANNER_STYLES[bingos]
    x, y, bw, bh = BANNER_TEXT
    ribbon(svg, x - 20, x + bw + 20, y - 6, bh + 12, 18, band=band, tail=tail, fold=fold)
    stars = {1: [(-200, 0, 26), (200, 0, 26)], 2: [(-120, -90, 30), (120, -90, 30)],
             3: [(-150, -80, 28), (0, -118, 36), (150, -80, 28)],
             4: [(-210, -40, 26), (-130, -100, 30), (130, -100, 30), (210, -40, 26)]}[bingos]
    for dx, dy, r in stars:
        _star(svg, cx + dx, cy + dy, r)
    for sx, sy, s in [(40, 60, 12), (w - 40, 70, 10), (70, h - 40, 9), (w - 80, h - 30, 12)]:
        sparkle(svg, sx, sy, s)
    return svg


def countdown(mark):
    """The four marks 3, 2, 1, GO: each its own badge shape and colour, a light disc for the word."""
    s = COUNTDOWN_SIZE
    c = s / 2
    svg = Svg(s, s)
    glow(svg, c, c, c, "#ffe9a0", opacity=0.5)
    shapes = {
        "3": (glyphs.circle_path(c, c, 100), COLUMN["g"]),
        "2": (glyphs.rounded_polygon_path(glyphs.regular_points(c, c, 108, 6, rotation=0), 0.14), GREEN),
        "1": (glyphs.flower(c, c, 108, petals=14, petal=0.16), "#ff7a1a"),
        "go": (glyphs.rounded_polygon_path(glyphs.star_points(c, c, 118, 90, 12), 0.12), RED),
    }
    d, color = shapes[mark]
    svg.path(d, fill="#000000", fill_opacity=0.3, transform="translate(0 6)")
    svg.path(d, fill=svg.linear([(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)]), stroke="#ffffff", stroke_width=4,
             stroke_linejoin="round")
    inner = f"translate({c} {c}) scale(0.88) translate({-c} {-c})"
    svg.path(d, transform=inner,
             fill=svg.radial([(0, lighter(color, 0.45)), (0.7, color), (1, darker(color, 0.35))], cx=0.4, cy=0.35, r=0.75))
    svg.circle(c, c, COUNTDOWN_TEXT_R, fill="#000000", fill_opacity=0.2)
    svg.ellipse(c - 10, c - 62, 50, 18, fill="#ffffff", fill_opacity=0.35, transform=f"rotate(-15 {c - 10} {c - 62})")
    sparkle(svg, c + 76, c - 80, 12)
    return svg


def rocket_flight():
    """The rocket of the remedy offer on its way, pointing right, with a long trail."""
    svg = Svg(420, 200)
    for i, (y, length, opacity) in enumerate([(60, 150, 0.5), (100, 200, 0.6), (140, 150, 0.5), (80, 110, 0.35),
                                               (120, 110, 0.35)]):
        svg.rect(4 + (200 - length) / 2, y - 3, length, 6, rx=3, fill="#ffffff", fill_opacity=opacity)
    glow(svg, 120, 100, 90, "#ffb020", opacity=0.4)
    for cx, r in [(40, 14), (70, 20), (104, 26)]:
        svg.circle(cx, 100, r, fill="#ffe9a0", fill_opacity=0.55)
    svg.embed(rocket(), 96, 20)
    return svg


def rocket_button():
    """The rocket buy button of the remedy phase: a rocket on the left, words on the right."""
    w, h = ROCKET_BUTTON_SIZE
    svg = Svg(w, h)
    glossy_pill(svg, 4, 6, w - 8, h - 14, "#ff7a1a", rim=GOLD, rim_width=5)
    x, y, tw, th = ROCKET_BUTTON_TEXT
    well(svg, x, y, tw, th, th / 2, opacity=0.18)
    svg.group("translate(56 50) rotate(-30)")
    svg.embed(rocket(), -72, -36, 0.45)
    svg.end_group()
    return svg


def _offer_card(svg):
    x, y, w, h = OFFER_CARD
    dialog_card(svg, x, y, w, h, 36, OFFER_HEADER)
    tx, ty, tw, th = OFFER_TEXT
    well(svg, tx, ty, tw, th, 18)


def offer_extra_ball():
    """Dialog offering three extra balls: title in the header band, words in the well, then a button."""
    svg = Svg(*OFFER_SIZE)
    _offer_card(svg)
    glow(svg, 320, 170, 150, "#ffd86b", opacity=0.45)
    for i, x in enumerate((220, 320, 420)):
        lift = 14 if i == 1 else 0
        soft_shadow_ellipse(svg, x, 226, 40, 7, opacity=0.35)
        svg.embed(ball_file(GOLD_DEEP, extra=True), x - 54, 114 - lift, 0.9)
    for sx, sy, s in [(150, 140, 12), (490, 130, 10), (330, 104, 8)]:
        sparkle(svg, sx, sy, s)
    return svg


def offer_rocket():
    """Dialog offering the rocket: it flies over a card row that lights up."""
    svg = Svg(*OFFER_SIZE)
    _offer_card(svg)
    glow(svg, 320, 170, 150, "#ffd86b", opacity=0.4)
    # a row of five lit cells under the flight path
    for i, key in enumerate("bingo"):
        x = 163 + i * 64
        svg.rect(x, 176, 58, 58, rx=12, fill="#000000", fill_opacity=0.25, transform="translate(0 3)")
        svg.rect(x, 176, 58, 58, rx=12, fill=svg.linear([(0, GOLD_LIGHT), (1, GOLD)]), stroke="#ffffff", stroke_width=2)
        svg.circle(x + 29, 205, 16, fill=COLUMN[key], stroke="#ffffff", stroke_width=2)
    svg.embed(rocket_flight(), 120, 84, 0.8)
    return svg


def golden_egg(svg, cx, cy, r):
    """A shiny golden egg, r its half width; it stands on (cx, cy + 1.3 r)."""
    ry = r * 1.3
    egg = (f"M{cx} {cy - ry}C{cx + r * 0.75} {cy - ry} {cx + r} {cy + ry * 0.05} {cx + r} {cy + ry * 0.3}"
           f"C{cx + r} {cy + ry * 0.8} {cx + r * 0.55} {cy + ry} {cx} {cy + ry}"
           f"C{cx - r * 0.55} {cy + ry} {cx - r} {cy + ry * 0.8} {cx - r} {cy + ry * 0.3}"
           f"C{cx - r} {cy + ry * 0.05} {cx - r * 0.75} {cy - ry} {cx} {cy - ry}Z")
    svg.path(egg, fill=svg.radial([(0, "#fffbe0"), (0.35, GOLD_LIGHT), (0.75, GOLD), (1, GOLD_DEEP)],
                                  cx=0.38, cy=0.32, r=0.8), stroke=GOLD_DARK, stroke_width=max(1.5, r * 0.05))
    svg.ellipse(cx - r * 0.35, cy - ry * 0.45, r * 0.22, r * 0.4, fill="#ffffff", fill_opacity=0.75,
                transform=f"rotate(20 {cx - r * 0.35:.1f} {cy - ry * 0.45:.1f})")
    # a band of little gems round its middle
    for i, key in enumerate("bingo"):
        t = (i - 2) / 2.6
        svg.circle(cx + t * r * 0.82, cy + ry * 0.28 + abs(t) * ry * 0.06, r * 0.12, fill=COLUMN[key], stroke="#ffffff",
                   stroke_width=max(1, r * 0.04))
    return egg


def egg_icon():
    """The golden egg of the round screen: tap target of the egg screen and goal of flying coins."""
    w, h = EGG_ICON_SIZE
    svg = Svg(w, h)
    glow(svg, 50, 50, 50, "#ffd86b", opacity=0.55)
    soft_shadow_ellipse(svg, 50, 100, 34, 7, opacity=0.4)
    svg.ellipse(50, 94, 36, 12, fill=svg.linear([(0, "#d62fae"), (1, "#6a1a8e")]), stroke=GOLD, stroke_width=2.5)
    golden_egg(svg, 50, 52, 32)
    sparkle(svg, 84, 18, 9)
    sparkle(svg, 16, 40, 6)
    return svg


def button_options():
    return settings_button(ROUND_BUTTON_SIZE)


def button_end():
    """Leave the round: a door with an arrow going out."""
    svg = round_icon_button(ROUND_BUTTON_SIZE, RED)
    door = glyphs.rounded_rect_path(24, 22, 26, 38, 4) + glyphs.rounded_rect_path(30, 28, 14, 26, 2)
    svg.path(door, fill="#000000", fill_opacity=0.25, fill_rule="evenodd", transform="translate(0 3)")
    svg.path(door, fill="#ffffff", fill_rule="evenodd")
    icon_path(svg, glyphs.arrow(52, 41, 14, "right"))
    return svg


def build(write):
    for bingos in (1, 2, 3, 4):
        write(f"UI/Game/bingo_{bingos}", bingo_banner(bingos))
    for mark in ("3", "2", "1", "go"):
        write(f"UI/Game/countdown_{mark}", countdown(mark))
    write("UI/Game/rocket_flight", rocket_flight())
    write("UI/Game/rocket_button", rocket_button())
    write("UI/Game/offer_extra_ball", offer_extra_ball())
    write("UI/Game/offer_rocket", offer_rocket())
    write("UI/Game/egg_icon", egg_icon())
    write("UI/Game/button_options", button_options())
    write("UI/Game/button_end", button_end())
