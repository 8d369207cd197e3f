"""Shops: key packs, coin piles and chip stacks in six growing sizes, the remove-ads badge, the shop
panel with its item frame and buy button, the skin shop's item frame and state badges, and the
converter's arrow."""
import random

import glyphs
from objects import chip, coin, key
from palette import GOLD, GOLD_DARK, GOLD_DEEP, GOLD_LIGHT, GREEN, RED, darker, lighter
from shapes import candy_button, dialog_card, glow, icon_path, purple_card, soft_shadow_ellipse, sparkle, well
from svg import Svg

PACK_SIZE = (180, 150)
SHOP_PANEL_SIZE = (1100, 640)
SHOP_PANEL_CARD = (10, 6, 1080, 620)
SHOP_HEADER = 84
SHOP_GRID = [(46 + 340 * (i % 3), 118 + 250 * (i // 3)) for i in range(6)]  # item frames' top left
ITEM_SIZE = (320, 236)
ITEM_PICTURE = (160, 82)  # centre of the pack picture
ITEM_AMOUNT = (30, 142, 260, 36)
ITEM_BUTTON = (160, 206)  # centre of the buy button
BUY_SIZE = (200, 60)
SKIN_ITEM_SIZE = (220, 290)
SKIN_SLOT = (110, 104, 66)
SKIN_PRICE = (30, 186, 160, 36)
SKIN_BUTTON = (110, 252)
BADGE_SIZE = 64


def _pile(svg, draw, positions, r):
    for x, y in positions:
        draw(svg, x, y, r)


def coin_pack(size):
    """size 1 to 6: one coin, a stack, two stacks, a heap, a sack, a chest of coins."""
    w, h = PACK_SIZE
    svg = Svg(w, h)
    glow(svg, 90, 75, 80 + size * 4, "#ffd86b", opacity=0.3 + size * 0.05)
    soft_shadow_ellipse(svg, 90, 132, 30 + size * 10, 8, opacity=0.35)
    if size >= 5:
        sack = "M40 130Q26 80 62 60L56 44Q90 34 124 44L118 60Q154 80 140 130Z"
        color = "#c8874a" if size == 5 else "#7b3fe4"
        svg.path(sack, fill=svg.linear([(0, lighter(color, 0.2)), (1, darker(color, 0.3))]), stroke=darker(color, 0.4),
                 stroke_width=3)
        svg.rect(58, 52, 64, 10, rx=5, fill=GOLD, stroke=GOLD_DARK, stroke_width=1.5)
        coin(svg, 90, 96, 26)
        _pile(svg, coin, [(56, 40), (90, 30), (124, 40)] if size == 6 else [(78, 38), (104, 40)], 16)
    else:
        stacks = {1: [(90, 1)], 2: [(90, 4)], 3: [(70, 4), (110, 6)], 4: [(56, 4), (90, 7), (124, 5)]}[size]
        for x, count in stacks:
            for i in range(count):
                coin(svg, x, 110 - i * 9, 24 if size > 1 else 34)
    for sx, sy, s in [(150, 30, 8 + size), (30, 50, 6 + size // 2)][: 1 + (size > 3)]:
        sparkle(svg, sx, sy, s)
    return svg


def _chip_edge(svg, cx, cy, r, color):
    """A chip low in a stack, of which only the lower rim shows: the face is left out."""
    svg.circle(cx, cy + r * 0.12, r, fill=darker(color, 0.45))
    svg.circle(cx, cy, r, fill=color)
    for dx in (-0.62, 0, 0.62):
        svg.rect(cx + dx * r - r * 0.11, cy + r * 0.72, r * 0.22, r * 0.26, rx=r * 0.05, fill="#ffffff")


def chip_pack(size):
    """size 1 to 6: stacks of chips, ever taller and more."""
    w, h = PACK_SIZE
    svg = Svg(w, h)
    glow(svg, 90, 75, 80 + size * 4, "#b98cff", opacity=0.3 + size * 0.05)
    soft_shadow_ellipse(svg, 90, 132, 30 + size * 10, 8, opacity=0.35)
    layout = {1: [(90, 2)], 2: [(90, 5)], 3: [(70, 4), (110, 6)], 4: [(56, 5), (90, 8), (124, 6)],
              5: [(44, 6), (76, 9), (108, 7), (138, 5)], 6: [(36, 7), (64, 10), (96, 11), (126, 9), (150, 6)]}[size]
    r = 26 if size <= 2 else 22 - max(0, size - 4) * 2
    colors = ["#8a3ff0", "#e8343f", "#2a7fe8", "#2fb84f"]
    for k, (x, count) in enumerate(layout):
        for i in range(count):
            color = colors[(k + i) % len(colors)] if size > 2 else colors[0]
            if i == count - 1:
                chip(svg, x, 112 - i * 8, r, color)
            else:
                _chip_edge(svg, x, 112 - i * 8, r, color)
    if size >= 5:
        sparkle(svg, 156, 24, 12)
    return svg


def key_pack(size):
    """size 1 to 6: one key, two, three on a ring, a bunch, a box of keys, a chest of keys."""
    w, h = PACK_SIZE
    svg = Svg(w, h)
    glow(svg, 90, 75, 80 + size * 4, "#ffd86b", opacity=0.3 + size * 0.05)
    soft_shadow_ellipse(svg, 90, 132, 30 + size * 10, 8, opacity=0.35)
    rng = random.Random(size)
    if size <= 4:
        count = {1: 1, 2: 2, 3: 3, 4: 5}[size]
        scale = 1.3 if size == 1 else 1.1
        rx, ry = 74, 108  # the ring the keys hang on; a key's bow sits 10 px x scale down-left of its centre
        for i in range(count):
            angle = (i - (count - 1) / 2) * (22 if count > 3 else 30)
            svg.group(f"rotate({angle:.0f} {rx} {ry})")
            key(svg, rx + 9.9 * scale, ry - 9.9 * scale, scale)
            svg.end_group()
        if size >= 3:
            svg.circle(rx, ry, 14, fill="none", stroke=GOLD_DARK, stroke_width=6)
            svg.circle(rx, ry, 14, fill="none", stroke=GOLD_LIGHT, stroke_width=3)
    else:
        box = glyphs.rounded_rect_path(30, 70, 120, 62, 10)
        color = "#c8743a" if size == 5 else "#7b3fe4"
        svg.path(box, fill=svg.linear([(0, lighter(color, 0.1)), (1, darker(color, 0.35))]), stroke=GOLD, stroke_width=3)
        for i in range(6 if size == 5 else 9):
            x, y = 44 + rng.uniform(0, 92), 40 + rng.uniform(0, 30)
            svg.group(f"rotate({rng.randint(-60, 60)} {x:.0f} {y:.0f})")
            key(svg, x, y, 0.75)
            svg.end_group()
        svg.rect(26, 66, 128, 16, rx=6, fill=svg.linear([(0, GOLD_LIGHT), (1, GOLD_DEEP)]))
        svg.rect(78, 86, 24, 26, rx=6, fill=GOLD, stroke=GOLD_DARK, stroke_width=2)
    if size >= 4:
        sparkle(svg, 154, 26, 12)
    return svg


def remove_ads():
    """The remove-ads badge: an ad screen crossed out by a red no sign."""
    s = 140
    svg = Svg(s, s)
    glow(svg, 70, 70, 70, "#ffd86b", opacity=0.4)
    screen = glyphs.rounded_rect_path(26, 36, 88, 64, 10)
    svg.path(screen, fill="#000000", fill_opacity=0.3, transform="translate(0 4)")
    svg.path(screen, fill=svg.linear([(0, "#ffffff"), (1, "#d8cdf0")]), stroke="#2b1745", stroke_width=3)
    svg.path(glyphs.rounded_polygon_path([(60, 54), (82, 68), (60, 82)], 0.15), fill="#2a7fe8")
    svg.rect(60, 100, 20, 12, fill="#2b1745")
    svg.rect(46, 110, 48, 8, rx=4, fill="#2b1745")
    ring = glyphs.circle_path(70, 70, 56) + glyphs.circle_path_ccw(70, 70, 45)
    svg.path(ring, fill=RED, stroke="#ffffff", stroke_width=3)
    svg.rect(-56, -6, 112, 12, rx=4, fill=RED, stroke="#ffffff", stroke_width=3,
             transform="translate(70 70) rotate(-45)")
    svg.rect(-45, -4, 90, 8, fill=RED, transform="translate(70 70) rotate(-45)")
    return svg


def shop_panel():
    """The shops' card: title band, six item frames in two rows of three, and the foot strip for
    the remove-ads and convert buttons."""
    w, h = SHOP_PANEL_SIZE
    svg = Svg(w, h)
    x, y, cw, ch = SHOP_PANEL_CARD
    dialog_card(svg, x, y, cw, ch, 40, SHOP_HEADER)
    return svg


def item_frame():
    """One pack of a shop: its picture at the top, the amount below, the buy button at the foot."""
    w, h = ITEM_SIZE
    svg = Svg(w, h)
    purple_card(svg, w, h, 26)
    svg.ellipse(w / 2, 82, 120, 64, fill=svg.radial([(0, "#ffffff", 0.25), (1, "#ffffff", 0)]))
    x, y, aw, ah = ITEM_AMOUNT
    well(svg, x, y, aw, ah, ah / 2, opacity=0.35)
    return svg


def buy_button():
    return candy_button(*BUY_SIZE, GREEN)


def skin_item():
    """One skin of the skin shop: the mark in a round slot, the price well, a button at the foot."""
    w, h = SKIN_ITEM_SIZE
    svg = Svg(w, h)
    purple_card(svg, w, h, 26)
    cx, cy, r = SKIN_SLOT
    svg.circle(cx, cy, r, fill=svg.linear([(0, "#ffffff"), (1, "#e6dcf7")]), stroke=GOLD, stroke_width=4)
    svg.circle(cx, cy, r - 10, fill="none", stroke="#c8b8e8", stroke_width=2, stroke_dasharray="6 5")
    x, y, pw, ph = SKIN_PRICE
    well(svg, x, y, pw, ph, ph / 2, opacity=0.35)
    coin(svg, x + 18, y + ph / 2 - 1, 14)
    return svg


def use_button():
    """The skin shop's "use" button for an owned skin (blue)."""
    return candy_button(*BUY_SIZE, "#2a7fe8")


def _state_pill(top, bottom):
    """A white-rimmed pill the size of a buy button, for states that are not buttons."""
    w, h = BUY_SIZE
    svg = Svg(w, h)
    svg.rect(3, 6, w - 6, h - 12, rx=(h - 12) / 2, fill="#000000", fill_opacity=0.3, transform="translate(0 3)")
    svg.rect(3, 6, w - 6, h - 12, rx=(h - 12) / 2, fill=svg.linear([(0, top), (1, bottom)]), stroke="#ffffff",
             stroke_width=3)
    return svg, h


def selected_badge():
    """The skin in use: a green ribbon with a tick, put where the button goes."""
    svg, h = _state_pill("#c8ff7a", "#1f9a3a")
    icon_path(svg, glyphs.tick(34, h / 2, 14), drop=2)
    return svg


def find_badge():
    """A skin found in rounds only: a magnifying glass, where the button goes."""
    svg, _ = _state_pill("#ffb0e0", "#8e1f9e")
    svg.circle(30, 27, 11, fill="#ffffff", fill_opacity=0.3, stroke="#ffffff", stroke_width=4)
    svg.rect(36, 34, 14, 6, rx=3, fill="#ffffff", transform="rotate(45 38 36)")
    return svg


def convert_arrow():
    """Between what is given and what is received on the converter."""
    svg = Svg(100, 70)
    d = glyphs.arrow(50, 35, 40, "right")
    svg.path(d, fill="#000000", fill_opacity=0.3, transform="translate(0 4)")
    svg.path(d, fill=svg.linear([(0, GOLD_LIGHT), (1, GOLD_DEEP)]), stroke="#ffffff", stroke_width=3,
             stroke_linejoin="round")
    return svg


def build(write):
    for size in range(1, 7):
        write(f"UI/Shop/coins_{size}", coin_pack(size))
        write(f"UI/Shop/chips_{size}", chip_pack(size))
        write(f"UI/Shop/keys_{size}", key_pack(size))
    write("UI/Shop/remove_ads", remove_ads())
    write("UI/Shop/panel", shop_panel())
    write("UI/Shop/item", item_frame())
    write("UI/Shop/buy", buy_button())
    write("UI/SkinShop/item", skin_item())
    write("UI/SkinShop/use", use_button())
    write("UI/SkinShop/selected", selected_badge())
    write("UI/SkinShop/find", find_badge())
    write("UI/Convert/arrow", convert_arrow())
