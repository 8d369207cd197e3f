"""The powerups screen: the powerup papers "Dynamic/DrawPowerups/<name>", their rare and super flags,
the normal and VIP paper bags and the stage the papers stand on."""
import glyphs
import objects
from palette import GOLD, GOLD_DARK, GOLD_DEEP, GOLD_LIGHT, PURPLE, darker, lighter
from shapes import glow, rounded_star_path, soft_shadow_ellipse, sparkle, well
from svg import Svg

PAPER_SIZE = (200, 260)
PAPER_NAME = (20, 196, 160, 44)  # the powerup's name goes here
PAPER_OBJECT = (100, 104)  # centre of the powerup's picture
FLAG_SIZE = 64
BAG_SIZE = (220, 240)
STAGE_SIZE = (760, 340)

GROUPS = {
    "basic": ("#2fb84f", ("xp", "coin", "chips")),
    "rare": ("#2a7fe8", ("numberMore", "doubleXp", "lightenOneCell")),
    "super": ("#d62fae", ("directBingo", "lightenTwoCell", "doublePayout")),
}
OBJECT_PICTURES = {
    "xp": objects.xp, "coin": objects.coin_object, "chips": objects.chips_object, "numberMore": objects.number_more,
    "doubleXp": objects.double_xp, "lightenOneCell": objects.lighten_one_cell, "directBingo": objects.direct_bingo,
    "lightenTwoCell": objects.lighten_two_cell, "doublePayout": objects.double_payout,
}


def _paper_base(svg, rim):
    w, h = PAPER_SIZE
    svg.rect(6, 10, w - 12, h - 12, rx=22, fill="#000000", fill_opacity=0.3)
    svg.rect(4, 4, w - 8, h - 10, rx=22, fill=svg.linear([(0, lighter(rim, 0.4)), (1, darker(rim, 0.3))]))
    svg.rect(4, 4, w - 8, h - 10, rx=22, fill="none", stroke=GOLD, stroke_width=3)


def paper(name):
    """A powerup paper: group colour on the rim, the powerup's picture on a burst, a plate for its name."""
    w, h = PAPER_SIZE
    svg = Svg(w, h)
    rim = next(color for color, names in GROUPS.values() if name in names)
    _paper_base(svg, rim)
    svg.rect(14, 14, w - 28, h - 30, rx=16, fill=svg.linear([(0, "#fffaf0"), (1, "#f1e6d2")]))
    cx, cy = PAPER_OBJECT
    for i in range(12):
        svg.polygon([(cx, cy), (cx - 12, cy - 90), (cx + 12, cy - 90)], fill=rim, fill_opacity=0.12,
                    transform=f"rotate({i * 30} {cx} {cy})")
    glow(svg, cx, cy, 70, lighter(rim, 0.5), opacity=0.6)
    svg.embed(OBJECT_PICTURES[name](), cx - 65, cy - 65, 1.3)
    x, y, pw, ph = PAPER_NAME
    svg.rect(x, y, pw, ph, rx=ph / 2, fill=svg.linear([(0, lighter(rim, 0.2)), (1, darker(rim, 0.25))]))
    svg.rect(x + 10, y + 4, pw - 20, 10, rx=5, fill="#ffffff", fill_opacity=0.3)
    return svg


def paper_back():
    """The paper before it is turned ("none"): a purple back with a gold star."""
    w, h = PAPER_SIZE
    svg = Svg(w, h)
    _paper_base(svg, PURPLE)
    svg.rect(14, 14, w - 28, h - 30, rx=16, fill=svg.linear([(0, "#5a28b8"), (1, "#2a1470")]))
    for row in range(5):
        for col in range(4):
            svg.circle(34 + col * 44 + (row % 2) * 22, 40 + row * 46, 4, fill="#ffffff", fill_opacity=0.12)
    cx, cy = w / 2, h / 2 - 6
    glow(svg, cx, cy, 80, "#ffd86b", opacity=0.5)
    svg.path(rounded_star_path(cx, cy + 4, 56, 27), fill=darker(GOLD_DEEP, 0.4))
    svg.path(rounded_star_path(cx, cy, 56, 27), fill=svg.linear([(0, GOLD_LIGHT), (1, GOLD_DEEP)]), stroke="#ffffff",
             stroke_width=4, stroke_linejoin="round")
    sparkle(svg, cx + 56, cy - 56, 10)
    return svg


