"""The profile's two dialog cards: the head picture list and the name editor."""
from shapes import dialog_card, well
from svg import Svg

HEAD_PANEL = (1060, 660)
HEAD_LIST = (35, 112, 990, 510)
NAME_PANEL = (720, 420)
NAME_WELL = (50, 118, 620, 176)


def head_panel():
    """The head list's card: title band, and a well for six heads a row, three rows in view."""
    w, h = HEAD_PANEL
    svg = Svg(w, h)
    dialog_card(svg, 10, 6, w - 20, h - 20, 36, 82)
    x, y, lw, lh = HEAD_LIST
    well(svg, x, y, lw, lh, 24)
    return svg


def name_panel():
    """The name editor's card: title band, a well for the name field and its hint, room below
    for the confirm button."""
    w, h = NAME_PANEL
    svg = Svg(w, h)
    dialog_card(svg, 10, 6, w - 20, h - 20, 34, 78)
    x, y, ww, wh = NAME_WELL
    well(svg, x, y, ww, wh, 22)
    return svg


def build(write):
    write("UI/Profile/head_panel", head_panel())
    write("UI/Profile/name_panel", name_panel())
