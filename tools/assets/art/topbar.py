"""The top bar of the lobby and of several dialogs: bar, head frame, level star and bar, counters."""
import glyphs
from palette import GOLD, GOLD_DARK, GOLD_LIGHT, GREEN, PURPLE, darker
from shapes import gold_pill, icon_path, round_button, round_icon_button, rounded_star_path
from svg import Svg

BAR_SIZE = (1334, 96)
HEAD_FRAME_SIZE = 80
COUNTER_SIZE = (220, 60)
COUNTER_ICON = (30, 30)  # centre of the currency icon's socket
COUNTER_TEXT = (58, 12, 132, 36)
ADD_SIZE = 48
LEVEL_STAR_SIZE = 60
LEVEL_BAR_SIZE = (170, 22)
ROUND_SIZE = 72


def bar():
    """Glass strip along the top edge; stretch it sideways (a 40 px border each side keeps its ends)."""
    w, h = BAR_SIZE
    svg = Svg(w, h)
    svg.rect(0, 0, w, h - 6, fill=svg.linear([(0, "#2a1066", 0.95), (1, "#180838", 0.9)]))
    svg.rect(0, h - 8, w, 4, fill=svg.linear([(0, GOLD_DARK), (0.5, GOLD_LIGHT), (1, GOLD_DARK)], x1=0, y1=0, x2=1,
                                             y2=0))
    svg.rect(0, h - 4, w, 4, fill="#000000", fill_opacity=0.25)
    svg.rect(0, 0, w, 30, fill="#ffffff", fill_opacity=0.06)
    return svg


def head_frame():
    """Gold ring round the 60 x 60 head picture, centred at (40,40); tap it for the profile."""
    s = HEAD_FRAME_SIZE
    svg = Svg(s, s)
    c = s / 2
    svg.circle(c, c + 2, 38, fill="#000000", fill_opacity=0.3)
    ring = glyphs.circle_path(c, c, 38) + glyphs.circle_path_ccw(c, c, 31)
    svg.path(ring, fill=svg.linear([(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)]))
    svg.circle(c, c, 31, fill="none", stroke=darker(GOLD_DARK, 0.2), stroke_width=1.5)
    svg.ellipse(c - 12, 9, 12, 4, fill="#ffffff", fill_opacity=0.6, transform=f"rotate(-25 {c - 12} 9)")
    return svg


def counter():
    """A currency counter: socket for the icon on the left, the amount in the middle."""
    w, h = COUNTER_SIZE
    svg = Svg(w, h)
    gold_pill(svg, 12, 8, w - 20, h - 14, rim=3, body=("#12062e", "#2e1470"), shadow=3)
    x, y, tw, th = COUNTER_TEXT
    cx, cy = COUNTER_ICON
    svg.circle(cx, cy, 27, fill=svg.linear([(0, GOLD_LIGHT), (1, GOLD_DARK)]))
    svg.circle(cx, cy, 24, fill=svg.radial([(0, "#5a28b8"), (1, "#1c0a4a")]))
    return svg


def add_button():
    """The "+" of a counter: buys more of that currency."""
    s = ADD_SIZE
    svg = Svg(s, s)
    round_button(svg, s / 2, s / 2 - 1, s / 2 - 3, GREEN, rim_width=3)
    icon_path(svg, glyphs.plus_shape(s / 2, s / 2 - 1, 13, arm=0.3), drop=2)
    return svg


def level_star():
    """The player's level: a blue star with a light middle for the number."""
    s = LEVEL_STAR_SIZE
    c = s / 2
    svg = Svg(s, s)
    star = rounded_star_path(c, c + 1, 29, 17)
    svg.path(star, fill="#000000", fill_opacity=0.3, transform="translate(0 2)")
    svg.path(star, fill=svg.linear([(0, "#7af0ff"), (1, "#2a6fe8")]), stroke=GOLD, stroke_width=2.5,
             stroke_linejoin="round")
    svg.circle(c, c + 2, 13, fill=darker("#2a6fe8", 0.35), fill_opacity=0.55)
    return svg


def level_bar_bg():
    w, h = LEVEL_BAR_SIZE
    svg = Svg(w, h)
    svg.rect(0, 0, w, h, rx=h / 2, fill=svg.linear([(0, GOLD_LIGHT), (1, GOLD_DARK)]))
    svg.rect(2, 2, w - 4, h - 4, rx=h / 2 - 2, fill=svg.linear([(0, "#0d0526"), (1, "#2a1466")]))
    return svg


def level_bar_fill():
    w, h = LEVEL_BAR_SIZE
    svg = Svg(w, h)
    svg.rect(3, 3, w - 6, h - 6, rx=h / 2 - 3, fill=svg.linear([(0, "#bff4ff"), (0.5, "#3ac0f0"), (1, "#1a5fc0")]))
    svg.rect(8, 5, w - 16, 4, rx=2, fill="#ffffff", fill_opacity=0.5)
    return svg


def settings_button(s=ROUND_SIZE):
    """A gear on a purple button: the settings, and the round's options."""
    svg = round_icon_button(s, PURPLE)
    icon_path(svg, glyphs.gear(s / 2, s / 2 - 1, s * 0.26))
    return svg


def back_button():
    s = ROUND_SIZE
    svg = round_icon_button(s, "#ff7a1a")
    icon_path(svg, glyphs.arrow(s / 2 - 1, s / 2 - 1, 18, "left"))
    return svg


def build(write):
    write("UI/TopBar/bar", bar())
    write("UI/TopBar/head_frame", head_frame())
    write("UI/TopBar/counter", counter())
    write("UI/TopBar/add", add_button())
    write("UI/TopBar/level_star", level_star())
    write("UI/TopBar/level_bar_bg", level_bar_bg())
    write("UI/TopBar/level_bar_fill", level_bar_fill())
    write("UI/TopBar/settings", settings_button())
    write("UI/TopBar/back", back_button())
