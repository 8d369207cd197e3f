"""The bet screen: panel, value wells with minus and plus, card markers, payout table, lock marks,
the jackpot item and the puzzle and total rows."""
import glyphs
from objects import chip, jigsaw
from palette import COLUMN, GOLD, GOLD_DARK, GOLD_DEEP, GOLD_LIGHT, GREEN, RED, darker
from shapes import glow, icon_path, round_icon_button, rounded_star_path, sectioned_card, sparkle, well
from svg import Svg

PANEL_SIZE = (1000, 560)
PANEL_CARD = (10, 6, 980, 540)
PANEL_HEADER = 80
PANEL_SECTIONS = [(36, 104, 454, 420), (510, 104, 454, 420)]
VALUE_SIZE = (200, 76)
STEP_SIZE = 72
MARKER_SIZE = (56, 68)
TABLE_SIZE = (430, 316)
TABLE_ROWS = [12 + 76 * i for i in range(4)]  # 1, 2, 3 and 4 bingos; each row 64 high
TABLE_PAY = (196, 10, 218, 44)  # pay well inside a row; chip icon at its left end
LOCK_SIZE = (44, 52)
JACKPOT_SIZE = (430, 110)
ROW_SIZE = (430, 70)
ROW_TEXT = (84, 12, 330, 46)


def panel():
    return sectioned_card(PANEL_SIZE, PANEL_CARD, PANEL_HEADER, PANEL_SECTIONS)


def value_well():
    """The chosen bet or card count; the number centred at (100,38)."""
    w, h = VALUE_SIZE
    svg = Svg(w, h)
    svg.rect(0, 2, w, h - 2, rx=(h - 2) / 2, fill=svg.linear([(0, GOLD_LIGHT), (1, GOLD_DARK)]))
    svg.rect(4, 6, w - 8, h - 10, rx=(h - 10) / 2, fill=svg.linear([(0, "#0c0424"), (1, "#2e1470")]))
    svg.rect(20, 9, w - 40, 12, rx=6, fill="#ffffff", fill_opacity=0.1)
    return svg


def step_button(sign, enabled):
    s = STEP_SIZE
    svg = round_icon_button(s, (GREEN if sign == "plus" else RED) if enabled else "#8a8498")
    if sign == "plus":
        d = glyphs.plus_shape(s / 2, s / 2 - 2, 18, arm=0.3)
    else:
        d = glyphs.rounded_rect_path(s / 2 - 18, s / 2 - 7.5, 36, 11, 5)
    icon_path(svg, d, color="#ffffff" if enabled else "#d8d4e0")
    return svg


def card_marker(on):
    """One played card, shown for each card chosen; the off picture marks a free slot."""
    w, h = MARKER_SIZE
    svg = Svg(w, h)
    svg.rect(2, 5, w - 4, h - 6, rx=8, fill="#000000", fill_opacity=0.3)
    if not on:
        svg.rect(2, 2, w - 4, h - 6, rx=8, fill="#ffffff", fill_opacity=0.08, stroke="#ffffff", stroke_opacity=0.35,
                 stroke_width=2, stroke_dasharray="6 4")
        return svg
    svg.rect(2, 2, w - 4, h - 6, rx=8, fill=svg.linear([(0, GOLD_LIGHT), (1, GOLD_DARK)]))
    svg.rect(5, 5, w - 10, h - 12, rx=6, fill="#3a1890")
    for i, key in enumerate("bingo"):
        svg.rect(8 + i * 8.2, 8, 7, 8, rx=2, fill=COLUMN[key])
        for r in range(4):
            svg.rect(8 + i * 8.2, 19 + r * 10, 7, 8, rx=2, fill="#ffffff" if (i + r) % 3 else GOLD)
    return svg


