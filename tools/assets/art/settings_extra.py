"""The settings dialog's card: a wide gold card with its title band and three wells, one for the
sound switches, one for the player's id and the feedback mail, and one across the bottom for the
ball-call speeds."""
from shapes import dialog_card, well
from svg import Svg

PANEL_SIZE = (1000, 620)
PANEL_CARD = (10, 6, 980, 600)
PANEL_HEADER = 84
# Left: the three switches; right: player id, version and feedback; bottom: the call speeds.
PANEL_SECTIONS = [(36, 112, 456, 300), (508, 112, 456, 300), (36, 428, 928, 150)]


def panel():
    w, h = PANEL_SIZE
    svg = Svg(w, h)
    x, y, cw, ch = PANEL_CARD
    dialog_card(svg, x, y, cw, ch, 40, PANEL_HEADER)
    for sx, sy, sw, sh in PANEL_SECTIONS:
        well(svg, sx, sy, sw, sh, 26, opacity=0.22)
    return svg


def build(write):
    write("UI/Settings/panel", panel())
