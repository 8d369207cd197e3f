"""Cell objects, powerups and currency icons."""
from balls import ball
from palette import COLUMN, GOLD, GOLD_DARK, GOLD_DEEP, GOLD_LIGHT, GREEN, darker, lighter
from shapes import rounded_star_path, soft_shadow_ellipse, sparkle
from svg import Svg, num

OBJECT_SIZE = 100
ICON_SIZE = 64
CHIP_COLOR = "#8a3ff0"


def coin(svg, cx, cy, r):
    """A thick gold coin with an embossed star."""
    svg.circle(cx, cy + r * 0.12, r, fill=GOLD_DARK)
    face = svg.radial([(0, GOLD_LIGHT), (0.55, GOLD), (1, GOLD_DEEP)], cx=0.4, cy=0.35, r=0.7)
    svg.circle(cx, cy, r, fill=face)
    svg.circle(cx, cy, r * 0.78, fill="none", stroke=GOLD_DARK, stroke_width=r * 0.07, stroke_opacity=0.55)
    svg.path(rounded_star_path(cx, cy + r * 0.05, r * 0.5, r * 0.23), fill=GOLD_DARK, fill_opacity=0.6)
    svg.path(rounded_star_path(cx, cy, r * 0.5, r * 0.23), fill=GOLD_LIGHT)
    shine = svg.linear([(0, "#ffffff", 0.75), (1, "#ffffff", 0)])
    svg.ellipse(cx - r * 0.25, cy - r * 0.5, r * 0.45, r * 0.2, fill=shine,
                transform=f"rotate(-25 {num(cx - r * 0.25)} {num(cy - r * 0.5)})")


def chip(svg, cx, cy, r, color=CHIP_COLOR):
    """A casino chip with white edge marks."""
    svg.circle(cx, cy + r * 0.12, r, fill=darker(color, 0.45))
    face = svg.radial([(0, lighter(color, 0.4)), (0.7, color), (1, darker(color, 0.25))], cx=0.4, cy=0.35, r=0.7)
    svg.circle(cx, cy, r, fill=face)
    for i in range(8):
        svg.rect(-r * 0.11, -r, r * 0.22, r * 0.26, rx=r * 0.05, fill="#ffffff",
                 transform=f"translate({num(cx)} {num(cy)}) rotate({i * 45})")
    svg.circle(cx, cy, r * 0.6, fill=lighter(color, 0.2), stroke="#ffffff", stroke_width=r * 0.06,
               stroke_dasharray=f"{num(r * 0.2)} {num(r * 0.12)}")
    svg.path(rounded_star_path(cx, cy, r * 0.34, r * 0.16), fill="#ffffff")
    svg.ellipse(cx - r * 0.3, cy - r * 0.55, r * 0.35, r * 0.14, fill="#ffffff", fill_opacity=0.4,
                transform=f"rotate(-25 {num(cx - r * 0.3)} {num(cy - r * 0.55)})")


def key(svg, cx, cy, s):
    """A gold key lying diagonally, its bow at the top left; s scales a 64 px drawing."""
    svg.group(f"translate({num(cx)} {num(cy)}) scale({num(s)}) rotate(-45)")
    metal = svg.linear([(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DEEP)])
    svg.rect(-4, -2, 36, 10, rx=3, fill=GOLD_DARK)
    svg.rect(-4, -5, 36, 10, rx=3, fill=metal)
    svg.rect(18, 3, 6, 11, rx=2, fill=metal)
    svg.rect(27, 3, 5, 8, rx=2, fill=metal)
    svg.circle(-14, 3, 15, fill=GOLD_DARK)
    svg.circle(-14, 0, 15, fill=metal)
    svg.circle(-14, 0, 6, fill=darker(GOLD_DARK, 0.3))
    svg.ellipse(-19, -7, 6, 3, fill="#ffffff", fill_opacity=0.6)
    svg.end_group()


def star(svg, cx, cy, r, top, bottom, outline=GOLD):
    body = svg.linear([(0, top), (1, bottom)])
    svg.path(rounded_star_path(cx, cy + r * 0.08, r, r * 0.5), fill=darker(bottom, 0.4))
    svg.path(rounded_star_path(cx, cy, r, r * 0.5), fill=body, stroke=outline, stroke_width=r * 0.1,
             stroke_linejoin="round")
    svg.path(rounded_star_path(cx - r * 0.1, cy - r * 0.14, r * 0.45, r * 0.22), fill="#ffffff", fill_opacity=0.45)


def token(svg, color):
    """The round gold-rimmed coin every powerup sits on."""
    soft_shadow_ellipse(svg, 50, 92, 34, 6, opacity=0.35)
    rim = svg.linear([(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)])
    svg.circle(50, 48, 44, fill=rim)
    body = svg.radial([(0, lighter(color, 0.45)), (0.7, color), (1, darker(color, 0.4))], cx=0.4, cy=0.35, r=0.7)
    svg.circle(50, 48, 39, fill=body)
    svg.ellipse(50, 24, 26, 11, fill="#ffffff", fill_opacity=0.3)


