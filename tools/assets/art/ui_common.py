"""Pieces shared by every dialog: mask, tint square, buttons, 9-slice frame and title ribbon."""
from palette import GOLD, GOLD_DARK, GOLD_DEEP, GOLD_LIGHT, PURPLE, darker
from shapes import glossy_pill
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
    tail = svg.linear([(0, "#b0178a"), (1, "#5c0a4a")])
    svg.polygon([(4, 44), (86, 44), (86, 108), (4, 108), (32, 76)], fill=tail)
    svg.polygon([(w - 4, 44), (w - 86, 44), (w - 86, 108), (w - 4, 108), (w - 32, 76)], fill=tail)
    svg.polygon([(60, 96), (86, 108), (86, 96)], fill="#3a0630")
    svg.polygon([(w - 60, 96), (w - 86, 108), (w - 86, 96)], fill="#3a0630")
    for drop, opacity in ((10, 0.12), (6, 0.18)):
        svg.path(f"M56 {18 + drop}Q{w / 2} {2 + drop} {w - 56} {18 + drop}L{w - 56} {96 + drop}"
                 f"Q{w / 2} {80 + drop} 56 {96 + drop}Z", fill="#000000", fill_opacity=opacity)
    rim = svg.linear([(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)])
    svg.path(f"M56 18Q{w / 2} 2 {w - 56} 18L{w - 56} 96Q{w / 2} 80 56 96Z", fill=rim)
    band = svg.linear([(0, "#ff6fd0"), (0.55, "#d62fae"), (1, "#8e1f9e")])
    svg.path(f"M62 24Q{w / 2} 8 {w - 62} 24L{w - 62} 90Q{w / 2} 74 62 90Z", fill=band)
    svg.path(f"M70 28Q{w / 2} 12 {w - 70} 28L{w - 70} 46Q{w / 2} 30 70 46Z", fill="#ffffff",
             fill_opacity=0.3)
    return svg


def build(write):
    write("UI/Common/mask", solid("#000000"))
    write("UI/Common/white", solid("#ffffff"))
    write("UI/Common/button_primary", button(GOLD_DEEP, GOLD_LIGHT))
    write("UI/Common/button_secondary", button(PURPLE, "#d9c8ff"))
    write("UI/Common/panel_frame", panel_frame())
    write("UI/Common/title_ribbon", title_ribbon())
