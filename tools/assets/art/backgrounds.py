"""The lobby background and the twelve stage backgrounds, each its own little scene."""
import math
import random

from palette import COLUMN, GOLD, darker
from scenery import (bubbles, cloud, moon, palm, pine, rays, ridge, sky_gradient, skyline, snow_caps,
                     stars, sun)
from shapes import glow, sparkle
from sky import HEIGHT, WIDTH, hills, night_sky
from svg import Svg


def meadow(svg):
    sky_gradient(svg, ["#5ec8ff", "#a8e4ff", "#e6f8ff"])
    sun(svg, 1120, 140, 70)
    cloud(svg, 260, 170, 1.3)
    cloud(svg, 760, 120, 0.9, opacity=0.8)
    ridge(svg, 520, 90, "#7ad36a", seed=1)
    ridge(svg, 600, 70, "#4fb84a", seed=2)
    ridge(svg, 680, 50, "#2f9a3c", seed=3)
    rng = random.Random(4)
    for _ in range(26):
        x, y = rng.uniform(0, WIDTH), rng.uniform(640, 740)
        svg.circle(x, y, 5, fill=rng.choice(["#ffffff", "#ffe45c", "#ff8ad8"]))


def beach(svg):
    sky_gradient(svg, ["#ff7e9d", "#ffb36b", "#ffe19a"])
    sun(svg, 667, 470, 90, color="#fff2b8", halo="#ff9a4d")
    svg.rect(0, 470, WIDTH, 150, fill=svg.linear([(0, "#2fb5d8"), (1, "#1a6fa8")]))
    for i in range(7):
        svg.rect(560 - i * 14, 490 + i * 18, 214 + i * 28, 4, rx=2, fill="#fff4c4", fill_opacity=0.55)
    svg.path(f"M0 600Q400 560 800 600T{WIDTH} 590L{WIDTH} {HEIGHT}L0 {HEIGHT}Z", fill="#f7d08a")
    svg.path(f"M0 640Q500 610 900 650T{WIDTH} 640L{WIDTH} {HEIGHT}L0 {HEIGHT}Z", fill="#eab86a")
    palm(svg, 130, 660, 300, "#5a2a4a")
    palm(svg, 1220, 650, 260, "#5a2a4a")


def city_night(svg):
    sky_gradient(svg, ["#0b1340", "#27286e", "#6a3a9e"])
    stars(svg, seed=5, count=60, bottom=420)
    moon(svg, 1080, 150, 55, "#141b4e")
    skyline(svg, 640, "#1e1a4a", seed=6, window_color="#ffd86b", max_h=330)
    skyline(svg, 700, "#120f30", seed=7, window_color="#ff9be0", max_h=220)
    svg.rect(0, 700, WIDTH, 50, fill="#0a0820")


def desert(svg):
    sky_gradient(svg, ["#ff9a5a", "#ffc77a", "#ffe8b0"])
    sun(svg, 300, 200, 80, color="#fff6c8", halo="#ffb347")
    for x, s in [(760, 1.0), (960, 0.7)]:
        base = 560
        svg.polygon([(x - 200 * s, base), (x, base - 220 * s), (x + 200 * s, base)], fill="#d98a3e")
        svg.polygon([(x, base - 220 * s), (x + 200 * s, base), (x + 40 * s, base)], fill="#b46a2a")
    ridge(svg, 570, 60, "#f0b760", seed=8, step=(260, 420))
    ridge(svg, 650, 50, "#e29a48", seed=9, step=(300, 480))
    for x in (180, 1180):
        svg.rect(x - 14, 560, 28, 130, rx=14, fill="#3f8f4a")
        svg.path(f"M{x - 14} 620L{x - 44} 620Q{x - 58} 620 {x - 58} 600L{x - 58} 575Q{x - 58} 565 {x - 48} 565"
                 f"Q{x - 38} 565 {x - 38} 575L{x - 38} 600L{x - 14} 600Z", fill="#3f8f4a")


def snow(svg):
    sky_gradient(svg, ["#6fa8e8", "#b8d8ff", "#eef6ff"])
    peaks = ridge(svg, 560, 300, "#7d8fc7", seed=10, step=(260, 400), sharp=True)
    snow_caps(svg, peaks, 560)
    peaks = ridge(svg, 620, 200, "#5d6fae", seed=11, step=(220, 340), sharp=True)
    snow_caps(svg, peaks, 620, color="#f4f8ff")
    ridge(svg, 680, 40, "#f4f8ff", seed=12)
    for x in (120, 200, 1150, 1240):
        pine(svg, x, 700, 150, "#2f6f5a")
    rng = random.Random(13)
    for _ in range(40):
        svg.circle(rng.uniform(0, WIDTH), rng.uniform(0, HEIGHT), rng.uniform(2, 5), fill="#ffffff",
                   fill_opacity=0.8)