def plus_badge(svg, cx, cy, r):
    svg.circle(cx, cy + 2, r, fill="#000000", fill_opacity=0.25)
    svg.circle(cx, cy, r, fill=GREEN, stroke="#ffffff", stroke_width=3)
    svg.rect(cx - r * 0.55, cy - r * 0.16, r * 1.1, r * 0.32, rx=r * 0.12, fill="#ffffff")
    svg.rect(cx - r * 0.16, cy - r * 0.55, r * 0.32, r * 1.1, rx=r * 0.12, fill="#ffffff")


def up_arrow(svg, cx, cy, s, color=GREEN):
    pts = [(0, -1), (0.8, -0.1), (0.35, -0.1), (0.35, 0.8), (-0.35, 0.8), (-0.35, -0.1), (-0.8, -0.1)]
    svg.polygon([(cx + x * s, cy + y * s + 2) for x, y in pts], fill="#000000", fill_opacity=0.25)
    svg.polygon([(cx + x * s, cy + y * s) for x, y in pts], fill=color, stroke="#ffffff", stroke_width=2.5,
                stroke_linejoin="round")


def lit_cell(svg, x, y, size):
    """A card cell that has just been daubed by magic."""
    svg.rect(x, y + 2, size, size, rx=size * 0.2, fill="#000000", fill_opacity=0.25)
    svg.rect(x, y, size, size, rx=size * 0.2, fill="#ffffff", stroke=GOLD, stroke_width=2.5)
    glow_fill = svg.radial([(0, "#fff6a0"), (0.6, "#ffb020", 0.9), (1, "#ff8a00", 0)])
    svg.circle(x + size / 2, y + size / 2, size * 0.5, fill=glow_fill)
    svg.circle(x + size / 2, y + size / 2, size * 0.26, fill=COLUMN["o"])
    svg.circle(x + size * 0.44, y + size * 0.42, size * 0.08, fill="#ffffff", fill_opacity=0.8)


def xp():
    svg = Svg(OBJECT_SIZE, OBJECT_SIZE)
    soft_shadow_ellipse(svg, 50, 92, 32, 6, opacity=0.35)
    star(svg, 50, 50, 42, "#7af0ff", "#2a7fe8")
    sparkle(svg, 84, 18, 8)
    return svg


def coin_object():
    svg = Svg(OBJECT_SIZE, OBJECT_SIZE)
    soft_shadow_ellipse(svg, 50, 92, 34, 6, opacity=0.35)
    coin(svg, 50, 46, 40)
    sparkle(svg, 82, 18, 7)
    return svg


def chips_object():
    svg = Svg(OBJECT_SIZE, OBJECT_SIZE)
    soft_shadow_ellipse(svg, 50, 92, 34, 6, opacity=0.35)
    chip(svg, 50, 46, 40)
    return svg


def number_more():
    svg = Svg(OBJECT_SIZE, OBJECT_SIZE)
    token(svg, "#3a9af0")
    ball(svg, 38, 50, 17, COLUMN["b"], with_disc=False)
    ball(svg, 60, 42, 17, COLUMN["n"], with_disc=False)
    plus_badge(svg, 70, 68, 13)
    return svg


def double_xp():
    svg = Svg(OBJECT_SIZE, OBJECT_SIZE)
    token(svg, "#7b3fe4")
    star(svg, 38, 44, 20, "#7af0ff", "#2a7fe8", outline="#ffffff")
    star(svg, 60, 54, 22, "#7af0ff", "#2a7fe8", outline="#ffffff")
    up_arrow(svg, 72, 28, 11)
    return svg


def lighten_one_cell():
    svg = Svg(OBJECT_SIZE, OBJECT_SIZE)
    token(svg, "#e85aae")
    lit_cell(svg, 31, 29, 38)
    sparkle(svg, 72, 26, 8)
    sparkle(svg, 28, 70, 6)
    return svg


def lighten_two_cell():
    svg = Svg(OBJECT_SIZE, OBJECT_SIZE)
    token(svg, "#e8702a")
    lit_cell(svg, 20, 34, 28)
    lit_cell(svg, 52, 34, 28)
    sparkle(svg, 76, 26, 7)
    sparkle(svg, 26, 72, 6)
    return svg


def direct_bingo():
    svg = Svg(OBJECT_SIZE, OBJECT_SIZE)
    token(svg, COLUMN["b"])
    bolt = [(56, 14), (30, 54), (46, 54), (40, 84), (70, 40), (53, 40), (62, 14)]
    svg.polygon([(x, y + 3) for x, y in bolt], fill="#000000", fill_opacity=0.3)
    metal = svg.linear([(0, "#fffbe0"), (0.5, GOLD), (1, GOLD_DEEP)])
    svg.polygon(bolt, fill=metal, stroke="#ffffff", stroke_width=2.5, stroke_linejoin="round")
    return svg


