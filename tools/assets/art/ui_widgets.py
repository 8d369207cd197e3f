"""Stretchable pieces every screen can use: progress bars, text wells, plates, tabs, a check mark.

The sliced ones keep everything that must not stretch within their border (given in the
catalogue), so a screen can stretch them to any size through nine-slice drawing.
"""
import glyphs
from palette import GOLD, GOLD_DARK, GOLD_LIGHT, GREEN, PURPLE, darker, lighter
from shapes import icon_path, round_button
from svg import Svg

BAR_SIZE = (96, 32)
BAR_BORDER = 16
WELL_SIZE = 64
WELL_BORDER = 22
TAB_SIZE = (220, 72)


def bar_bg():
    w, h = BAR_SIZE
    svg = Svg(w, h)
    svg.rect(0, 0, w, h, rx=h / 2, fill=svg.linear([(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)]))
    svg.rect(3, 3, w - 6, h - 6, rx=h / 2 - 3, fill=svg.linear([(0, "#0d0526"), (1, "#2a1466")]))
    svg.rect(6, 5, w - 12, 5, rx=2.5, fill="#000000", fill_opacity=0.3)
    return svg


def bar_fill(color_top, color_mid, color_bottom):
    """Lay it on the trough's rectangle: the bar itself is inset 4 px."""
    w, h = BAR_SIZE
    svg = Svg(w, h)
    svg.rect(4, 4, w - 8, h - 8, rx=h / 2 - 4, fill=svg.linear([(0, color_top), (0.5, color_mid), (1, color_bottom)]))
    svg.rect(10, 7, w - 20, 6, rx=3, fill="#ffffff", fill_opacity=0.45)
    return svg


def text_well():
    """A sunken field for numbers, names and counts; stretch it with its 22 px border."""
    s = WELL_SIZE
    svg = Svg(s, s)
    svg.rect(0, 2, s, s - 2, rx=WELL_BORDER - 2, fill="#ffffff", fill_opacity=0.16)
    svg.rect(0, 0, s, s - 2, rx=WELL_BORDER - 2, fill=svg.linear([(0, "#0c0424"), (1, "#2a1466")]))
    svg.rect(2, 2, s - 4, s - 6, rx=WELL_BORDER - 4, fill="none", stroke="#000000", stroke_opacity=0.3,
             stroke_width=2)
    return svg


def light_plate():
    """A pale rounded plate for dark text (list rows, info boxes); stretch it with its 22 px border."""
    s = WELL_SIZE
    svg = Svg(s, s)
    svg.rect(0, 3, s, s - 3, rx=WELL_BORDER - 2, fill="#000000", fill_opacity=0.25)
    svg.rect(0, 0, s, s - 3, rx=WELL_BORDER - 2, fill=svg.linear([(0, "#ffffff"), (1, "#e6dcf7")]))
    svg.rect(6, 4, s - 12, 10, rx=5, fill="#ffffff", fill_opacity=0.8)
    return svg


def tab(on):
    """A page tab (daily / weekly, chips / coins): bright gold when chosen, dim purple when not."""
    w, h = TAB_SIZE
    svg = Svg(w, h)
    base = "#ffb020" if on else PURPLE
    svg.rect(2, 6, w - 4, h - 8, rx=(h - 8) / 2, fill="#000000", fill_opacity=0.3)
    svg.rect(2, 2, w - 4, h - 8, rx=(h - 8) / 2, fill=svg.linear([(0, GOLD_LIGHT), (1, GOLD_DARK)]) if on else
             darker(PURPLE, 0.35))
    svg.rect(6, 6, w - 12, h - 16, rx=(h - 16) / 2,
             fill=svg.linear([(0, lighter(base, 0.35)), (0.6, base), (1, darker(base, 0.2))]))
    svg.rect(20, 9, w - 40, (h - 16) * 0.38, rx=(h - 16) * 0.19, fill="#ffffff", fill_opacity=0.35 if on else 0.18)
    return svg


def check_mark():
    """The "done" mark: a green round badge with a white tick."""
    svg = Svg(64, 64)
    round_button(svg, 32, 30, 28, GREEN, rim_width=4)
    icon_path(svg, glyphs.tick(32, 32, 16))
    return svg


def build(write):
    write("UI/Common/bar_bg", bar_bg())
    write("UI/Common/bar_fill_green", bar_fill("#c8ff7a", "#5fd83a", "#1f9a3a"))
    write("UI/Common/bar_fill_gold", bar_fill("#fff3b0", "#ffc81e", "#e08a00"))
    write("UI/Common/bar_fill_blue", bar_fill("#bfe6ff", "#3a9af0", "#1a4fb0"))
    write("UI/Common/text_well", text_well())
    write("UI/Common/light_plate", light_plate())
    write("UI/Common/tab_on", tab(True))
    write("UI/Common/tab_off", tab(False))
    write("UI/Common/check_mark", check_mark())
