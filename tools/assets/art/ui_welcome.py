"""The welcome and privacy gate: dialog card and its four buttons."""
from palette import GOLD, GREEN, RED
from shapes import glossy_pill, gold_card, header_band, round_button, sparkle, well
from svg import Svg

PANEL_SIZE = (760, 520)
# The card inside the panel picture (the rest is its shadow) and its header band.
CARD = (12, 8, 736, 496)
HEADER_HEIGHT = 96


def panel():
    svg = Svg(*PANEL_SIZE)
    x, y, w, h = CARD
    r = 40
    gold_card(svg, x, y, w, h, r)
    header_band(svg, x + 6, y + 6, w - 12, HEADER_HEIGHT, r - 6)
    # content well
    well(svg, x + 34, y + HEADER_HEIGHT + 36, w - 68, h - HEADER_HEIGHT - 66, 24)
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
    round_button(svg, 35, 34, 31, RED)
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