def flag(kind):
    """Corner badge of a paper: rare is a blue gem with one star, super a gold burst with three."""
    s = FLAG_SIZE
    c = s / 2
    svg = Svg(s, s)
    if kind == "rare":
        d = glyphs.rounded_polygon_path(glyphs.regular_points(c, c, 29, 4), 0.14)
        fill = svg.linear([(0, "#bfe6ff"), (0.5, "#2a7fe8"), (1, "#12408e")])
        stars = [(c, c, 11)]
    else:
        d = glyphs.rounded_polygon_path(glyphs.star_points(c, c, 31, 23, 10), 0.12)
        fill = svg.linear([(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DEEP)])
        stars = [(c - 11, c + 3, 7), (c, c - 6, 9), (c + 11, c + 3, 7)]
    svg.path(d, fill="#000000", fill_opacity=0.3, transform="translate(0 3)")
    svg.path(d, fill=fill, stroke="#ffffff", stroke_width=3, stroke_linejoin="round")
    for x, y, r in stars:
        svg.path(rounded_star_path(x, y, r, r * 0.45), fill="#ffffff")
    return svg


def bag(vip):
    """A paper bag of three powerups: brown kraft with a star sticker, or VIP purple with a crown."""
    w, h = BAG_SIZE
    svg = Svg(w, h)
    base = "#7b3fe4" if vip else "#c8874a"
    soft_shadow_ellipse(svg, w / 2, h - 12, 86, 12, opacity=0.4)
    if vip:
        glow(svg, w / 2, h / 2, 110, "#ffd86b", opacity=0.45)
    body = glyphs.rounded_polygon_path([(36, 62), (184, 62), (200, 226), (20, 226)], 0.06)
    svg.path(body, fill=svg.linear([(0, lighter(base, 0.2)), (1, darker(base, 0.3))], x1=0, y1=0, x2=1, y2=0))
    svg.path(f"M110 62L184 62L200 226L110 226Z", fill="#000000", fill_opacity=0.1)
    # folded, crinkled top
    top = glyphs.polygon_path([(32, 40), (60, 52), (86, 36), (112, 54), (138, 38), (164, 52), (188, 38), (186, 70),
                               (34, 70)])
    svg.path(top, fill=lighter(base, 0.3))
    svg.rect(32, 66, 156, 10, fill=darker(base, 0.25))
    if vip:
        svg.rect(32, 66, 156, 10, fill=GOLD)
    # sticker
    svg.circle(110, 148, 46, fill="#000000", fill_opacity=0.2, transform="translate(0 3)")
    svg.circle(110, 148, 46, fill=svg.linear([(0, GOLD_LIGHT), (1, GOLD_DARK)]) if vip else "#fff4dc", stroke="#ffffff",
               stroke_width=4)
    if vip:
        svg.path(glyphs.crown(110, 150, 30), fill="#ffffff", stroke=GOLD_DARK, stroke_width=2)
    else:
        svg.path(rounded_star_path(110, 148, 30, 14), fill=GOLD, stroke=GOLD_DARK, stroke_width=2)
    for sx, sy, s in ([(40, 30, 12), (190, 100, 10), (26, 180, 8)] if vip else [(190, 40, 8)]):
        sparkle(svg, sx, sy, s)
    return svg


def stage():
    """The lit table the three papers stand on."""
    w, h = STAGE_SIZE
    svg = Svg(w, h)
    glow(svg, w / 2, h / 2, 330, "#ffd86b", opacity=0.35)
    svg.ellipse(w / 2, h - 50, w / 2 - 20, 40, fill="#000000", fill_opacity=0.3)
    svg.ellipse(w / 2, h - 56, w / 2 - 24, 36, fill=svg.linear([(0, "#7a1f6e"), (1, "#3a0a36")]), stroke=GOLD,
                stroke_width=4)
    svg.ellipse(w / 2, h - 62, w / 2 - 60, 20, fill="#ffffff", fill_opacity=0.08)
    for i in range(3):
        well(svg, 40 + i * 240, 20, 200, 250, 24, opacity=0.0, edge=0.18)
    return svg


def build(write):
    write("Dynamic/DrawPowerups/none", paper_back())
    for _, names in GROUPS.values():
        for name in names:
            write(f"Dynamic/DrawPowerups/{name}", paper(name))
    write("UI/Powerups/flag_rare", flag("rare"))
    write("UI/Powerups/flag_super", flag("super"))
    write("UI/Powerups/bag_normal", bag(False))
    write("UI/Powerups/bag_vip", bag(True))
    write("UI/Powerups/stage", stage())
