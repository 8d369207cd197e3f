"""Reusable drawn pieces: fake shadows, glows, glossy pills, stars, sparkles."""

from glyphs import rounded_polygon_path, star_points
from palette import GOLD, GOLD_DARK, GOLD_LIGHT, darker, lighter
from svg import Svg, num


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


def rounded_star_path(cx, cy, outer, inner, spikes=5, rotation=-90, round_by=0.18):
    """A star whose tips are softened with quadratic curves."""
    return rounded_polygon_path(star_points(cx, cy, outer, inner, spikes, rotation), round_by)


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


def gold_card(svg, x, y, w, h, r, body_top="#4a22a8", body_bottom="#220f5c", rim=6, shadow=(10, 0.45)):
    """A dialog card: soft shadow (spread and opacity, or None), gold rim and a deep purple body."""
    if shadow:
        spread, opacity = shadow
        soft_shadow_rect(svg, x + 4, y + spread, w - 8, h - 8, r, spread=spread, opacity=opacity)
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


def dialog_card(svg, x, y, w, h, r, header):
    """A gold card with a glossy title band of the given height and a few sparkles on it."""
    gold_card(svg, x, y, w, h, r)
    header_band(svg, x + 6, y + 6, w - 12, header, r - 6)
    for sx, sy, s in [(x + 34, y + 30, 10), (x + w - 40, y + 64, 8), (x + 70, y + 70, 5)]:
        sparkle(svg, sx, sy, s, opacity=0.9)


def sectioned_card(size, card, header, sections):
    """A size picture of a dialog card (x, y, w, h) with its title band and sunken section wells."""
    svg = Svg(*size)
    x, y, cw, ch = card
    dialog_card(svg, x, y, cw, ch, 40, header)
    for sx, sy, sw, sh in sections:
        well(svg, sx, sy, sw, sh, 26, opacity=0.22)
    return svg


def gold_pill(svg, x, y, w, h, r=None, rim=4, body=("#5a28b8", "#2a1470"), shadow=0):
    """A gold-rimmed plate (a pill unless r is given) with a deep purple body; shadow is its drop."""
    r = h / 2 if r is None else r
    if shadow:
        svg.rect(x, y, w, h, rx=r, fill="#000000", fill_opacity=0.3, transform=f"translate(0 {num(shadow)})")
    svg.rect(x, y, w, h, rx=r, fill=svg.linear([(0, GOLD_LIGHT), (1, GOLD_DARK)]))
    svg.rect(x + rim, y + rim, w - 2 * rim, h - 2 * rim, rx=max(r - rim, 0),
             fill=svg.linear([(0, body[0]), (1, body[1])]))


def purple_card(svg, w, h, r, stroke_width=3, stroke_opacity=1.0):
    """A list item's card filling a w x h picture: drop shadow, purple body, gold edge."""
    svg.rect(2, 6, w - 4, h - 8, rx=r, fill="#000000", fill_opacity=0.3)
    svg.rect(2, 2, w - 4, h - 8, rx=r, fill=svg.linear([(0, "#5a28b8"), (1, "#2e1470")]), stroke=GOLD,
             stroke_width=stroke_width, stroke_opacity=stroke_opacity)


def candy_button(w, h, base, inset=3):
    """A w x h picture of a glossy candy button with a gold rim, for words drawn on it."""
    svg = Svg(w, h)
    glossy_pill(svg, inset, inset, w - 2 * inset, h - 2 * inset - 4, base, rim=GOLD, rim_width=4)
    return svg


def round_icon_button(size, base, rim_width=5):
    """A size x size picture of a round candy button; the caller draws the icon on it."""
    svg = Svg(size, size)
    round_button(svg, size / 2, size / 2 - 2, size / 2 - 4, base, rim_width=rim_width)
    return svg
