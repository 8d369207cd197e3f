"""The small dialogs: settings toggles and speed choices with their row icons, rating stars, message
box, quit promotion, slider knob, and the profile's head frames, upload button and name field."""
import glyphs
from balls import ball
from palette import COLUMN, GOLD, GOLD_DARK, GOLD_DEEP, GOLD_LIGHT, GREEN, PURPLE, darker, lighter
from shapes import (dialog_card, gold_pill, icon_path, round_button, rounded_star_path, soft_shadow_ellipse, sparkle,
                    well)
from svg import Svg

TOGGLE_SIZE = (120, 60)
CHOICE_SIZE = (120, 100)
ROW_ICON = 64
STAR_SIZE = 90
MSG_SIZE = (640, 360)
MSG_TEXT = (40, 110, 560, 150)
MSG_BUTTON = (320, 316)
PROMO_SIZE = (480, 220)
KNOB = 56
HEAD_ITEM = 150
NAME_FIELD = (480, 80)
NAME_TEXT = (24, 14, 372, 52)


def toggle(on):
    """A switch: on is green with the knob right and a tick; off is grey with the knob left and a cross."""
    w, h = TOGGLE_SIZE
    svg = Svg(w, h)
    base = GREEN if on else "#8a8498"
    svg.rect(2, 5, w - 4, h - 8, rx=(h - 8) / 2, fill="#000000", fill_opacity=0.3)
    svg.rect(2, 2, w - 4, h - 8, rx=(h - 8) / 2, fill=svg.linear([(0, darker(base, 0.35)), (1, lighter(base, 0.2))]),
             stroke=GOLD if on else "#c8c4d4", stroke_width=3)
    kx = w - 32 if on else 32
    svg.circle(kx, h / 2, 22, fill="#000000", fill_opacity=0.3, transform="translate(0 3)")
    svg.circle(kx, h / 2 - 2, 22, fill=svg.radial([(0, "#ffffff"), (1, "#d8d4e4")], cx=0.4, cy=0.35, r=0.7))
    mark = glyphs.tick(kx, h / 2 - 1, 12) if on else glyphs.cross(kx, h / 2 - 2, 11)
    svg.path(mark, fill=darker(GREEN, 0.2) if on else "#8a8498")
    return svg


def choice(on):
    """Background of one speed choice; the on picture adds a gold frame and a tick badge."""
    w, h = CHOICE_SIZE
    svg = Svg(w, h)
    if not on:
        svg.rect(4, 6, w - 8, h - 10, rx=20, fill="#000000", fill_opacity=0.3)
        svg.rect(4, 4, w - 8, h - 10, rx=20, fill=svg.linear([(0, "#5a28b8"), (1, "#2e1470")]), stroke="#b78cff",
                 stroke_opacity=0.5, stroke_width=2)
        return svg
    svg.rect(2, 2, w - 4, h - 6, rx=22, fill="none", stroke=GOLD, stroke_width=5)
    svg.rect(2, 2, w - 4, h - 6, rx=22, fill=GOLD, fill_opacity=0.15)
    svg.circle(w - 16, 16, 14, fill=GREEN, stroke="#ffffff", stroke_width=2.5)
    svg.path(glyphs.tick(w - 16, 17, 8), fill="#ffffff")
    return svg


def speed(level):
    """Ball-call speed 0 (4 s, slowest) to 3 (1 s, fastest): one to four arrow heads."""
    w, h = CHOICE_SIZE
    svg = Svg(w, h)
    count = level + 1
    spacing = 18
    start = w / 2 - (count - 1) * spacing / 2
    for i in range(count):
        icon_path(svg, glyphs.chevron(start + i * spacing, h / 2 - 2, 20, "right"),
                  color=[COLUMN["n"], COLUMN["i"], "#ff7a1a", COLUMN["b"]][level])
    return svg


def _music(svg, c):
    icon_path(svg, "M26 46A7 6 0 1 1 26 45.9ZM46 42A7 6 0 1 1 46 41.9Z"
                   "M31 46L31 18L53 12L53 42L49 42L49 19L35 23L35 46Z")


def _sound(svg, c):
    icon_path(svg, glyphs.polygon_path([(14, 26), (24, 26), (36, 16), (36, 48), (24, 38), (14, 38)]))
    for r in (9, 16):
        svg.path(f"M{40 + r * 0.2} {32 - r}A{r} {r} 0 0 1 {40 + r * 0.2} {32 + r}", fill="none", stroke="#ffffff",
                 stroke_width=4, stroke_linecap="round")