def payout_table():
    """What one to four bingos pay: stars count the bingos, the pay goes in the well beside them."""
    w, h = TABLE_SIZE
    svg = Svg(w, h)
    for n, top in enumerate(TABLE_ROWS, start=1):
        svg.rect(0, top, w, 64, rx=32, fill="#ffffff", fill_opacity=0.08)
        svg.rect(0, top, w, 64, rx=32, fill="none", stroke=GOLD, stroke_opacity=0.5, stroke_width=2)
        for i in range(n):
            cx = 34 + i * 40
            svg.path(rounded_star_path(cx, top + 33, 17, 8), fill=darker(GOLD_DEEP, 0.4))
            svg.path(rounded_star_path(cx, top + 31, 17, 8), fill=svg.linear([(0, GOLD_LIGHT), (1, GOLD_DEEP)]),
                     stroke="#ffffff", stroke_width=2)
        px, py, pw, ph = TABLE_PAY
        well(svg, px, top + py, pw, ph, ph / 2, opacity=0.35)
        chip(svg, px + 22, top + py + ph / 2 - 1, 16)
    return svg


def lock_mark():
    """Small padlock over what a low bet cannot win (the fourth bingo's pay, the jackpot)."""
    w, h = LOCK_SIZE
    svg = Svg(w, h)
    lock = glyphs.padlock(w / 2, h / 2 + 6, 17)
    svg.path(lock, fill="#000000", fill_opacity=0.35, transform="translate(0 2)")
    svg.path(lock, fill=svg.linear([(0, "#e8e4f4"), (1, "#7e7498")]), stroke="#3a3050", stroke_width=2,
             stroke_linejoin="round")
    svg.path(glyphs.keyhole(w / 2, h / 2 + 10, 7), fill="#3a3050")
    return svg


def jackpot_item():
    """The bet screen's jackpot: a tag for the word, a trophy-gold plate and a well for the amount."""
    w, h = JACKPOT_SIZE
    svg = Svg(w, h)
    glow(svg, 56, 62, 56, "#ffd86b", opacity=0.6)
    svg.rect(10, 30, w - 20, 70, rx=35, fill=svg.linear([(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DEEP)]))
    svg.rect(15, 35, w - 30, 60, rx=30, fill=svg.linear([(0, "#7a1f6e"), (1, "#3a0a36")]))
    well(svg, 104, 44, w - 130, 42, 21, opacity=0.35)
    svg.rect(130, 2, 170, 34, rx=17, fill=svg.linear([(0, "#ff6fd0"), (1, "#8e1f9e")]), stroke=GOLD, stroke_width=2.5)
    chip(svg, 46, 70, 22)
    chip(svg, 66, 58, 24)
    for sx, sy, s in [(24, 30, 9), (w - 24, 34, 8)]:
        sparkle(svg, sx, sy, s)
    return svg


def row(icon):
    """A row with an icon on the left and a value well: puzzle pieces per card, total cost."""
    w, h = ROW_SIZE
    svg = Svg(w, h)
    svg.rect(0, 0, w, h, rx=h / 2, fill="#ffffff", fill_opacity=0.08)
    x, y, tw, th = ROW_TEXT
    well(svg, x, y, tw, th, th / 2, opacity=0.35)
    if icon == "puzzle":
        svg.embed(jigsaw(), 8, 2, 0.66)
    else:
        chip(svg, 40, 34, 24)
    return svg


def build(write):
    write("UI/Bet/panel", panel())
    write("UI/Bet/value_well", value_well())
    for sign in ("minus", "plus"):
        write(f"UI/Bet/{sign}", step_button(sign, True))
        write(f"UI/Bet/{sign}_off", step_button(sign, False))
    write("UI/Bet/card_marker", card_marker(True))
    write("UI/Bet/card_marker_off", card_marker(False))
    write("UI/Bet/payout_table", payout_table())
    write("UI/Bet/lock", lock_mark())
    write("UI/Bet/jackpot", jackpot_item())
    write("UI/Bet/puzzle_row", row("puzzle"))
    write("UI/Bet/total_row", row("chips"))
