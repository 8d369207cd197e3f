"""The boards around the cards: ball tray, called numbers, score, status panel, powerup charge bar,
page switcher, remedy time and the small badges of the round screen."""
import glyphs
from balls import ball
from objects import box, chip, coin, gift, jigsaw, star
from palette import COLUMN, GOLD, GOLD_DARK, GOLD_DEEP, GOLD_LIGHT, PURPLE, RED, darker, lighter
from shapes import glow, gold_card, gold_pill, icon_path, round_icon_button, soft_shadow_rect, sparkle, well
from svg import Svg

# Ball tray: newest ball at the hatch point, older ones in slots 0 (next to the hatch) to 5.
TRAY_SIZE = (760, 160)
TRAY_HATCH = (662, 80, 66)  # centre x, y and radius of the hatch ring
TRAY_SLOTS = [(538 - 96 * i, 80) for i in range(6)]
TRAY_SLOT_R = 45

NUMBER_BOARD_SIZE = (250, 430)
NUMBER_HEADER = 40  # letter row height; then 15 rows
NUMBER_ROW = 26
NUMBER_COL = 50

SCORE_BOARD_SIZE = NUMBER_BOARD_SIZE
SCORE_ROWS = [15 + 70 * i for i in range(6)]  # top of each 60 px row: coins, chips, xp, puzzles, boxes, gifts

STATUS_SIZE = (278, 498)
STATUS_WINDOW = (14, 14)  # where a sub-board's top left sits when shown
STATUS_DOTS_Y = 470
STATUS_ARROWS_X = (38, 240)

POWERUP_SIZE = (300, 140)
POWERUP_SOCKET = (70, 70, 56)
POWERUP_BAR = (136, 92, 148, 26)  # x, y, w, h of the charge trough; the fill picture is this size
POWERUP_NOTE = (136, 24, 148, 58)  # text area of the no-powerups note

REMEDY_SIZE = (300, 120)
REMEDY_TEXT = (106, 24, 176, 72)

BALLS_LEFT_SIZE = (170, 70)
PAGE_SWITCH_SIZE = (72, 220)
PAGE_TEXT_Y = 110


def ball_tray():
    w, h = TRAY_SIZE
    svg = Svg(w, h)
    hx, hy, hr = TRAY_HATCH
    # glass rail under the slots
    rail_x, rail_y, rail_h = 6, 26, 108
    soft_shadow_rect(svg, rail_x + 4, rail_y + 8, hx - rail_x, rail_h - 6, rail_h / 2, spread=6, opacity=0.4)
    rim = svg.linear([(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)])
    svg.rect(rail_x, rail_y, hx - rail_x + 10, rail_h, rx=rail_h / 2, fill=rim)
    svg.rect(rail_x + 5, rail_y + 5, hx - rail_x, rail_h - 10, rx=rail_h / 2 - 5,
             fill=svg.linear([(0, "#1a0a40"), (0.5, "#2e1470"), (1, "#140830")]))
    for x, y in TRAY_SLOTS:
        svg.circle(x, y, TRAY_SLOT_R, fill="#000000", fill_opacity=0.3)
        svg.circle(x, y, TRAY_SLOT_R, fill="none", stroke="#b78cff", stroke_opacity=0.35, stroke_width=2)
    svg.rect(rail_x + 40, rail_y + 9, hx - rail_x - 120, 12, rx=6, fill="#ffffff", fill_opacity=0.14)
    # hatch ring: where each new ball appears
    glow(svg, hx, hy, hr + 14, "#ffd86b", opacity=0.55)
    svg.circle(hx, hy + 4, hr, fill="#000000", fill_opacity=0.3)
    svg.circle(hx, hy, hr, fill=rim)
    svg.circle(hx, hy, hr - 7, fill=svg.radial([(0, "#6a3ad0"), (0.7, "#2e1470"), (1, "#12062e")]))
    svg.circle(hx, hy, hr - 7, fill="none", stroke="#ffffff", stroke_opacity=0.25, stroke_width=2)
    for i in range(12):
        svg.circle(0, -(hr - 3.5), 2.2, fill="#fff6c8", transform=f"translate({hx} {hy}) rotate({i * 30})")
    for x, y, s in [(hx + 50, hy - 58, 9), (hx - 56, hy + 56, 6)]:
        sparkle(svg, x, y, s)
    return svg