def underwater(svg):
    sky_gradient(svg, ["#35d0e0", "#1788b8", "#0d3f78"])
    rays(svg, 667, -80, 7, "#ffffff", 0.07, spread=70, length=1000, start_angle=90)
    bubbles(svg, seed=14, count=30)
    svg.path(f"M0 660Q300 620 667 660T{WIDTH} 650L{WIDTH} {HEIGHT}L0 {HEIGHT}Z", fill="#e8c98a")
    rng = random.Random(15)
    for x in (90, 160, 420, 980, 1180, 1260):
        h = rng.uniform(120, 220)
        svg.path(f"M{x} 690Q{x - 30} {690 - h / 2} {x + 6} {690 - h}Q{x + 26} {690 - h / 2} {x + 12} 690Z",
                 fill="#2fa56a")
    for x, y, c in [(560, 300, "#ff9a3c"), (820, 420, "#ffd23c")]:
        svg.ellipse(x, y, 34, 20, fill=c)
        svg.polygon([(x + 28, y), (x + 52, y - 16), (x + 52, y + 16)], fill=c)
        svg.circle(x - 16, y - 4, 4, fill="#1a1a2e")


def forest(svg):
    sky_gradient(svg, ["#9fe0c8", "#d8f5d0", "#f6ffe8"])
    sun(svg, 980, 160, 60)
    rng = random.Random(16)
    for layer, (color, base, size) in enumerate([("#6fbf8a", 560, 200), ("#3f9a5e", 640, 240), ("#1f6b3e", 730, 280)]):
        x = -40
        while x < WIDTH + 40:
            pine(svg, x, base, size * rng.uniform(0.7, 1), color)
            x += rng.uniform(70, 130) + layer * 20
    svg.rect(0, 700, WIDTH, 50, fill="#1b4d2e")


def space(svg):
    sky_gradient(svg, ["#05021a", "#1a0b4a", "#3a136e"])
    glow(svg, 300, 500, 420, COLUMN["o"], opacity=0.25)
    glow(svg, 1050, 200, 360, COLUMN["g"], opacity=0.25)
    stars(svg, seed=17, count=110, twinkles=10)
    planet = svg.radial([(0, "#ffb86b"), (0.7, "#e0603a"), (1, "#7a1e3a")], cx=0.35, cy=0.3, r=0.8)
    svg.circle(1050, 520, 130, fill=planet)
    svg.ellipse(1050, 520, 230, 40, fill="none", stroke="#ffe0a0", stroke_width=10, stroke_opacity=0.8,
                transform="rotate(-15 1050 520)")
    moon_fill = svg.radial([(0, "#c8f0ff"), (1, "#4a7ad0")], cx=0.35, cy=0.3, r=0.8)
    svg.circle(230, 170, 55, fill=moon_fill)
    svg.circle(215, 160, 10, fill="#3a5aa8", fill_opacity=0.5)
    svg.circle(250, 190, 7, fill="#3a5aa8", fill_opacity=0.5)


def candy(svg):
    sky_gradient(svg, ["#ffb3e0", "#ffd6ef", "#fff0f8"])
    for i, color in enumerate(["#ff6b8a", "#ffb35a", "#ffe45c", "#7be07b", "#6bc4ff", "#b58cff"]):
        r = 520 - i * 26
        svg.path(f"M{667 - r} 700A{r} {r} 0 0 1 {667 + r} 700", fill="none", stroke=color, stroke_width=26,
                 stroke_opacity=0.45)
    for x, h, c in [(180, 300, COLUMN["b"]), (420, 240, COLUMN["g"]), (960, 280, COLUMN["n"]), (1180, 320, COLUMN["o"])]:
        svg.rect(x - 6, 700 - h, 12, h, fill="#ffffff")
        svg.circle(x, 700 - h, 60, fill=c)
        svg.circle(x, 700 - h, 42, fill="#ffffff", fill_opacity=0.35)
        svg.circle(x, 700 - h, 22, fill=c)
        svg.ellipse(x - 20, 700 - h - 28, 18, 9, fill="#ffffff", fill_opacity=0.6)
    cloud(svg, 260, 230, 0.9, color="#ffffff")
    cloud(svg, 1040, 170, 1.1, color="#ffffff")
    ridge(svg, 640, 60, "#ff8ccf", seed=18)
    ridge(svg, 700, 40, "#e85aae", seed=19)
    rng = random.Random(27)
    for _ in range(40):
        x, y = rng.uniform(0, WIDTH), rng.uniform(650, 745)
        svg.rect(x, y, 14, 5, rx=2.5, fill=rng.choice(["#ffffff", "#ffe45c", "#7ad0ff", "#8cf08c"]),
                 transform=f"rotate({rng.randint(0, 180)} {x:.0f} {y:.0f})")


