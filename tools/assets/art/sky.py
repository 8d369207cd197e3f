"""The starry night sky behind the menus, shared by the loading screen and the lobby."""
import random

from palette import COLUMN, SKY_LOW, SKY_MID, SKY_TOP
from shapes import glow, sparkle

WIDTH, HEIGHT = 1334, 750
BOKEH_COLORS = ["#ff7ad9", "#7ad0ff", "#ffe08a", "#ffffff", "#b78cff"]


def night_sky(svg, seed, top=SKY_TOP, mid=SKY_MID, low=SKY_LOW, stars=70, bokeh=22):
    """Gradient sky with coloured bokeh lights and twinkling stars, drawn over the whole canvas."""
    rng = random.Random(seed)
    sky = svg.linear([(0, top), (0.55, mid), (1, low)])
    svg.rect(0, 0, WIDTH, HEIGHT, fill=sky)
    glow(svg, 180, 640, 520, COLUMN["o"], opacity=0.35)
    glow(svg, 1180, 120, 460, COLUMN["g"], opacity=0.3)
    glow(svg, 667, 330, 420, "#ffd86b", opacity=0.12)
    # lens bokeh: faint centre, brighter edge, one shared gradient per colour
    lights = {}
    for color in BOKEH_COLORS:
        lights[color] = svg.radial([(0, color, 0.05), (0.8, color, 0.14), (1, color, 0.3)])
    for _ in range(bokeh):
        r = rng.uniform(10, 58)
        color = rng.choice(BOKEH_COLORS)
        x, y = rng.uniform(0, WIDTH), rng.uniform(0, HEIGHT)
        svg.circle(x, y, r, fill=lights[color], fill_opacity=round(rng.uniform(0.6, 1), 2))
    for _ in range(stars):
        x, y = rng.uniform(0, WIDTH), rng.uniform(0, HEIGHT) ** 1.25 / HEIGHT ** 0.25
        svg.circle(x, y, rng.uniform(0.8, 2.2), fill="#ffffff", fill_opacity=round(rng.uniform(0.35, 1), 2))
    for _ in range(9):
        sparkle(svg, rng.uniform(40, WIDTH - 40), rng.uniform(30, HEIGHT * 0.6), rng.uniform(5, 11),
                opacity=round(rng.uniform(0.6, 1), 2))


def hills(svg, base_y, color, amplitude, seed, opacity=1.0, rim=None):
    """A rolling silhouette from base_y down to the bottom edge, with an optional lit top edge."""
    rng = random.Random(seed)
    ridge = f"M0 {base_y}"
    x = 0
    while x < WIDTH:
        step = rng.uniform(180, 320)
        peak = base_y - rng.uniform(0.3, 1) * amplitude
        ridge += f"Q{x + step / 2:.0f} {peak:.0f} {min(x + step, WIDTH):.0f} {base_y + rng.uniform(-12, 12):.0f}"
        x += step
    svg.path(f"M0 {HEIGHT}L{ridge[1:]}L{WIDTH} {HEIGHT}Z", fill=color, fill_opacity=opacity)
    if rim:
        svg.path(ridge, fill="none", stroke=rim, stroke_width=3, stroke_opacity=0.35)
