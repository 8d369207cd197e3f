"""The lobby: twelve stage cards with their lock, jackpot and pattern parts, the strip's arrows, the
free bonus widget and the round buttons that open the other screens."""
import backgrounds
import glyphs
import skins
from balls import ball
from objects import chip, coin, gift
from palette import COLUMN, GOLD, GOLD_DARK, GOLD_DEEP, GOLD_LIGHT, GREEN, PURPLE, RED, darker
from puzzle import STAGE_EMBLEM
from round_events import golden_egg
from shapes import candy_button, glow, gold_pill, icon_path, round_button, soft_shadow_rect, sparkle, well
from sky import HEIGHT, WIDTH
from svg import Svg

STAGE_CARD_SIZE = (300, 400)
STAGE_OUTLINE = (0, 0, 300, 392, 20)
STAGE_WINDOW = (14, 20, 272, 250, 14)
STAGE_BADGE = (44, 48, 26)  # stage number circle
STAGE_PART = (18, 290, 264, 84)  # where the jackpot part or the pattern goes
LOCK_LEVEL = (90, 232, 120, 50)
FREE_BONUS_SIZE = (270, 100)
FREE_BONUS_TEXT = (100, 26, 156, 48)
COLLECT_SIZE = (200, 70)
LOBBY_BUTTON = 110


def stage_card(stage):
    """A stage's own scene in a gold frame, its number badge and an empty band for its parts."""
    w, h = STAGE_CARD_SIZE
    svg = Svg(w, h)
    ox, oy, ow, oh, orad = STAGE_OUTLINE
    wx, wy, ww, wh, wr = STAGE_WINDOW
    soft_shadow_rect(svg, 6, 14, w - 12, oh - 10, orad, spread=4, opacity=0.35)
    # the scene overflows sideways beyond the card, where the picture ends anyway
    scene = Svg(WIDTH, HEIGHT)
    backgrounds.STAGES[stage - 1](scene)
    scale = wh / HEIGHT
    svg.embed(scene, w / 2 - WIDTH * scale / 2, wy, scale)
    svg.embed(skins.skin(STAGE_EMBLEM[stage]), w / 2 - 60, wy + wh / 2 - 62, 120 / skins.SKIN_SIZE)
    ring = (glyphs.rounded_rect_path(ox, oy, ow, oh, orad) + glyphs.rounded_rect_path(wx, wy, ww, wh, wr))
    svg.path(ring, fill=svg.linear([(0, GOLD_LIGHT), (0.3, GOLD), (1, GOLD_DARK)]), fill_rule="evenodd")
    svg.path(glyphs.rounded_rect_path(wx, wy, ww, wh, wr), fill="none", stroke=darker(GOLD_DARK, 0.2),
             stroke_width=2)
    svg.path(glyphs.rounded_rect_path(wx + 2, wy + 2, ww - 4, wh * 0.4, wr - 2, bottom=False), fill="#ffffff",
             fill_opacity=0.12)
    px, py, pw, ph = STAGE_PART
    svg.rect(px - 4, py - 6, pw + 8, ph + 12, rx=16, fill=svg.linear([(0, "#46209e"), (1, "#220f5c")]))
    bx, by, br = STAGE_BADGE
    svg.circle(bx, by + 2, br, fill="#000000", fill_opacity=0.3)
    svg.circle(bx, by, br, fill=svg.linear([(0, GOLD_LIGHT), (1, GOLD_DARK)]))
    svg.circle(bx, by, br - 4, fill=svg.radial([(0, "#ff6fd0"), (1, "#8e1f9e")]))
    return svg


def stage_locked():
    """Over a locked stage card: a dark veil, a padlock and a plate for the unlock level ("Lv. 9")."""
    w, h = STAGE_CARD_SIZE
    svg = Svg(w, h)
    ox, oy, ow, oh, orad = STAGE_OUTLINE
    svg.path(glyphs.rounded_rect_path(ox, oy, ow, oh, orad), fill="#0e0428", fill_opacity=0.62)
    lock = glyphs.padlock(150, 150, 46)
    svg.path(lock, fill="#000000", fill_opacity=0.35, transform="translate(0 5)")
    svg.path(lock, fill=svg.linear([(0, "#e8e4f4"), (0.5, "#b8b0cc"), (1, "#6e6488")]), stroke="#4a4060",
             stroke_width=3, stroke_linejoin="round")
    svg.path(glyphs.keyhole(150, 164, 18), fill="#3a3050")
    x, y, lw, lh = LOCK_LEVEL
    gold_pill(svg, x, y, lw, lh)
    return svg