def volcano(svg):
    sky_gradient(svg, ["#2a0a1e", "#6a1a2a", "#c8402a"])
    stars(svg, seed=20, count=30, bottom=300, twinkles=0)
    glow(svg, 667, 300, 300, "#ff8a2a", opacity=0.45)
    svg.polygon([(340, 700), (600, 300), (734, 300), (1000, 700)], fill="#3a1420")
    svg.path("M600 300Q667 330 734 300L712 330Q690 420 670 520Q650 420 630 330Z", fill="#ff8a2a")
    svg.path("M620 300Q667 318 714 300L700 316Q680 360 668 420Q654 360 640 316Z", fill="#ffd35a")
    rng = random.Random(21)
    for _ in range(22):
        svg.circle(rng.uniform(520, 820), rng.uniform(60, 290), rng.uniform(2, 6), fill="#ffb347",
                   fill_opacity=round(rng.uniform(0.5, 1), 2))
    ridge(svg, 680, 50, "#1e0a12", seed=22)


def aurora(svg):
    sky_gradient(svg, ["#041228", "#0c2a4e", "#1a4a6e"])
    stars(svg, seed=23, count=70, bottom=450)
    for i, (color, y) in enumerate([("#45f0a0", 200), ("#36c8e8", 260), ("#b070ff", 170)]):
        band = svg.linear([(0, color, 0), (0.5, color, 0.35), (1, color, 0)], x1=0, y1=0, x2=1, y2=0)
        svg.path(f"M0 {y}Q333 {y - 120} 667 {y}T{WIDTH} {y - 20}L{WIDTH} {y + 70}Q1000 {y + 10} 667 {y + 80}"
                 f"T0 {y + 60}Z", fill=band)
    peaks = ridge(svg, 620, 160, "#2a4a7a", seed=24, step=(240, 380), sharp=True)
    snow_caps(svg, peaks, 620, color="#d8ecff")
    ridge(svg, 690, 40, "#e6f2ff", seed=25)


def casino(svg):
    sky_gradient(svg, ["#1a0536", "#3a0a6e", "#6a1a8e"])
    rays(svg, 200, 760, 4, "#ffe08a", 0.09, spread=40, length=1100, start_angle=-60)
    rays(svg, 1134, 760, 4, "#ff8ad8", 0.09, spread=40, length=1100, start_angle=-120)
    stars(svg, seed=26, count=40, bottom=400)
    # marquee lights along the top and the stage edge
    for x in range(20, WIDTH, 44):
        svg.circle(x, 26, 7, fill=GOLD)
        svg.circle(x, 26, 3, fill="#ffffff")
    svg.rect(0, 620, WIDTH, 130, fill=svg.linear([(0, "#7a1f6e"), (1, "#2a0a36")]))
    svg.rect(0, 616, WIDTH, 8, fill=GOLD)
    for x in range(30, WIDTH, 60):
        svg.circle(x, 660, 6, fill="#ffe9a0", fill_opacity=0.9)
    for x, y, s in [(667, 200, 18), (420, 140, 10), (920, 130, 12)]:
        sparkle(svg, x, y, s)


STAGES = [meadow, beach, city_night, desert, snow, underwater, forest, space, candy, volcano, aurora, casino]


def lobby():
    svg = Svg(WIDTH, HEIGHT)
    night_sky(svg, seed=31, stars=80, bokeh=16)
    for cx, color, angle in [(180, "#ffe08a", -70), (667, "#ff8ad8", -90), (1154, "#7ad0ff", -110)]:
        rays(svg, cx, 780, 3, color, 0.06, spread=24, length=1000, start_angle=angle)
    hills(svg, 650, "#2c1266", 50, seed=33, opacity=0.9, rim="#b78cff")
    stage = svg.radial([(0, "#ffd86b", 0.35), (1, "#ffd86b", 0)])
    svg.ellipse(667, 720, 620, 90, fill=stage)
    svg.rect(0, 730, WIDTH, 20, fill=darker("#2c1266", 0.4))
    return svg


def build(write):
    for number, scene in enumerate(STAGES, start=1):
        svg = Svg(WIDTH, HEIGHT)
        scene(svg)
        write(f"Dynamic/backgroundNew/bg_{number}", svg)
    write("UI/Lobby/background", lobby())
