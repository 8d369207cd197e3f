"""The loading screen: sky, logo, rocket, progress bar and the glowing dot."""
from balls import ball
from palette import COLUMN, GOLD, GOLD_DARK, GOLD_LIGHT, darker, lighter
from shapes import glow, soft_shadow_ellipse, sparkle
from sky import HEIGHT, WIDTH, hills, night_sky
from svg import Svg

# Centres and radius of the five logo balls; the game writes B, I, N, G, O on their discs.
LOGO_SIZE = (800, 320)
LOGO_BALLS = [(128, 150), (264, 128), (400, 118), (536, 128), (672, 150)]
LOGO_BALL_R = 64

BAR_SIZE = (700, 40)
BAR_INSET = 5


def background():
    svg = Svg(WIDTH, HEIGHT)
    night_sky(svg, seed=7)
    hills(svg, 640, "#2c1266", 60, seed=3, opacity=0.85, rim="#b78cff")
    hills(svg, 690, "#1b0b45", 40, seed=5, rim="#ff7ad9")
    return svg


def logo():
    svg = Svg(*LOGO_SIZE)
    halo = svg.radial([(0, "#ffd86b", 0.4), (0.5, "#ffd86b", 0.15), (1, "#ffd86b", 0)])
    svg.ellipse(400, 170, 395, 150, fill=halo)
    # ribbon tails folded behind the band
    tail = svg.linear([(0, "#9c1f7e"), (1, "#5a0f4c")])
    svg.polygon([(40, 196), (110, 196), (110, 276), (40, 276), (66, 236)], fill=tail)
    svg.polygon([(760, 196), (690, 196), (690, 276), (760, 276), (734, 236)], fill=tail)
    for drop, opacity in ((12, 0.12), (7, 0.18)):
        svg.path(f"M86 {180 + drop}Q400 {150 + drop} 714 {180 + drop}L714 {268 + drop}"
                 f"Q400 {238 + drop} 86 {268 + drop}Z", fill="#000000", fill_opacity=opacity)
    rim = svg.linear([(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)])
    svg.path("M86 180Q400 150 714 180L714 268Q400 238 86 268Z", fill=rim)
    band = svg.linear([(0, "#ff5fc8"), (0.5, "#d62fae"), (1, "#7d1a8c")])
    svg.path("M94 188Q400 158 706 188L706 260Q400 230 94 260Z", fill=band)
    shine = svg.linear([(0, "#ffffff", 0.45), (1, "#ffffff", 0)])
    svg.path("M100 194Q400 164 700 194L700 212Q400 182 100 212Z", fill=shine)
    for (x, y), key in zip(LOGO_BALLS, "bingo"):
        soft_shadow_ellipse(svg, x + 4, y + LOGO_BALL_R + 6, LOGO_BALL_R * 0.8, 10, opacity=0.3)
        ball(svg, x, y, LOGO_BALL_R, COLUMN[key])
    for x, y, s in [(60, 70, 16), (742, 60, 20), (330, 30, 10), (470, 22, 12), (770, 250, 10), (30, 220, 9)]:
        sparkle(svg, x, y, s)
    return svg


