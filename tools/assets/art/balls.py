"""Glossy bingo balls: one per column, plus the gold extra ball."""
import math

from palette import COLUMN, GOLD_DEEP, darker, lighter
from shapes import soft_shadow_ellipse, sparkle
from svg import Svg, num

BALL_SIZE = 120


def sphere(svg, cx, cy, r, color):
    """The shaded body of a ball without its number disc."""
    body = svg.radial([(0, lighter(color, 0.6)), (0.3, lighter(color, 0.15)), (0.75, color),
                       (1, darker(color, 0.45))], cx=0.38, cy=0.3, r=0.78)
    svg.circle(cx, cy, r, fill=body)
    svg.circle(cx, cy, r - 0.5, fill="none", stroke=darker(color, 0.5), stroke_width=max(1, r * 0.03),
               stroke_opacity=0.6)
    # light bounced back from the table along the lower edge
    svg.path(f"M{num(cx - r * 0.72)} {num(cy + r * 0.45)}"
             f"Q{num(cx)} {num(cy + r * 1.05)} {num(cx + r * 0.72)} {num(cy + r * 0.45)}"
             f"Q{num(cx)} {num(cy + r * 0.88)} {num(cx - r * 0.72)} {num(cy + r * 0.45)}Z",
             fill=lighter(color, 0.5), fill_opacity=0.35)


def gloss(svg, cx, cy, r):
    """The window-light reflection on top of a ball."""
    shine = svg.linear([(0, "#ffffff", 0.85), (1, "#ffffff", 0)])
    svg.ellipse(0, 0, r * 0.5, r * 0.26, fill=shine,
                transform=f"translate({num(cx - r * 0.28)} {num(cy - r * 0.58)}) rotate(-20)")
    svg.circle(cx - r * 0.55, cy - r * 0.28, r * 0.07, fill="#ffffff", fill_opacity=0.8)


def number_disc(svg, cx, cy, r, color):
    """The white disc on which the game draws the ball's number."""
    svg.circle(cx, cy + r * 0.04, r * 0.6, fill=darker(color, 0.4), fill_opacity=0.35)
    face = svg.radial([(0, "#ffffff"), (0.7, "#fbf8ff"), (1, "#e4dcef")], cx=0.45, cy=0.4, r=0.65)
    svg.circle(cx, cy, r * 0.56, fill=face)
    svg.circle(cx, cy, r * 0.56, fill="none", stroke=darker(color, 0.15), stroke_width=r * 0.045)


def ball(svg, cx, cy, r, color, with_disc=True):
    """A complete ball: body, optional number disc and gloss."""
    sphere(svg, cx, cy, r, color)
    if with_disc:
        number_disc(svg, cx, cy, r, color)
    gloss(svg, cx, cy, r)


def rainbow_ring(svg, cx, cy, r):
    """Five column-coloured arcs around the extra ball's disc."""
    colors = [COLUMN[k] for k in "bingo"]
    ring_r = r * 0.68
    width = r * 0.12
    for i, color in enumerate(colors):
        a0 = math.radians(-90 + i * 72 + 3)
        a1 = math.radians(-90 + (i + 1) * 72 - 3)
        x0, y0 = cx + ring_r * math.cos(a0), cy + ring_r * math.sin(a0)
        x1, y1 = cx + ring_r * math.cos(a1), cy + ring_r * math.sin(a1)
        svg.path(f"M{num(x0)} {num(y0)}A{num(ring_r)} {num(ring_r)} 0 0 1 {num(x1)} {num(y1)}",
                 fill="none", stroke=color, stroke_width=width, stroke_linecap="round")


def ball_file(color, extra=False):
    svg = Svg(BALL_SIZE, BALL_SIZE)
    cx, cy, r = 60, 57, 53
    soft_shadow_ellipse(svg, cx, 112, 40, 6.5, opacity=0.35)
    sphere(svg, cx, cy, r, color)
    if extra:
        rainbow_ring(svg, cx, cy, r)
    number_disc(svg, cx, cy, r, color)
    gloss(svg, cx, cy, r)
    if extra:
        sparkle(svg, cx + r * 0.72, cy - r * 0.7, 9)
        sparkle(svg, cx - r * 0.85, cy + r * 0.55, 6, opacity=0.85)
    return svg


def build(write):
    for key, color in COLUMN.items():
        write(f"Dynamic/Ball/ball_{key}", ball_file(color))
    write("Dynamic/Ball/ball_extra", ball_file(GOLD_DEEP, extra=True))