def hatch_light():
    """The flash behind a newly hatched ball; centre it on the hatch point."""
    svg = Svg(240, 240)
    for i in range(12):
        svg.polygon([(120, 120), (112, 8), (128, 8)], fill="#fff3b0", fill_opacity=0.35,
                    transform=f"rotate({i * 30} 120 120)")
    glow(svg, 120, 120, 120, "#ffe28a", opacity=0.85)
    glow(svg, 120, 120, 60, "#ffffff", opacity=0.9)
    return svg


def number_board():
    """Called-number board background: letter row, then 15 rows of five numbers (text by the game)."""
    w, h = NUMBER_BOARD_SIZE
    svg = Svg(w, h)
    svg.rect(0, 0, w, h, rx=16, fill="#160838", fill_opacity=0.92)
    for i, key in enumerate("bingo"):
        x = i * NUMBER_COL
        svg.rect(x + 3, NUMBER_HEADER + 2, NUMBER_COL - 6, h - NUMBER_HEADER - 6, rx=10, fill=COLUMN[key],
                 fill_opacity=0.13)
        svg.rect(x + 4, 4, NUMBER_COL - 8, NUMBER_HEADER - 8, rx=10,
                 fill=svg.linear([(0, lighter(COLUMN[key], 0.25)), (1, darker(COLUMN[key], 0.2))]))
        svg.rect(x + 10, 7, NUMBER_COL - 20, 8, rx=4, fill="#ffffff", fill_opacity=0.35)
    for row in range(1, 15, 2):
        svg.rect(4, NUMBER_HEADER + row * NUMBER_ROW, w - 8, NUMBER_ROW, fill="#ffffff", fill_opacity=0.05)
    svg.rect(1, 1, w - 2, h - 2, rx=15, fill="none", stroke="#b78cff", stroke_opacity=0.4, stroke_width=2)
    return svg


def _score_icon(svg, index, cx, cy):
    size = 52
    drawers = {
        0: lambda: coin(svg, cx, cy - 2, 22),
        1: lambda: chip(svg, cx, cy - 2, 22),
        2: lambda: star(svg, cx, cy, 24, "#7af0ff", "#2a7fe8"),
    }
    if index in drawers:
        drawers[index]()
        return
    picture = {3: jigsaw, 4: box, 5: gift}[index]()
    svg.embed(picture, cx - size / 2, cy - size / 2, size / 100)


def score_board():
    """Six rows: coins, chips, experience, puzzle pieces, boxes, gifts; icon left, text well right."""
    w, h = SCORE_BOARD_SIZE
    svg = Svg(w, h)
    svg.rect(0, 0, w, h, rx=16, fill="#160838", fill_opacity=0.92)
    for i, top in enumerate(SCORE_ROWS):
        svg.rect(8, top, w - 16, 60, rx=14, fill="#ffffff", fill_opacity=0.06)
        well(svg, 74, top + 9, w - 90, 42, 12, opacity=0.35)
        _score_icon(svg, i, 42, top + 30)
    svg.rect(1, 1, w - 2, h - 2, rx=15, fill="none", stroke="#b78cff", stroke_opacity=0.4, stroke_width=2)
    return svg


def status_panel():
    """Frame of the two sub-boards, with the page dots and arrows along the bottom."""
    w, h = STATUS_SIZE
    svg = Svg(w, h)
    gold_card(svg, 0, 0, w, h, 26, "#46209e", "#26115f", rim=5, shadow=(8, 0.4))
    x, y = STATUS_WINDOW
    bw, bh = NUMBER_BOARD_SIZE
    svg.rect(x - 3, y - 3, bw + 6, bh + 6, rx=18, fill="#0c0424")
    svg.rect(30, h - 50, w - 60, 40, rx=20, fill="#000000", fill_opacity=0.22)
    return svg


