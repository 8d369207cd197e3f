"""The profile's two dialog cards (the head picture list and the name editor), and the tutorial's
frame for highlighting wide elements, where its ring would have to be stretched."""
from palette import GOLD, GOLD_DARK, GOLD_LIGHT
from shapes import dialog_card, well
from svg import Svg

HEAD_PANEL = (1060, 660)
HEAD_LIST = (35, 112, 990, 510)
NAME_PANEL = (720, 420)
NAME_WELL = (50, 118, 620, 176)
FRAME_SIZE = 120  # 9-slice with a 48 px border on every side


def _card_with_well(size, radius, header, well_rect, well_radius):
    """A dialog card with its title band and one well."""
    w, h = size
    svg = Svg(w, h)
    dialog_card(svg, 10, 6, w - 20, h - 20, radius, header)
    x, y, ww, wh = well_rect
    well(svg, x, y, ww, wh, well_radius)
    return svg


def head_panel():
    """The head list's card: title band, and a well for six heads a row, three rows in view."""
    return _card_with_well(HEAD_PANEL, 36, 82, HEAD_LIST, 24)


def name_panel():
    """The name editor's card: title band, a well for the name field and its hint, room below
    for the confirm button."""
    return _card_with_well(NAME_PANEL, 34, 78, NAME_WELL, 22)


def tutorial_frame():
    """A glowing gold rounded frame to lay around a wide element; the middle stays clear."""
    s = FRAME_SIZE
    svg = Svg(s, s)
    for width, opacity in ((30, 0.12), (22, 0.22), (16, 0.3)):
        svg.rect(19, 19, s - 38, s - 38, rx=25, fill="none", stroke="#ffe28a", stroke_opacity=opacity,
                 stroke_width=width)
    svg.rect(19, 19, s - 38, s - 38, rx=25, fill="none",
             stroke=svg.linear([(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)]), stroke_width=10)
    svg.rect(19, 19, s - 38, s - 38, rx=25, fill="none", stroke="#ffffff", stroke_opacity=0.9, stroke_width=2.5)
    return svg


def build(write):
    write("UI/Profile/head_panel", head_panel())
    write("UI/Profile/name_panel", name_panel())
    write("UI/Tutorial/frame", tutorial_frame())
