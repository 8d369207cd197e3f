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


def round_button(svg, cx, cy, r, base, rim_width=5, shadow=True):
    """A round candy button: shadow, gold rim, shaded body and a gloss cap; the icon goes on top."""
    if shadow:
        soft_shadow_ellipse(svg, cx, cy + 4, r + 2, r + 2, opacity=0.35)
    rim = svg.linear([(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)])
    svg.circle(cx, cy, r, fill=rim)
    body = svg.radial([(0, lighter(base, 0.35)), (0.7, base), (1, darker(base, 0.35))], cx=0.4, cy=0.35, r=0.7)
    svg.circle(cx, cy, r - rim_width, fill=body)
    svg.ellipse(cx, cy - r * 0.42, r * 0.52, r * 0.26, fill="#ffffff", fill_opacity=0.35)


def icon_path(svg, d, color="#ffffff", drop=3):
    """A flat symbol with a soft drop shadow, as drawn on buttons."""
    svg.path(d, fill="#000000", fill_opacity=0.25, transform=f"translate(0 {num(drop)})")
    svg.path(d, fill=color)


def gold_card(svg, x, y, w, h, r, body_top="#4a22a8", body_bottom="#220f5c", rim=6, shadow=True):
    """A dialog card: soft shadow, gold rim and a deep purple body."""
    if shadow:
        soft_shadow_rect(svg, x + 4, y + 10, w - 8, h - 8, r, spread=10, opacity=0.45)
    rim_fill = svg.linear([(0, GOLD_LIGHT), (0.25, GOLD), (1, GOLD_DARK)])
    svg.rect(x, y, w, h, rx=r, fill=rim_fill)
    svg.rect(x + rim, y + rim, w - 2 * rim, h - 2 * rim, rx=r - rim, fill=svg.linear([(0, body_top), (1, body_bottom)]))


def header_band(svg, x, y, w, h, r, top="#ff6fd0", mid="#d62fae", bottom="#8e1f9e"):
    """A glossy band across the top of a card: rounded top corners, straight bottom, gold edge."""
    band = svg.linear([(0, top), (0.6, mid), (1, bottom)])
    svg.path(f"M{num(x)} {num(y + h)}L{num(x)} {num(y + r)}Q{num(x)} {num(y)} {num(x + r)} {num(y)}"
             f"L{num(x + w - r)} {num(y)}Q{num(x + w)} {num(y)} {num(x + w)} {num(y + r)}L{num(x + w)} {num(y + h)}Z",
             fill=band)
    gloss = round(h * 0.27)
    svg.rect(x + 30, y + 8, w - 60, gloss, rx=gloss / 2, fill="#ffffff", fill_opacity=0.28)
    svg.rect(x, y + h, w, 5, fill=GOLD)
    svg.rect(x, y + h + 5, w, 10, fill="#000000", fill_opacity=0.18)


def well(svg, x, y, w, h, r, opacity=0.2, edge=0.12):
    """A sunken area for text or content: darker, with a faint light edge."""
    svg.rect(x, y, w, h, rx=r, fill="#000000", fill_opacity=opacity)
    svg.rect(x, y, w, h, rx=r, fill="none", stroke="#ffffff", stroke_opacity=edge, stroke_width=2)


def ribbon(svg, x0, x1, y, h, sag, band=("#ff6fd0", "#d62fae", "#8e1f9e"), tail=("#b0178a", "#5c0a4a"),
           fold="#3a0630"):
    """A banner whose band (x0..x1, y..y+h) bows up by sag, with folded tails behind both ends."""
    k = h / 78  # proportions of the title ribbon, whose band is 78 high
    out, inn, notch = 52 * k, 30 * k, 24 * k
    t0, t1 = y + 26 * k, y + h + 12 * k
    tail_fill = svg.linear([(0, tail[0]), (1, tail[1])])
    svg.polygon([(x0 - out, t0), (x0 + inn, t0), (x0 + inn, t1), (x0 - out, t1), (x0 - notch, (t0 + t1) / 2)],
                fill=tail_fill)
    svg.polygon([(x1 + out, t0), (x1 - inn, t0), (x1 - inn, t1), (x1 + out, t1), (x1 + notch, (t0 + t1) / 2)],
                fill=tail_fill)
    svg.polygon([(x0 + 4 * k, y + h), (x0 + inn, t1), (x0 + inn, y + h)], fill=fold)
    svg.polygon([(x1 - 4 * k, y + h), (x1 - inn, t1), (x1 - inn, y + h)], fill=fold)
    mid = (x0 + x1) / 2

    def band_path(inset, top, bottom):
        return (f"M{num(x0 + inset)} {num(top)}Q{num(mid)} {num(top - sag)} {num(x1 - inset)} {num(top)}"
                f"L{num(x1 - inset)} {num(bottom)}Q{num(mid)} {num(bottom - sag)} {num(x0 + inset)} {num(bottom)}Z")

    for drop, opacity in ((10 * k, 0.12), (6 * k, 0.18)):
        svg.path(band_path(0, y + drop, y + h + drop), fill="#000000", fill_opacity=opacity)
    rim = svg.linear([(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)])
    svg.path(band_path(0, y, y + h), fill=rim)
    svg.path(band_path(6 * k, y + 6 * k, y + h - 6 * k), fill=svg.linear([(0, band[0]), (0.55, band[1]), (1, band[2])]))
    svg.path(band_path(14 * k, y + 10 * k, y + 28 * k), fill="#ffffff", fill_opacity=0.3)