def stage_jackpot():
    """A jackpot stage's part: chips on the left and a well for the running jackpot."""
    _, _, w, h = STAGE_PART
    svg = Svg(w, h)
    glow(svg, 40, h / 2, 44, "#ffd86b", opacity=0.6)
    svg.rect(4, 10, w - 8, h - 20, rx=(h - 20) / 2, fill=svg.linear([(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DEEP)]))
    svg.rect(8, 14, w - 16, h - 28, rx=(h - 28) / 2, fill=svg.linear([(0, "#7a1f6e"), (1, "#3a0a36")]))
    well(svg, 76, 20, w - 92, h - 40, (h - 40) / 2, opacity=0.35)
    chip(svg, 30, h / 2 + 6, 20)
    chip(svg, 46, h / 2 - 4, 22)
    sparkle(svg, 66, 14, 8)
    return svg


def stage_pattern():
    """A plain stage's part: the five column balls in a row."""
    _, _, w, h = STAGE_PART
    svg = Svg(w, h)
    for i, key in enumerate("bingo"):
        x = 38 + i * 47
        svg.ellipse(x, h / 2 + 24, 18, 4, fill="#000000", fill_opacity=0.3)
        ball(svg, x, h / 2 - 2 + (4 if i % 2 else -4), 22, COLUMN[key], with_disc=False)
    return svg


def strip_arrow(direction):
    """Big arrows beside the stage strip."""
    svg = Svg(80, 110)
    chevron = glyphs.chevron(40 + (-4 if direction == "left" else 4), 55, 34, direction)
    svg.path(chevron, fill="#000000", fill_opacity=0.3, transform="translate(0 4)")
    svg.path(chevron, fill=svg.linear([(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DEEP)]), stroke="#ffffff",
             stroke_width=4, stroke_linejoin="round")
    return svg


def free_bonus():
    """The free chip bonus: a gift and a well for the countdown ("03:59:59") or the status."""
    w, h = FREE_BONUS_SIZE
    svg = Svg(w, h)
    gold_pill(svg, 20, 14, w - 24, h - 24, rim=5, shadow=4)
    x, y, tw, th = FREE_BONUS_TEXT
    well(svg, x, y, tw, th, th / 2, opacity=0.35)
    glow(svg, 48, 48, 48, "#ffd86b", opacity=0.5)
    svg.embed(gift(), 4, 2, 0.9)
    return svg


def collect_button():
    return candy_button(*COLLECT_SIZE, GREEN, inset=4)


# round lobby buttons: icon drawings on a candy disc
def _cart(svg, c):
    """A shopping cart carrying a coin."""
    basket = glyphs.rounded_polygon_path([(c - 22, c - 14), (c + 28, c - 14), (c + 20, c + 12), (c - 14, c + 12)], 0.12)
    svg.path(f"M{c - 34} {c - 24}L{c - 24} {c - 24}L{c - 14} {c + 14}L{c + 20} {c + 14}", fill="none", stroke="#000000",
             stroke_opacity=0.25, stroke_width=6, stroke_linecap="round", stroke_linejoin="round",
             transform="translate(0 3)")
    svg.path(f"M{c - 34} {c - 24}L{c - 24} {c - 24}L{c - 14} {c + 14}L{c + 20} {c + 14}", fill="none", stroke="#ffffff",
             stroke_width=6, stroke_linecap="round", stroke_linejoin="round")
    icon_path(svg, basket)
    for dx in (-10, 16):
        svg.circle(c + dx, c + 24, 6, fill="#ffffff", stroke=darker("#ff9f1c", 0.3), stroke_width=2)
    coin(svg, c + 4, c - 20, 12)


