"""The golden egg screen: the whole egg, the cracked shell, the hammer and the pot's info plate."""
import glyphs
from objects import chip, coin
from palette import GOLD, GOLD_DARK, GOLD_DEEP, GOLD_LIGHT
from round_events import golden_egg
from shapes import glow, gold_pill, soft_shadow_ellipse, sparkle, well
from svg import Svg

EGG_SIZE = (320, 380)
EGG_CENTRE = (160, 190)
EGG_R = 110
HAMMER_SIZE = (220, 220)
INFO_SIZE = (420, 150)
INFO_ROWS = [(96, 18, 300, 50), (96, 80, 300, 50)]  # coins, chips: amount wells


def _cushion(svg):
    soft_shadow_ellipse(svg, 160, 352, 130, 20, opacity=0.45)
    svg.ellipse(160, 336, 128, 34, fill=svg.linear([(0, "#ff6fd0"), (1, "#6a1a8e")]), stroke=GOLD, stroke_width=4)
    svg.ellipse(160, 326, 100, 16, fill="#ffffff", fill_opacity=0.15)


def whole_egg():
    w, h = EGG_SIZE
    svg = Svg(w, h)
    glow(svg, 160, 180, 160, "#ffd86b", opacity=0.6)
    _cushion(svg)
    golden_egg(svg, *EGG_CENTRE, EGG_R)
    for sx, sy, s in [(270, 60, 18), (50, 120, 12), (260, 240, 10), (80, 40, 9)]:
        sparkle(svg, sx, sy, s)
    return svg


def cracked_egg():
    """The egg after the smash: the lower shell with a jagged rim, light and coins bursting out."""
    w, h = EGG_SIZE
    svg = Svg(w, h)
    cx, cy = EGG_CENTRE
    glow(svg, cx, cy - 20, 170, "#fff3b0", opacity=0.9)
    _cushion(svg)
    r, ry = EGG_R, EGG_R * 1.3
    zig = [(cx - r, cy + 10)]
    for i in range(1, 10):
        zig.append((cx - r + i * 2 * r / 10, cy + (-16 if i % 2 else 14)))
    zig.append((cx + r, cy + 10))
    d = "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in zig)
    d += (f"C{cx + r} {cy + ry * 0.8} {cx + r * 0.55} {cy + ry} {cx} {cy + ry}"
          f"C{cx - r * 0.55} {cy + ry} {cx - r} {cy + ry * 0.8} {cx - r} {cy + 10}Z")
    svg.path(d, fill=svg.radial([(0, "#fffbe0"), (0.45, GOLD_LIGHT), (0.8, GOLD), (1, GOLD_DEEP)], cx=0.4, cy=0.3,
                                r=0.8), stroke=GOLD_DARK, stroke_width=5, stroke_linejoin="round")
    svg.path("M" + "L".join(f"{x:.1f} {y + 6:.1f}" for x, y in zig[1:-1]), fill="none", stroke="#ffffff",
             stroke_opacity=0.5, stroke_width=3)
    # treasure leaping out
    for x, y, kind in [(110, 150, "coin"), (200, 130, "chip"), (150, 100, "coin"), (240, 180, "coin"),
                       (80, 200, "chip"), (170, 170, "coin")]:
        (coin if kind == "coin" else chip)(svg, x, y, 22)
    # the broken top flying off
    cap = f"M{cx - 60} 70Q{cx} 0 {cx + 60} 70L{cx + 40} 58L{cx + 20} 74L{cx} 60L{cx - 20} 76L{cx - 40} 60Z"
    svg.path(cap, fill=svg.linear([(0, GOLD_LIGHT), (1, GOLD_DEEP)]), stroke=GOLD_DARK, stroke_width=4,
             transform=f"rotate(-24 {cx} 50) translate(-70 -30)")
    for sx, sy, s in [(270, 60, 18), (50, 120, 14), (280, 250, 12), (40, 260, 10)]:
        sparkle(svg, sx, sy, s)
    return svg


def hammer():
    """A golden hammer, head up and to the right, to swing at the egg."""
    w, h = HAMMER_SIZE
    svg = Svg(w, h)
    svg.group("rotate(-35 110 110)")
    svg.rect(98, 80, 24, 130, rx=12, fill="#000000", fill_opacity=0.3, transform="translate(4 4)")
    svg.rect(98, 80, 24, 130, rx=12, fill=svg.linear([(0, "#e08a48"), (0.5, "#b0602a"), (1, "#7a3a18")], x1=0, y1=0,
                                                       x2=1, y2=0))
    for y in (150, 170, 190):
        svg.rect(96, y, 28, 8, rx=4, fill="#ff6fd0")
    head = glyphs.rounded_rect_path(40, 26, 140, 64, 16)
    svg.path(head, fill="#000000", fill_opacity=0.3, transform="translate(4 5)")
    svg.path(head, fill=svg.linear([(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DEEP)]), stroke=GOLD_DARK, stroke_width=4)
    svg.rect(34, 22, 20, 72, rx=8, fill=GOLD_DARK)
    svg.rect(166, 22, 20, 72, rx=8, fill=GOLD_DARK)
    svg.rect(60, 34, 100, 14, rx=7, fill="#ffffff", fill_opacity=0.5)
    svg.end_group()
    sparkle(svg, 190, 30, 14)
    return svg


def info_plate():
    """What the pot holds: a coin row and a chip row, each with a well for the amount."""
    w, h = INFO_SIZE
    svg = Svg(w, h)
    gold_pill(svg, 2, 2, w - 4, h - 8, r=30, rim=5, shadow=4)
    for (x, y, rw, rh), draw in zip(INFO_ROWS, (coin, chip)):
        well(svg, x, y, rw, rh, rh / 2, opacity=0.35)
        draw(svg, 56, y + rh / 2 - 2, 22)
    return svg


def build(write):
    write("UI/Egg/egg", whole_egg())
    write("UI/Egg/egg_cracked", cracked_egg())
    write("UI/Egg/hammer", hammer())
    write("UI/Egg/info", info_plate())
