"""Reusable drawn pieces: fake shadows, glows, glossy pills, stars, sparkles."""
import math

from palette import GOLD, GOLD_DARK, GOLD_LIGHT, darker, lighter
from svg import num


def soft_shadow_ellipse(svg, cx, cy, rx, ry, opacity=0.3, steps=4, color="#000000"):
    """A blurred-looking ellipse made of stacked translucent ellipses (nanosvg has no blur)."""
    for i in range(steps):
        t = i / steps
        svg.ellipse(cx, cy, rx * (1 - 0.35 * t), ry * (1 - 0.35 * t), fill=color,
                    fill_opacity=round(opacity / steps, 3))


def soft_shadow_rect(svg, x, y, w, h, r, spread=10, opacity=0.35, steps=4, color="#000000"):
    """A blurred-looking rounded rectangle shadow, widest and faintest outside."""
    for i in range(steps):
        grow = spread * (1 - i / steps)
        svg.rect(x - grow, y - grow, w + 2 * grow, h + 2 * grow, rx=r + grow, fill=color,
                 fill_opacity=round(opacity / steps, 3))


def glow(svg, cx, cy, r, color, opacity=0.6):
    """A round light that fades to nothing at its edge."""
    fill = svg.radial([(0, color, opacity), (0.45, color, opacity * 0.45), (1, color, 0)])
    svg.circle(cx, cy, r, fill=fill)


def star_points(cx, cy, outer, inner, spikes=5, rotation=-90):
    pts = []
    for i in range(spikes * 2):
        radius = outer if i % 2 == 0 else inner
        angle = math.radians(rotation + i * 180 / spikes)
        pts.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return pts


def rounded_star_path(cx, cy, outer, inner, spikes=5, rotation=-90, round_by=0.18):
    """A star whose tips are softened with quadratic curves."""
    pts = star_points(cx, cy, outer, inner, spikes, rotation)
    n = len(pts)
    d = []
    for i in range(n):
        px, py = pts[i - 1]
        x, y = pts[i]
        nx, ny = pts[(i + 1) % n]
        ax, ay = x + (px - x) * round_by, y + (py - y) * round_by
        bx, by = x + (nx - x) * round_by, y + (ny - y) * round_by
        d.append(f"{'M' if i == 0 else 'L'}{num(ax)} {num(ay)}Q{num(x)} {num(y)} {num(bx)} {num(by)}")
    return "".join(d) + "Z"


def sparkle(svg, cx, cy, size, color="#ffffff", opacity=1.0):
    """A four-pointed twinkle."""
    s, k = size, size * 0.22
    d = (f"M{num(cx)} {num(cy - s)}Q{num(cx + k)} {num(cy - k)} {num(cx + s)} {num(cy)}"
         f"Q{num(cx + k)} {num(cy + k)} {num(cx)} {num(cy + s)}"
         f"Q{num(cx - k)} {num(cy + k)} {num(cx - s)} {num(cy)}"
         f"Q{num(cx - k)} {num(cy - k)} {num(cx)} {num(cy - s)}Z")
    svg.path(d, fill=color, fill_opacity=opacity)


def glossy_pill(svg, x, y, w, h, base, rim=GOLD, rim_width=4, shadow=True):
    """A candy button: shadow, rim, body gradient, darker lip and a glossy top streak."""
    r = h / 2
    if shadow:
        soft_shadow_rect(svg, x + 2, y + 6, w - 4, h - 4, r - 2, spread=5, opacity=0.35)
    rim_fill = svg.linear([(0, lighter(rim, 0.5)), (0.5, rim), (1, darker(rim, 0.35))])
    svg.rect(x, y, w, h, rx=r, fill=rim_fill)
    inset = rim_width
    lip = svg.linear([(0, darker(base, 0.15)), (1, darker(base, 0.45))])
    svg.rect(x + inset, y + inset, w - 2 * inset, h - 2 * inset, rx=r - inset, fill=lip)
    body = svg.linear([(0, lighter(base, 0.35)), (0.55, base), (1, darker(base, 0.12))])
    svg.rect(x + inset, y + inset, w - 2 * inset, h - 2 * inset - h * 0.08, rx=r - inset, fill=body)
    gloss = svg.linear([(0, "#ffffff", 0.7), (1, "#ffffff", 0.05)])
    gh = (h - 2 * inset) * 0.42
    svg.rect(x + inset + r * 0.45, y + inset + h * 0.06, w - 2 * inset - r * 0.9, gh,
             rx=gh / 2, fill=gloss)


def gold_ring(svg, cx, cy, r, width):
    """A metallic gold circle outline."""
    ring = svg.linear([(0, GOLD_LIGHT), (0.45, GOLD), (1, GOLD_DARK)])
    svg.circle(cx, cy, r, fill="none", stroke=ring, stroke_width=width)
