"""The settings dialog's card: a wide gold card with its title band and three wells, one for the
sound switches, one for the player's id and the feedback mail, and one across the bottom for the
ball-call speeds."""
from shapes import sectioned_card

PANEL_SIZE = (1000, 620)
PANEL_CARD = (10, 6, 980, 600)
PANEL_HEADER = 84
# Left: the three switches; right: player id, version and feedback; bottom: the call speeds.
PANEL_SECTIONS = [(36, 112, 456, 300), (508, 112, 456, 300), (36, 428, 928, 150)]


def build(write):
    write("UI/Settings/panel", sectioned_card(PANEL_SIZE, PANEL_CARD, PANEL_HEADER, PANEL_SECTIONS))
