"""Goals and rankings: the goal icons "Dynamic/TaskIcon/taskIcon_<n>", the goal line, its reached
stamp, the ranking tier line, the three tier medals and the season countdown plate."""
import glyphs
import skins
from balls import ball
from objects import chip, coin
from palette import COLUMN, GOLD, GOLD_DARK, GOLD_DEEP, GOLD_LIGHT, GREEN, darker, lighter
from shapes import gold_pill, purple_card, rounded_star_path, well
from svg import Svg

ICON_SIZE = 100
GOAL_ITEM_SIZE = (900, 120)
GOAL_ICON = (66, 60)
GOAL_TITLE = (130, 14, 430, 40)
GOAL_INFO = (130, 54, 430, 28)
GOAL_BAR = (130, 88, 300, 22)
GOAL_REWARD = (620, 30, 250, 60)
RANK_ROW_SIZE = (1000, 90)
RANK_COLUMNS = {"range": (20, 120), "name": (150, 240), "experience": (400, 170), "coins": (590, 190),
                "chips": (800, 180)}  # x and width of each text well
MEDAL_SIZE = 80
TIMER_SIZE = (360, 70)


def _disc(svg, color):
    c = ICON_SIZE / 2
    svg.circle(c, c + 3, 46, fill="#000000", fill_opacity=0.3)
    svg.circle(c, c, 46, fill=svg.linear([(0, GOLD_LIGHT), (1, GOLD_DARK)]))
    svg.circle(c, c, 41, fill=svg.radial([(0, lighter(color, 0.4)), (0.75, color), (1, darker(color, 0.35))],
                                         cx=0.4, cy=0.35, r=0.75))
    svg.ellipse(c, c - 24, 24, 9, fill="#ffffff", fill_opacity=0.3)


def _play_rounds(svg):
    """Play rounds: three balls rolling out."""
    for x, y, key, r in ((34, 60, "b", 15), (66, 60, "o", 15), (50, 40, "n", 18)):
        ball(svg, x, y, r, COLUMN[key], with_disc=False)


def _daub_tiles(svg):
    """Daub tiles: two tiles, one with a fresh daub on it."""
    for x, y, angle in ((22, 34, -10), (46, 30, 8)):
        svg.rect(x, y, 34, 34, rx=7, fill="#000000", fill_opacity=0.25, transform=f"rotate({angle} {x + 17} {y + 17}) translate(0 3)")
        svg.rect(x, y, 34, 34, rx=7, fill="#ffffff", stroke="#c8b8e8", stroke_width=2,
                 transform=f"rotate({angle} {x + 17} {y + 17})")
    svg.embed(skins.skin(100), 40, 24, 44 / skins.SKIN_SIZE)


def _use_powerups(svg):
    bolt = glyphs.bolt(50, 50, 30)
    svg.path(bolt, fill="#000000", fill_opacity=0.3, transform="translate(0 3)")
    svg.path(bolt, fill=svg.linear([(0, "#fffbe0"), (1, GOLD_DEEP)]), stroke="#ffffff", stroke_width=3,
             stroke_linejoin="round")


def _jackpot_rounds(svg):
    for x, y in ((36, 62), (50, 52), (64, 62)):
        chip(svg, x, y, 14)
    svg.path(glyphs.crown(50, 30, 20), fill=GOLD, stroke="#ffffff", stroke_width=2.5)


def _bingo_stars(n):
    def draw(svg):
        spots = {1: [(50, 50, 26)], 2: [(36, 54, 19), (64, 46, 19)], 3: [(30, 58, 15), (50, 38, 17), (70, 58, 15)]}[n]
        for x, y, r in spots:
            svg.path(rounded_star_path(x, y + 2, r, r * 0.5), fill="#000000", fill_opacity=0.3)
            svg.path(rounded_star_path(x, y, r, r * 0.5), fill=svg.linear([(0, GOLD_LIGHT), (1, GOLD_DEEP)]),
                     stroke="#ffffff", stroke_width=2.5)
    return draw


def _all_goals(svg):
    """All goals of the period: a trophy cup."""
    cup = "M28 26L72 26Q72 58 55 64L55 72L45 72L45 64Q28 58 28 26Z"
    for side in (-1, 1):
        svg.path(f"M{50 + side * 22} 32Q{50 + side * 36} 32 {50 + side * 32} 46Q{50 + side * 28} 54 {50 + side * 16} 56",
                 fill="none", stroke=GOLD, stroke_width=5, stroke_linecap="round")
    svg.path(cup, fill=svg.linear([(0, GOLD_LIGHT), (1, GOLD_DEEP)]), stroke="#ffffff", stroke_width=2.5)
    svg.rect(36, 72, 28, 9, rx=3, fill=GOLD, stroke="#ffffff", stroke_width=2)
    svg.path(rounded_star_path(50, 42, 10, 4.5), fill="#ffffff")


TASK_ICONS = {
    1: ("#2a7fe8", _play_rounds),
    2: ("#d62fae", _daub_tiles),
    3: ("#7b3fe4", _use_powerups),
    4: ("#b3132a", _jackpot_rounds),
    5: ("#2fb84f", _bingo_stars(1)),
    6: ("#14b8a6", _bingo_stars(2)),
    7: ("#ff7a1a", _bingo_stars(3)),
    8: ("#e0a800", _all_goals),
}


def task_icon(n):
    svg = Svg(ICON_SIZE, ICON_SIZE)
    color, draw = TASK_ICONS[n]
    _disc(svg, color)
    draw(svg)
    return svg