def _skins_icon(svg, c):
    for sid, dx, dy, size in ((102, -16, -10, 40), (101, 16, -10, 40), (100, 0, 14, 44)):
        svg.embed(skins.skin(sid), c + dx - size / 2, c + dy - size / 2, size / skins.SKIN_SIZE)


def _clipboard(svg, c):
    icon_path(svg, glyphs.rounded_rect_path(c - 24, c - 28, 48, 58, 8))
    svg.rect(c - 12, c - 34, 24, 12, rx=4, fill=GOLD, stroke=GOLD_DARK, stroke_width=1.5)
    for i in range(3):
        y = c - 12 + i * 15
        svg.path(glyphs.tick(c - 12, y, 6), fill=GREEN)
        svg.rect(c - 2, y - 3, 18, 6, rx=3, fill="#9a88c0")


def _podium(svg, c):
    for dx, top, color in ((-20, 2, "#c0c8d8"), (0, -10, GOLD), (20, 10, "#e0955a")):
        svg.rect(c + dx - 10, c + top, 20, 28 - top, rx=3, fill="#000000", fill_opacity=0.25,
                 transform="translate(0 2)")
        svg.rect(c + dx - 10, c + top, 20, 28 - top, rx=3, fill="#ffffff")
        svg.circle(c + dx, c + top - 9, 7, fill=color, stroke="#ffffff", stroke_width=2)
    icon_path(svg, glyphs.crown(c, c - 30, 12), color=GOLD)


def _profile(svg, c):
    icon_path(svg, glyphs.circle_path(c, c - 10, 14))
    icon_path(svg, f"M{c - 24} {c + 26}Q{c - 24} {c + 4} {c} {c + 4}Q{c + 24} {c + 4} {c + 24} {c + 26}Z")


def _convert(svg, c):
    coin(svg, c - 13, c - 10, 13)
    chip(svg, c + 13, c + 10, 13)
    icon_path(svg, glyphs.arrow(c + 14, c - 16, 9, "right"), drop=2)
    icon_path(svg, glyphs.arrow(c - 14, c + 17, 9, "left"), drop=2)


def _earn(svg, c):
    icon_path(svg, glyphs.rounded_rect_path(c - 26, c - 20, 52, 38, 8))
    svg.path(glyphs.rounded_polygon_path([(c - 7, c - 11), (c + 11, c - 1), (c - 7, c + 9)], 0.15), fill=RED)
    chip(svg, c + 20, c + 20, 12)


LOBBY_BUTTONS = {
    "shop": ("#ff9f1c", _cart),
    "skins": ("#e85aae", _skins_icon),
    "goals": ("#2fb84f", _clipboard),
    "rankings": ("#2a7fe8", _podium),
    "free_bonus": ("#d62fae", lambda svg, c: svg.embed(gift(), c - 34, c - 36, 0.68)),
    "egg": (PURPLE, lambda svg, c: golden_egg(svg, c, c - 2, 22)),
    "profile": ("#14b8a6", _profile),
    "settings": (PURPLE, lambda svg, c: icon_path(svg, glyphs.gear(c, c, 24))),
    "convert": ("#22a8f0", _convert),
    "earn": (RED, _earn),
}


def lobby_button(name):
    """A round lobby button; its label goes under it (centre x 55, from y 112 down)."""
    s = LOBBY_BUTTON
    svg = Svg(s, s)
    color, draw = LOBBY_BUTTONS[name]
    round_button(svg, s / 2, s / 2 - 3, s / 2 - 5, color)
    draw(svg, s / 2)
    return svg


def build(write):
    for stage in range(1, 13):
        write(f"UI/Lobby/stage_{stage}", stage_card(stage))
    write("UI/Lobby/stage_locked", stage_locked())
    write("UI/Lobby/stage_jackpot", stage_jackpot())
    write("UI/Lobby/stage_pattern", stage_pattern())
    write("UI/Lobby/arrow_left", strip_arrow("left"))
    write("UI/Lobby/arrow_right", strip_arrow("right"))
    write("UI/Lobby/free_bonus", free_bonus())
    write("UI/Lobby/collect", collect_button())
    for name in LOBBY_BUTTONS:
        write(f"UI/Lobby/button_{name}", lobby_button(name))
