"""The round's options dialog: the card of its rules pages (one wide well for the pages, their
dots at its foot) and the rules' picture of the four kinds of bingo line (a row, a column, a
diagonal and the four corners), each a small card with its daubed cells marked by a dark-rimmed
gold disc, so a line reads by shape and brightness as well as colour."""
from palette import GOLD, GOLD_DARK, GOLD_LIGHT, PURPLE
from shapes import rounded_star_path, sectioned_card
from svg import Svg

RULES_PANEL_SIZE = (1000, 620)
RULES_PANEL_CARD = (10, 6, 980, 600)
RULES_PANEL_HEADER = 84
# The pages and their dots; the back button sits half over the card's lower edge below it.
RULES_PANEL_WELL = (36, 112, 928, 440)

LINES_SIZE = (300, 300)
# The four small cards, each 5 x 5 cells: top left corners, cell pitch and cell size.
LINES_GRIDS = [(12, 12), (162, 12), (12, 162), (162, 162)]
LINES_PITCH = 25
LINES_CELL = 22
# (col, row) of the daubed cells of each card: the middle row, the first column, a diagonal,
# the four corners.
LINES_DAUBED = [
    [(c, 2) for c in range(5)],
    [(0, r) for r in range(5)],
    [(i, i) for i in range(5)],
    [(0, 0), (4, 0), (0, 4), (4, 4)],
]


def rules_panel():
    return sectioned_card(RULES_PANEL_SIZE, RULES_PANEL_CARD, RULES_PANEL_HEADER, [RULES_PANEL_WELL])


def _mini_card(svg, x, y, daubed):
    size = 4 * LINES_PITCH + LINES_CELL
    svg.rect(x - 5, y - 3, size + 10, size + 10, rx=10, fill="#000000", fill_opacity=0.3)
    svg.rect(x - 5, y - 5, size + 10, size + 10, rx=10, fill=svg.linear([(0, GOLD_LIGHT), (1, GOLD_DARK)]))
    for col in range(5):
        for row in range(5):
            cx, cy = x + col * LINES_PITCH, y + row * LINES_PITCH
            free = (col, row) == (2, 2)
            svg.rect(cx, cy, LINES_CELL, LINES_CELL, rx=4, fill=PURPLE if free else "#fbf6ff")
            mx, my = cx + LINES_CELL / 2, cy + LINES_CELL / 2
            if free:
                svg.path(rounded_star_path(mx, my, 8, 3.6), fill=GOLD)
            if (col, row) in daubed:
                svg.circle(mx, my, 9, fill="#2b1745")
                svg.circle(mx, my, 6.5, fill=svg.radial([(0, GOLD_LIGHT), (1, GOLD)], cx=0.4, cy=0.35, r=0.7))


def rules_lines():
    """The four kinds of bingo line on four small cards."""
    svg = Svg(*LINES_SIZE)
    for (x, y), daubed in zip(LINES_GRIDS, LINES_DAUBED):
        _mini_card(svg, x + 6, y + 6, daubed)
    return svg


def build(write):
    write("UI/Options/rules_panel", rules_panel())
    write("UI/Options/rules_lines", rules_lines())