def _bell(svg, c):
    icon_path(svg, glyphs.bell(32, 34, 22))


def _rules(svg, c):
    icon_path(svg, "M12 18Q22 14 31 19L31 50Q22 45 12 49ZM52 18Q42 14 33 19L33 50Q42 45 52 49Z")


def _mail(svg, c):
    icon_path(svg, glyphs.rounded_rect_path(12, 18, 40, 28, 5))
    svg.path("M14 21L32 35L50 21", fill="none", stroke=PURPLE, stroke_width=3, stroke_linejoin="round")


def _clock(svg, c):
    svg.circle(32, 34, 18, fill="#ffffff")
    svg.rect(30, 10, 4, 6, fill="#ffffff")
    svg.rect(30.5, 21, 3, 14, rx=1.5, fill=PURPLE)
    svg.rect(30.5, 32.5, 10, 3, rx=1.5, fill=PURPLE)


ROW_ICONS = {"music": ("#d62fae", _music), "sound": ("#2a7fe8", _sound), "notification": ("#ff9f1c", _bell),
             "rules": ("#2fb84f", _rules), "feedback": ("#14b8a6", _mail), "speed": ("#e8343f", _clock)}


def row_icon(name):
    s = ROW_ICON
    svg = Svg(s, s)
    color, draw = ROW_ICONS[name]
    round_button(svg, 32, 31, 28, color, rim_width=3, shadow=False)
    draw(svg, 32)
    return svg


def rating_star(on):
    s = STAR_SIZE
    svg = Svg(s, s)
    outline = rounded_star_path(s / 2, s / 2 + 2, 42, 20)
    svg.path(outline, fill="#000000", fill_opacity=0.3, transform="translate(0 3)")
    if on:
        svg.path(outline, fill=svg.linear([(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DEEP)]), stroke="#ffffff",
                 stroke_width=4, stroke_linejoin="round")
        svg.path(rounded_star_path(s / 2 - 5, s / 2 - 4, 18, 8), fill="#ffffff", fill_opacity=0.5)
    else:
        svg.path(outline, fill="#2e1470", stroke="#b78cff", stroke_width=4, stroke_linejoin="round",
                 stroke_dasharray="8 5")
    return svg


def msg_box():
    """The notice dialog: title band, text well, button below it."""
    w, h = MSG_SIZE
    svg = Svg(w, h)
    dialog_card(svg, 10, 6, w - 20, h - 20, 34, 70)
    x, y, tw, th = MSG_TEXT
    well(svg, x, y, tw, th, 20)
    return svg


def quit_promo():
    """The quit dialog's picture button, which opens the store page of our other games."""
    w, h = PROMO_SIZE
    svg = Svg(w, h)
    svg.rect(0, 0, w, h, rx=24, fill=svg.linear([(0, "#ff6fd0"), (0.5, "#7b3fe4"), (1, "#2a7fe8")], x1=0, y1=0, x2=1,
                                                  y2=1))
    for i in range(12):
        svg.polygon([(w / 2, h / 2), (w / 2 - 30, -200), (w / 2 + 30, -200)], fill="#ffffff", fill_opacity=0.08,
                    transform=f"rotate({i * 30} {w / 2} {h / 2})")
    svg.rect(0, 0, w, h, rx=24, fill="none", stroke=GOLD, stroke_width=6)
    for x, y, r, key in ((150, 120, 50, "b"), (240, 100, 62, "n"), (330, 124, 48, "o")):
        soft_shadow_ellipse(svg, x, y + r + 6, r * 0.8, 8, opacity=0.35)
        ball(svg, x, y, r, COLUMN[key], with_disc=False)
    svg.path(rounded_star_path(72, 62, 26, 12), fill=GOLD, stroke="#ffffff", stroke_width=3)
    svg.path(rounded_star_path(410, 60, 22, 10), fill=GOLD, stroke="#ffffff", stroke_width=3)
    svg.path(glyphs.rounded_polygon_path([(400, 150), (440, 172), (400, 194)], 0.15), fill="#ffffff")
    for sx, sy, s in [(40, 170, 10), (460, 110, 8), (250, 26, 12)]:
        sparkle(svg, sx, sy, s)
    return svg