def status_tab():
    """The side button that slides the status panel out and back; its arrow points left."""
    svg = Svg(56, 120)
    svg.path(glyphs.rounded_rect_path(2, 4, 52, 112, 20), fill="#000000", fill_opacity=0.3, transform="translate(0 3)")
    svg.path(glyphs.rounded_rect_path(2, 2, 52, 114, 20), fill=svg.linear([(0, GOLD_LIGHT), (1, GOLD_DARK)]))
    svg.path(glyphs.rounded_rect_path(6, 6, 44, 106, 16),
             fill=svg.linear([(0, lighter(PURPLE, 0.3)), (1, darker(PURPLE, 0.3))], x1=0, y1=0, x2=1, y2=0))
    icon_path(svg, glyphs.chevron(28, 59, 18, "left"))
    return svg


def dot(on):
    svg = Svg(28, 28)
    if on:
        glow(svg, 14, 14, 14, "#ffe28a", opacity=0.8)
        svg.circle(14, 14, 8, fill=svg.radial([(0, "#ffffff"), (0.5, GOLD_LIGHT), (1, GOLD_DEEP)]))
    else:
        svg.circle(14, 14, 7.5, fill="#ffffff", fill_opacity=0.18, stroke="#ffffff", stroke_opacity=0.5,
                   stroke_width=2)
    return svg


def arrow_button(direction):
    svg = round_icon_button(64, PURPLE, rim_width=4)
    icon_path(svg, glyphs.chevron(32 + {"left": -3, "right": 3}[direction], 31, 14, direction))
    return svg


def page_switch():
    """Card-page switcher: a tall candy button with arrows up and down and a well for "1/3"."""
    w, h = PAGE_SWITCH_SIZE
    svg = Svg(w, h)
    svg.path(glyphs.rounded_rect_path(4, 6, w - 8, h - 8, 32), fill="#000000", fill_opacity=0.3,
             transform="translate(0 3)")
    svg.path(glyphs.rounded_rect_path(4, 4, w - 8, h - 10, 32), fill=svg.linear([(0, GOLD_LIGHT), (1, GOLD_DARK)]))
    body = svg.linear([(0, lighter(PURPLE, 0.35)), (0.5, PURPLE), (1, darker(PURPLE, 0.3))], x1=0, y1=0, x2=1, y2=0)
    svg.path(glyphs.rounded_rect_path(9, 9, w - 18, h - 20, 27), fill=body)
    svg.rect(18, 14, w - 36, 50, rx=18, fill="#ffffff", fill_opacity=0.22)
    icon_path(svg, glyphs.chevron(w / 2, 44, 15, "up"))
    icon_path(svg, glyphs.chevron(w / 2, h - 46, 15, "down"))
    well(svg, 12, PAGE_TEXT_Y - 22, w - 24, 44, 14, opacity=0.35)
    return svg


def powerup_board():
    w, h = POWERUP_SIZE
    svg = Svg(w, h)
    gold_card(svg, 0, 0, w, h, 30, "#46209e", "#26115f", rim=5, shadow=(6, 0.4))
    cx, cy, r = POWERUP_SOCKET
    svg.circle(cx, cy, r, fill=svg.radial([(0, "#2a1060"), (1, "#0c0424")]), stroke=GOLD, stroke_width=3)
    x, y, bw, bh = POWERUP_BAR
    svg.rect(x - 3, y - 3, bw + 6, bh + 6, rx=(bh + 6) / 2, fill=svg.linear([(0, GOLD_LIGHT), (1, GOLD_DARK)]))
    svg.rect(x, y, bw, bh, rx=bh / 2, fill=svg.linear([(0, "#0d0526"), (1, "#2a1466")]))
    for i in (1, 2):
        svg.rect(x + bw * i / 3 - 1, y + 3, 2, bh - 6, fill="#ffffff", fill_opacity=0.25)
    nx, ny, nw, nh = POWERUP_NOTE
    well(svg, nx, ny, nw, nh, 14, opacity=0.22)
    return svg


def powerup_bar_fill():
    """The charge; fill it from the left over the trough (same rectangle)."""
    _, _, w, h = POWERUP_BAR
    svg = Svg(w, h)
    svg.rect(0, 0, w, h, rx=h / 2, fill=svg.linear([(0, "#ffe9a0"), (0.5, "#ffb020"), (1, "#e0600a")]))
    svg.rect(8, 3, w - 16, h * 0.3, rx=h * 0.15, fill="#ffffff", fill_opacity=0.5)
    return svg


