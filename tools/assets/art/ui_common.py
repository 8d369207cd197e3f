"""Pieces shared by every dialog: mask, tint square, buttons, 9-slice frame and title ribbon."""
from palette import GOLD, GOLD_DARK, GOLD_DEEP, GOLD_LIGHT, PURPLE
from shapes import glossy_pill, ribbon
from svg import Svg

BUTTON_SIZE = (260, 86)
FRAME_SIZE = 128
FRAME_BORDER = 32
RIBBON_SIZE = (560, 120)


def solid(color):
    svg = Svg(16, 16)
    svg.rect(0, 0, 16, 16, fill=color)
    return svg


def button(base, rim):
    w, h = BUTTON_SIZE
    svg = Svg(w, h)
    glossy_pill(svg, 4, 2, w - 8, h - 10, base, rim=rim, rim_width=5)
    return svg


def panel_frame():
    """Everything that must not stretch lies within FRAME_BORDER of each edge."""
    s = FRAME_SIZE
    svg = Svg(s, s)
    rim = svg.linear([(0, GOLD_LIGHT), (0.3, GOLD), (1, GOLD_DARK)])
    svg.rect(0, 0, s, s, rx=26, fill=rim)
    body = svg.linear([(0, "#46209e"), (1, "#26115f")])
    svg.rect(5, 5, s - 10, s - 10, rx=21, fill=body)
    svg.rect(9, 9, s - 18, s - 18, rx=17, fill="none", stroke="#ffffff", stroke_opacity=0.16,
             stroke_width=2)
    return svg


def title_ribbon():
    w, h = RIBBON_SIZE
    svg = Svg(w, h)
    ribbon(svg, 56, w - 56, 18, 78, 16)
    return svg


def build(write):
    write("UI/Common/mask", solid("#000000"))
    write("UI/Common/white", solid("#ffffff"))
    write("UI/Common/button_primary", button(GOLD_DEEP, GOLD_LIGHT))
    write("UI/Common/button_secondary", button(PURPLE, "#d9c8ff"))
    write("UI/Common/panel_frame", panel_frame())
    write("UI/Common/title_ribbon", title_ribbon())
