"""The welcome and privacy gate: dialog card and its four buttons."""
from palette import GOLD, GOLD_DARK, GOLD_LIGHT, GREEN, RED, darker, lighter
from shapes import glossy_pill, soft_shadow_ellipse, soft_shadow_rect, sparkle
from svg import Svg

PANEL_SIZE = (760, 520)
# The card inside the panel picture (the rest is its shadow) and its header band.
CARD = (12, 8, 736, 496)
HEADER_HEIGHT = 96


def panel():
    svg = Svg(*PANEL_SIZE)
    x, y, w, h = CARD
    r = 40
    soft_shadow_rect(svg, x + 4, y + 10, w - 8, h - 8, r, spread=10, opacity=0.45)
    rim = svg.linear([(0, GOLD_LIGHT), (0.25, GOLD), (1, GOLD_DARK)])
    svg.rect(x, y, w, h, rx=r, fill=rim)
    body = svg.linear([(0, "#4a22a8"), (1, "#220f5c")])
    svg.rect(x + 6, y + 6, w - 12, h - 12, rx=r - 6, fill=body)
    # header band: rounded top corners, straight bottom edge
    hx, hy, hw, hh, hr = x + 6, y + 6, w - 12, HEADER_HEIGHT, r - 6
    band = svg.linear([(0, "#ff6fd0"), (0.6, "#d62fae"), (1, "#8e1f9e")])
    svg.path(f"M{hx} {hy + hh}L{hx} {hy + hr}Q{hx} {hy} {hx + hr} {hy}L{hx + hw - hr} {hy}"
             f"Q{hx + hw} {hy} {hx + hw} {hy + hr}L{hx + hw} {hy + hh}Z", fill=band)
    svg.rect(hx + 30, hy + 8, hw - 60, 26, rx=13, fill="#ffffff", fill_opacity=0.28)
    svg.rect(hx, hy + hh, hw, 5, fill=GOLD)
    svg.rect(hx, hy + hh + 5, hw, 10, fill="#000000", fill_opacity=0.18)
    # content well
    svg.rect(x + 34, y + HEADER_HEIGHT + 36, w - 68, h - HEADER_HEIGHT - 66, rx=24,
             fill="#000000", fill_opacity=0.2)
    svg.rect(x + 34, y + HEADER_HEIGHT + 36, w - 68, h - HEADER_HEIGHT - 66, rx=24, fill="none",
             stroke="#ffffff", stroke_opacity=0.12, stroke_width=2)
    for sx, sy, s in [(x + 40, y + 32, 10), (x + w - 44, y + 70, 8), (x + w - 90, y + 26, 6), (x + 80, y + 80, 5)]:
        sparkle(svg, sx, sy, s, opacity=0.9)
    return svg


def button_accept():
    svg = Svg(300, 90)
    glossy_pill(svg, 4, 2, 292, 82, GREEN, rim=GOLD, rim_width=5)
    return svg


def button_link():
    svg = Svg(220, 60)
    svg.rect(2, 4, 216, 54, rx=27, fill="#000000", fill_opacity=0.2)
    svg.rect(2, 2, 216, 52, rx=26, fill="#ffffff", fill_opacity=0.12, stroke="#ffffff",
             stroke_opacity=0.55, stroke_width=2)
    svg.rect(22, 7, 176, 16, rx=8, fill="#ffffff", fill_opacity=0.16)
    return svg


def button_close():
    svg = Svg(70, 70)
    soft_shadow_ellipse(svg, 35, 38, 33, 33, opacity=0.35)
    rim = svg.linear([(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)])
    svg.circle(35, 34, 31, fill=rim)
    body = svg.radial([(0, lighter(RED, 0.35)), (0.7, RED), (1, darker(RED, 0.35))], cx=0.4, cy=0.35, r=0.7)
    svg.circle(35, 34, 26, fill=body)
    svg.ellipse(35, 21, 16, 8, fill="#ffffff", fill_opacity=0.35)
    for angle in (45, -45):
        svg.rect(-16, -4.5, 32, 9, rx=4.5, fill="#000000", fill_opacity=0.25,
                 transform=f"translate(35 37) rotate({angle})")
        svg.rect(-16, -4.5, 32, 9, rx=4.5, fill="#ffffff", transform=f"translate(35 34) rotate({angle})")
    return svg


def build(write):
    write("UI/Welcome/panel", panel())
    write("UI/Welcome/button_accept", button_accept())
    write("UI/Welcome/button_link", button_link())
    write("UI/Welcome/button_close", button_close())