def double_payout():
    svg = Svg(OBJECT_SIZE, OBJECT_SIZE)
    token(svg, "#1fa35a")
    chip(svg, 63, 58, 15)
    coin(svg, 40, 58, 16)
    coin(svg, 40, 42, 16)
    up_arrow(svg, 68, 30, 12)
    return svg


def jigsaw():
    svg = Svg(OBJECT_SIZE, OBJECT_SIZE)
    soft_shadow_ellipse(svg, 50, 92, 32, 6, opacity=0.35)
    piece = ("M22 30L40 30Q36 16 50 14Q64 16 60 30L78 30L78 46Q90 42 92 56Q90 70 78 66L78 84L22 84"
             "L22 66Q34 70 34 58Q34 46 22 50Z")
    svg.path(piece, fill=darker("#ff9f1c", 0.35), transform="translate(0 4)")
    body = svg.linear([(0, "#ffd36b"), (1, "#ff8a1c")])
    svg.path(piece, fill=body, stroke="#ffffff", stroke_width=3, stroke_linejoin="round")
    svg.path("M28 36L72 36L72 44L28 44Z", fill="#ffffff", fill_opacity=0.35)
    return svg


def box():
    """A treasure chest with gold bands and a lock."""
    svg = Svg(OBJECT_SIZE, OBJECT_SIZE)
    soft_shadow_ellipse(svg, 50, 90, 40, 7, opacity=0.4)
    wood = svg.linear([(0, "#c8743a"), (1, "#7a3a18")])
    lid = svg.linear([(0, "#e08a48"), (1, "#a0502a")])
    svg.rect(12, 46, 76, 40, rx=6, fill=wood)
    svg.path("M12 48L12 36Q12 14 50 14Q88 14 88 36L88 48Z", fill=lid)
    band = svg.linear([(0, GOLD_LIGHT), (1, GOLD_DEEP)])
    for x in (22, 70):
        svg.rect(x, 18, 8, 68, rx=2, fill=band)
    svg.rect(10, 44, 80, 8, rx=3, fill=band)
    svg.rect(10, 80, 80, 7, rx=3, fill=band)
    svg.rect(40, 40, 20, 24, rx=5, fill=band, stroke=GOLD_DARK, stroke_width=2)
    svg.circle(50, 50, 3.5, fill="#4a2410")
    svg.rect(48.5, 50, 3, 7, fill="#4a2410")
    svg.path("M18 30Q30 20 50 19Q70 20 82 30L82 34Q70 24 50 24Q30 24 18 34Z", fill="#ffffff", fill_opacity=0.3)
    sparkle(svg, 86, 14, 7)
    return svg


def gift():
    svg = Svg(OBJECT_SIZE, OBJECT_SIZE)
    soft_shadow_ellipse(svg, 50, 90, 38, 7, opacity=0.4)
    paper = svg.linear([(0, "#ff7ad9"), (1, "#b3208e")])
    svg.rect(16, 44, 68, 44, rx=5, fill=paper)
    svg.rect(12, 32, 76, 16, rx=5, fill=lighter("#d62fae", 0.15))
    ribbon = svg.linear([(0, GOLD_LIGHT), (1, GOLD_DEEP)])
    svg.rect(44, 32, 12, 56, fill=ribbon)
    # bow
    svg.path("M50 32Q30 8 22 20Q18 32 50 32Z", fill=ribbon, stroke=GOLD_DARK, stroke_width=1.5)
    svg.path("M50 32Q70 8 78 20Q82 32 50 32Z", fill=ribbon, stroke=GOLD_DARK, stroke_width=1.5)
    svg.circle(50, 31, 6, fill=GOLD, stroke=GOLD_DARK, stroke_width=1.5)
    svg.rect(16, 48, 68, 5, fill="#000000", fill_opacity=0.15)
    svg.rect(18, 34, 66, 5, rx=2.5, fill="#ffffff", fill_opacity=0.35)
    return svg


def icon(draw):
    svg = Svg(ICON_SIZE, ICON_SIZE)
    draw(svg)
    return svg


def build(write):
    objects = {
        "xp": xp, "coin": coin_object, "chips": chips_object, "numberMore": number_more,
        "doubleXp": double_xp, "lightenOneCell": lighten_one_cell, "directBingo": direct_bingo,
        "lightenTwoCell": lighten_two_cell, "doublePayout": double_payout, "jigsaw": jigsaw,
        "box": box, "gift": gift,
    }
    for name, draw in objects.items():
        write(f"Dynamic/Object/{name}", draw())
    write("Dynamic/Icon/icon_coin", icon(lambda svg: coin(svg, 32, 29, 27)))
    write("Dynamic/Icon/icon_chips", icon(lambda svg: chip(svg, 32, 29, 27)))
    write("Dynamic/Icon/icon_keys", icon(lambda svg: key(svg, 34, 33, 1.12)))