def slider_knob():
    s = KNOB
    svg = Svg(s, s)
    svg.circle(s / 2, s / 2 + 3, 24, fill="#000000", fill_opacity=0.3)
    svg.circle(s / 2, s / 2, 24, fill=svg.linear([(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DEEP)]), stroke="#ffffff",
               stroke_width=3)
    for dx in (-6, 0, 6):
        svg.rect(s / 2 + dx - 1.5, s / 2 - 9, 3, 18, rx=1.5, fill=GOLD_DARK, fill_opacity=0.7)
    return svg


def head_item(on):
    """A head in the profile's list; the picture (128 x 128) centred at (75,75). The on picture is the
    chosen one's overlay: a glowing ring and a tick badge."""
    s = HEAD_ITEM
    svg = Svg(s, s)
    if not on:
        svg.rect(4, 6, s - 8, s - 8, rx=28, fill="#000000", fill_opacity=0.3)
        svg.rect(4, 4, s - 8, s - 8, rx=28, fill=svg.linear([(0, "#5a28b8"), (1, "#2e1470")]), stroke="#b78cff",
                 stroke_opacity=0.5, stroke_width=2)
        return svg
    ring = glyphs.circle_path(75, 75, 72) + glyphs.circle_path_ccw(75, 75, 64)
    svg.path(ring, fill=svg.linear([(0, GOLD_LIGHT), (1, GOLD_DEEP)]))
    svg.circle(122, 122, 20, fill=GREEN, stroke="#ffffff", stroke_width=3)
    svg.path(glyphs.tick(122, 123, 11), fill="#ffffff")
    return svg


def upload_button():
    """Add a head picture from the phone: a camera with a plus in a dashed frame."""
    s = HEAD_ITEM
    svg = Svg(s, s)
    svg.rect(6, 6, s - 12, s - 12, rx=28, fill="#ffffff", fill_opacity=0.08, stroke="#ffffff", stroke_opacity=0.6,
             stroke_width=4, stroke_dasharray="12 8")
    body = glyphs.rounded_rect_path(38, 56, 74, 50, 10)
    icon_path(svg, body)
    svg.rect(60, 46, 30, 14, rx=4, fill="#ffffff")
    svg.circle(75, 81, 15, fill=PURPLE)
    svg.circle(75, 81, 9, fill="#ffffff", fill_opacity=0.6)
    svg.circle(108, 52, 17, fill=GREEN, stroke="#ffffff", stroke_width=3)
    svg.path(glyphs.plus_shape(108, 52, 10, arm=0.3), fill="#ffffff")
    return svg


def name_field():
    """The name input: a light field for dark text, and a pencil at its right end."""
    w, h = NAME_FIELD
    svg = Svg(w, h)
    gold_pill(svg, 2, 2, w - 4, h - 8, r=24, rim=5, body=("#ffffff", "#ece4f8"), shadow=4)
    svg.group(f"rotate(-45 {w - 44} {h / 2 - 2})")
    svg.rect(w - 66, h / 2 - 9, 36, 14, rx=3, fill="#ff9f1c")
    svg.polygon([(w - 30, h / 2 - 9), (w - 18, h / 2 - 2), (w - 30, h / 2 + 5)], fill="#f1d2a8")
    svg.rect(w - 72, h / 2 - 9, 8, 14, rx=3, fill="#ff6fd0")
    svg.end_group()
    return svg


def build(write):
    write("UI/Settings/toggle_on", toggle(True))
    write("UI/Settings/toggle_off", toggle(False))
    write("UI/Settings/choice_on", choice(True))
    write("UI/Settings/choice_off", choice(False))
    for level in range(4):
        write(f"UI/Settings/speed_{level}", speed(level))
    for name in ROW_ICONS:
        write(f"UI/Settings/icon_{name}", row_icon(name))
    write("UI/Rate/star_on", rating_star(True))
    write("UI/Rate/star_off", rating_star(False))
    write("UI/Common/msg_box", msg_box())
    write("UI/Common/slider_knob", slider_knob())
    write("UI/Quit/promo", quit_promo())
    write("UI/Profile/head_item", head_item(False))
    write("UI/Profile/head_item_on", head_item(True))
    write("UI/Profile/upload", upload_button())
    write("UI/Profile/name_field", name_field())