def rocket():
    svg = Svg(320, 160)
    cy = 80
    # flame, pointing back to the left
    svg.path("M96 54Q40 44 4 80Q40 116 96 106Z", fill="#ff5a1f", fill_opacity=0.85)
    svg.path("M96 62Q52 58 26 80Q52 102 96 98Z", fill="#ffb020")
    svg.path("M96 70Q68 70 52 80Q68 90 96 90Z", fill="#fff3b0")
    glow(svg, 70, cy, 60, "#ffb020", opacity=0.35)
    # fins
    fin = svg.linear([(0, "#ff6b6b"), (1, "#b3132a")])
    svg.path("M120 58L92 18Q88 10 100 12L168 52Z", fill=fin)
    svg.path("M120 102L92 142Q88 150 100 148L168 108Z", fill=fin)
    # nozzle
    svg.rect(88, 60, 22, 40, rx=6, fill=svg.linear([(0, "#c9c4d8"), (1, "#5c5670")]))
    # body
    body = svg.linear([(0, "#ffffff"), (0.45, "#eae6f5"), (1, "#9d95b8")])
    svg.path("M104 50L230 50Q290 52 312 80Q290 108 230 110L104 110Q96 80 104 50Z", fill=body)
    nose = svg.linear([(0, "#ff6b6b"), (1, "#b3132a")])
    svg.path("M250 51Q292 56 312 80Q292 104 250 109Q262 80 250 51Z", fill=nose)
    svg.rect(130, 50, 10, 60, fill=GOLD, fill_opacity=0.9)
    # porthole
    svg.circle(198, 80, 21, fill=svg.linear([(0, GOLD_LIGHT), (1, GOLD_DARK)]))
    glass = svg.radial([(0, "#bfe6ff"), (0.6, "#3a8fe0"), (1, "#1a3f8f")], cx=0.4, cy=0.35, r=0.7)
    svg.circle(198, 80, 16, fill=glass)
    svg.ellipse(192, 73, 7, 4, fill="#ffffff", fill_opacity=0.7)
    # body shine and centre fin
    svg.path("M110 56L228 56Q270 58 290 70L112 70Z", fill="#ffffff", fill_opacity=0.6)
    svg.path("M150 80L118 80L104 86L150 86Z", fill="#b3132a", fill_opacity=0.8)
    for x, y, s in [(30, 30, 7), (50, 136, 5), (14, 112, 4)]:
        sparkle(svg, x, y, s, opacity=0.9)
    return svg


def progress_bar_bg():
    w, h = BAR_SIZE
    svg = Svg(w, h)
    rim = svg.linear([(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)])
    svg.rect(0, 0, w, h, rx=h / 2, fill=rim)
    trough = svg.linear([(0, "#0d0526"), (1, "#2a1466")])
    svg.rect(3, 3, w - 6, h - 6, rx=h / 2 - 3, fill=trough)
    svg.rect(10, 6, w - 20, 6, rx=3, fill="#000000", fill_opacity=0.3)
    svg.rect(14, h - 9, w - 28, 3, rx=1.5, fill="#ffffff", fill_opacity=0.12)
    return svg


def progress_bar_fill():
    """The fill sits inside the trough when both are placed on the same rectangle."""
    w, h = BAR_SIZE
    svg = Svg(w, h)
    x, y, fw, fh = BAR_INSET, BAR_INSET, w - 2 * BAR_INSET, h - 2 * BAR_INSET
    body = svg.linear([(0, "#c8ff7a"), (0.5, "#5fd83a"), (1, "#1f9a3a")])
    svg.rect(x, y, fw, fh, rx=fh / 2, fill=body)
    stripe_left = x + fh
    while stripe_left + 24 < x + fw - fh:
        svg.polygon([(stripe_left, y + fh), (stripe_left + 14, y + fh), (stripe_left + 30, y),
                     (stripe_left + 16, y)], fill="#ffffff", fill_opacity=0.16)
        stripe_left += 36
    svg.rect(x + 10, y + 3, fw - 20, fh * 0.32, rx=fh * 0.16, fill="#ffffff", fill_opacity=0.45)
    return svg


def loading_dot():
    svg = Svg(24, 24)
    glow(svg, 12, 12, 12, "#ffe9a0", opacity=0.9)
    svg.circle(12, 12, 5, fill=svg.radial([(0, "#ffffff"), (1, "#ffd34d")]))
    return svg


def build(write):
    write("UI/Loading/background", background())
    write("UI/Loading/logo", logo())
    write("UI/Loading/rocket", rocket())
    write("UI/Loading/progress_bar_bg", progress_bar_bg())
    write("UI/Loading/progress_bar_fill", progress_bar_fill())
    write("UI/Loading/loading_dot", loading_dot())
