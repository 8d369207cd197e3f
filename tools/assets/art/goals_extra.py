"""Pieces of the goals, rankings and golden egg screens drawn by their own engineer: the ranking
prize card (the award card with a podium emblem and a coin and a chip plate)."""
from awards import EMBLEM_CENTRE, PLATES_TWO, _panel
from goals import medal
from palette import GOLD, GOLD_DARK, GOLD_DEEP, GOLD_LIGHT
from shapes import glow


def _podium(svg):
    """Three steps marked 1, 2 and 3 by their height and by the medal of each place on them."""
    cx, cy = EMBLEM_CENTRE
    glow(svg, cx, cy, 120, "#ffe28a", opacity=0.6)
    metal = svg.linear([(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DEEP)], x1=0, y1=0, x2=0, y2=1)
    base = cy + 82
    steps = ((-84, 62, 2), (0, 100, 1), (84, 44, 3))  # (offset, height, place)
    for dx, height, place in steps:
        x = cx + dx - 42
        svg.rect(x, base - height + 6, 84, height, rx=10, fill="#000000", fill_opacity=0.3)
        svg.rect(x, base - height, 84, height, rx=10, fill=metal, stroke=GOLD_DARK, stroke_width=3)
        svg.rect(x + 10, base - height + 7, 64, 10, rx=5, fill="#ffffff", fill_opacity=0.45)
        scale = 1.25 if place == 1 else 1.0
        size = 80 * scale
        svg.embed(medal(place), cx + dx - size / 2, base - height - size + 8, scale)


def rank_award():
    """A ranking result: what a top place pays, coins and chips."""
    return _panel(_podium, list(zip(PLATES_TWO, ("coin", "chips"))))


def build(write):
    write("UI/Award/rank", rank_award())