def powerup_empty():
    """Shown in the socket when no powerup waits."""
    svg = Svg(100, 100)
    svg.circle(50, 50, 40, fill="#ffffff", fill_opacity=0.06, stroke="#ffffff", stroke_opacity=0.45,
               stroke_width=4, stroke_dasharray="10 8")
    svg.path(glyphs.bolt(50, 50, 26), fill="#ffffff", fill_opacity=0.28)
    return svg


def spark():
    """One particle of the powerup effect."""
    svg = Svg(48, 48)
    glow(svg, 24, 24, 24, "#ffe28a", opacity=0.7)
    sparkle(svg, 24, 24, 18)
    return svg


def balls_left():
    """Badge of the balls still to come: a ball on the left, a text well on the right."""
    w, h = BALLS_LEFT_SIZE
    svg = Svg(w, h)
    gold_pill(svg, 4, 8, w - 8, h - 14, body=("#46209e", "#26115f"), shadow=3)
    well(svg, 68, 17, w - 84, h - 32, (h - 32) / 2, opacity=0.3)
    for i, key in enumerate("bng"):
        ball(svg, 24 + i * 9, 35 - (i % 2) * 4, 18 - i * 2, COLUMN[key], with_disc=False)
    return svg


def remedy_panel():
    """The remedy time: a clock and a well for "00:45"; the whole panel is a button."""
    w, h = REMEDY_SIZE
    svg = Svg(w, h)
    soft_shadow_rect(svg, 4, 8, w - 8, h - 8, h / 2 - 4, spread=6, opacity=0.4)
    svg.rect(0, 0, w, h, rx=h / 2, fill=svg.linear([(0, GOLD_LIGHT), (0.4, GOLD), (1, GOLD_DARK)]))
    svg.rect(5, 5, w - 10, h - 10, rx=h / 2 - 5,
             fill=svg.linear([(0, lighter(RED, 0.3)), (0.55, RED), (1, darker(RED, 0.35))]))
    svg.rect(40, 10, w - 80, 24, rx=12, fill="#ffffff", fill_opacity=0.3)
    x, y, tw, th = REMEDY_TEXT
    well(svg, x, y, tw, th, th / 2, opacity=0.35)
    # clock face
    cx, cy, r = 58, 60, 40
    svg.circle(cx, cy + 3, r, fill="#000000", fill_opacity=0.3)
    svg.circle(cx, cy, r, fill="#ffffff", stroke=GOLD_DARK, stroke_width=4)
    for i in range(12):
        svg.rect(-1.5, -r + 6, 3, 6 if i % 3 else 9, fill="#4a2a6e", transform=f"translate({cx} {cy}) rotate({i * 30})")
    svg.rect(cx - 2.5, cy - 26, 5, 28, rx=2.5, fill=RED)
    svg.rect(cx - 2.5, cy - 2.5, 20, 5, rx=2.5, fill="#2b1745")
    svg.circle(cx, cy, 5, fill="#2b1745")
    svg.rect(cx - 9, cy - r - 10, 18, 10, rx=3, fill=GOLD_DARK)
    return svg


def build(write):
    write("UI/Game/ball_tray", ball_tray())
    write("UI/Game/hatch_light", hatch_light())
    write("UI/Game/number_board", number_board())
    write("UI/Game/score_board", score_board())
    write("UI/Game/status_panel", status_panel())
    write("UI/Game/status_tab", status_tab())
    write("UI/Game/dot_on", dot(True))
    write("UI/Game/dot_off", dot(False))
    write("UI/Game/arrow_left", arrow_button("left"))
    write("UI/Game/arrow_right", arrow_button("right"))
    write("UI/Game/page_switch", page_switch())
    write("UI/Game/powerup_board", powerup_board())
    write("UI/Game/powerup_bar_fill", powerup_bar_fill())
    write("UI/Game/powerup_empty", powerup_empty())
    write("UI/Game/spark", spark())
    write("UI/Game/balls_left", balls_left())
    write("UI/Game/remedy_panel", remedy_panel())