def goal_item():
    """One goal line: icon socket, title and text, progress bar, and the reward (or reached) area."""
    w, h = GOAL_ITEM_SIZE
    svg = Svg(w, h)
    purple_card(svg, w, h, 28, stroke_width=2.5)
    svg.rect(20, 6, w - 40, 24, rx=12, fill="#ffffff", fill_opacity=0.08)
    cx, cy = GOAL_ICON
    svg.circle(cx, cy - 2, 50, fill="#000000", fill_opacity=0.3)
    x, y, bw, bh = GOAL_BAR
    svg.rect(x, y, bw, bh, rx=bh / 2, fill=svg.linear([(0, GOLD_LIGHT), (1, GOLD_DARK)]))
    svg.rect(x + 2, y + 2, bw - 4, bh - 4, rx=bh / 2 - 2, fill="#0d0526")
    rx, ry, rw, rh = GOAL_REWARD
    well(svg, rx, ry, rw, rh, rh / 2, opacity=0.3)
    return svg


def goal_bar_fill():
    """The goal's progress, laid on the bar's rectangle (300 x 22) and filled from the left."""
    _, _, w, h = GOAL_BAR
    svg = Svg(w, h)
    svg.rect(3, 3, w - 6, h - 6, rx=h / 2 - 3, fill=svg.linear([(0, "#c8ff7a"), (0.5, "#5fd83a"), (1, "#1f9a3a")]))
    svg.rect(8, 5, w - 16, 4, rx=2, fill="#ffffff", fill_opacity=0.5)
    return svg


def reached_stamp():
    """Shown instead of the reward once a goal is reached: a green rosette with a tick."""
    svg = Svg(110, 110)
    rosette = glyphs.flower(55, 55, 50, petals=14, petal=0.16)
    svg.path(rosette, fill="#000000", fill_opacity=0.3, transform="translate(0 3)")
    svg.path(rosette, fill=svg.linear([(0, "#c8ff7a"), (1, "#1f9a3a")]), stroke="#ffffff", stroke_width=3)
    svg.circle(55, 55, 32, fill=darker(GREEN, 0.2))
    svg.path(glyphs.tick(55, 57, 22), fill="#ffffff")
    return svg


def rank_row():
    """A ranking tier line: medal or range on the left, then name, experience, coins and chips."""
    w, h = RANK_ROW_SIZE
    svg = Svg(w, h)
    purple_card(svg, w, h, 24, stroke_width=2, stroke_opacity=0.7)
    for name, (x, cw) in RANK_COLUMNS.items():
        well(svg, x, 16, cw, h - 38, (h - 38) / 2, opacity=0.3)
    coin(svg, RANK_COLUMNS["coins"][0] + 26, h / 2 - 4, 17)
    chip(svg, RANK_COLUMNS["chips"][0] + 26, h / 2 - 4, 17)
    return svg


def medal(place):
    """Tier medals: gold, silver and bronze rosettes on ribbons (the place is shown by colour and by
    the number of points on the star)."""
    s = MEDAL_SIZE
    svg = Svg(s, s)
    metal = {1: (GOLD_LIGHT, GOLD, GOLD_DEEP), 2: ("#ffffff", "#c8cdd8", "#7e8698"), 3: ("#ffd0a8", "#d98a4a", "#8a4a1a")}
    light, mid, dark = metal[place]
    for side, color in ((-1, COLUMN["g"]), (1, COLUMN["b"])):
        svg.polygon([(40 + side * 4, 44), (40 + side * 22, 44), (40 + side * 26, 78), (40 + side * 17, 71),
                     (40 + side * 9, 78)], fill=color, stroke="#ffffff", stroke_width=2)
    svg.circle(40, 36, 30, fill="#000000", fill_opacity=0.3, transform="translate(0 3)")
    svg.circle(40, 36, 30, fill=svg.linear([(0, light), (0.5, mid), (1, dark)]), stroke="#ffffff", stroke_width=3)
    svg.circle(40, 36, 22, fill="none", stroke=dark, stroke_width=2)
    spikes = {1: 5, 2: 4, 3: 3}[place]
    svg.path(rounded_star_path(40, 37, 15, 7, spikes), fill="#ffffff", fill_opacity=0.9)
    svg.ellipse(30, 20, 9, 4, fill="#ffffff", fill_opacity=0.6, transform="rotate(-30 30 20)")
    return svg


def timer_plate():
    """The season's time left: a clock and a well for "2d 04:12:33"."""
    w, h = TIMER_SIZE
    svg = Svg(w, h)
    gold_pill(svg, 2, 4, w - 4, h - 8)
    well(svg, 70, 14, w - 90, h - 28, (h - 28) / 2, opacity=0.35)
    cx, cy = 38, h / 2
    svg.circle(cx, cy, 22, fill="#ffffff", stroke=GOLD_DARK, stroke_width=3)
    svg.rect(cx - 1.5, cy - 15, 3, 16, rx=1.5, fill="#2b1745")
    svg.rect(cx - 1.5, cy - 1.5, 12, 3, rx=1.5, fill="#2b1745")
    return svg


def build(write):
    for n in TASK_ICONS:
        write(f"Dynamic/TaskIcon/taskIcon_{n}", task_icon(n))
    write("UI/Goals/item", goal_item())
    write("UI/Goals/bar_fill", goal_bar_fill())
    write("UI/Goals/reached", reached_stamp())
    write("UI/Rankings/row", rank_row())
    for place in (1, 2, 3):
        write(f"UI/Rankings/medal_{place}", medal(place))
    write("UI/Rankings/timer", timer_plate())
