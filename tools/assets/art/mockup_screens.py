"""Sample layouts of the screens, drawn by tools/assets/mockup.py to check that the pictures fit."""
import random

from round_card import CELL, GRID_ORIGIN, header_slot_centres

INK = (43, 23, 69)
LETTER_INK = [(122, 16, 24), (128, 84, 0), (16, 94, 38), (14, 64, 128), (110, 16, 88)]


def card(c, x, y, scale, seed, daubs, skin, bingo_line=None, locked=False):
    """One card with numbers, a few daubs and optionally a completed row."""
    rng = random.Random(seed)
    c.picture("UI/Game/card_frame", x, y, scale)
    for i, (hx, hy) in enumerate(header_slot_centres()):
        c.text("BINGO"[i], x + hx * scale, y + (hy + 2) * scale, round(36 * scale), LETTER_INK[i])
    gx, gy = GRID_ORIGIN
    for col in range(5):
        numbers = rng.sample(range(col * 15 + 1, col * 15 + 16), 5)
        for row in range(5):
            cx, cy = x + (gx + col * CELL) * scale, y + (gy + row * CELL) * scale
            free = col == 2 and row == 2
            c.picture("UI/Game/cell_free" if free else "UI/Game/cell", cx, cy, scale)
            mid = (cx + CELL / 2 * scale, cy + CELL / 2 * scale)
            in_line = bingo_line is not None and row == bingo_line
            daubed = free or in_line or (col, row) in daubs
            if in_line:
                c.picture("UI/Game/cell_bingo", *mid, scale, centre=True)
            elif daubed:
                c.picture(f"Dynamic/Skin/skin_{skin}", *mid, scale, centre=True)
            if not daubed or col == 2 or row == 2:
                c.text(str(numbers[row]), mid[0], mid[1] - 2 * scale, round(40 * scale), INK)
    if locked:
        c.picture("UI/Game/card_lock", x, y, scale)
        c.text("Bingo limit", x + 270 * scale, y + 487 * scale, round(34 * scale))


def cards(c):
    c.picture("Dynamic/backgroundNew/bg_1", 0, 0)
    card(c, 20, 60, 0.86, 1, {(0, 0), (1, 3), (4, 1), (3, 4)}, 100, bingo_line=None)
    card(c, 500, 60, 0.86, 2, {(0, 0), (4, 4), (1, 1)}, 102, bingo_line=1)
    card(c, 980, 200, 0.6, 3, {(0, 1)}, 206, locked=True)


SCREENS = {"cards": cards}


def round_screen(c, remedy=False):
    """Two cards of a page with the boards around them, as the catalogue suggests."""
    from round_boards import (NUMBER_COL, NUMBER_HEADER, NUMBER_ROW, POWERUP_NOTE, POWERUP_SOCKET, REMEDY_TEXT,
                              STATUS_DOTS_Y, STATUS_WINDOW, TRAY_HATCH, TRAY_SLOTS)
    c.picture("Dynamic/backgroundNew/bg_3", 0, 0)
    c.picture("UI/Game/button_options", 10, 6)
    c.picture("UI/Game/button_end", 98, 6)
    c.picture("UI/Game/egg_icon", 192, 0)
    tray_x, tray_y = 398, 4
    c.picture("UI/Game/ball_tray", tray_x, tray_y)
    called = [7, 22, 41, 55, 68, 12, 33]
    keys = "bingo"

    def ball_at(number, cx, cy, scale):
        key = keys[(number - 1) // 15]
        c.picture(f"Dynamic/Ball/ball_{key}", cx - 60 * scale, cy - 57 * scale, scale)
        c.text(str(number), cx, cy - 1, round(34 * scale), INK)

    hx, hy, _ = TRAY_HATCH
    ball_at(called[-1], tray_x + hx, tray_y + hy, 0.9)
    for slot, number in enumerate(reversed(called[:-1])):
        sx, sy = TRAY_SLOTS[slot]
        ball_at(number, tray_x + sx, tray_y + sy, 0.7)
    c.picture("UI/Game/balls_left", 1160, 48)
    c.text("22", 1160 + 110, 48 + 34, 30)
    if not remedy:
        px, py = 10, 100
        c.picture("UI/Game/status_panel", px, py)
        wx, wy = px + STATUS_WINDOW[0], py + STATUS_WINDOW[1]
        c.picture("UI/Game/number_board", wx, wy)
        for i, letter in enumerate("BINGO"):
            c.text(letter, wx + NUMBER_COL * i + NUMBER_COL / 2, wy + NUMBER_HEADER / 2, 24, (255, 255, 255),
                   outline=((60, 20, 80), 2))
        lit_colors = [(255, 90, 100), (255, 210, 60), (90, 220, 110), (90, 170, 255), (240, 100, 210)]
        for col in range(5):
            for row in range(15):
                n = col * 15 + row + 1
                color = lit_colors[col] if n in called else (255, 255, 255)
                c.text(str(n), wx + NUMBER_COL * col + NUMBER_COL / 2, wy + NUMBER_HEADER + NUMBER_ROW * row + 13,
                       18, color, face="Body")
        c.picture("UI/Game/dot_on", px + 139 - 24, py + STATUS_DOTS_Y - 14)
        c.picture("UI/Game/dot_off", px + 139 - 4 + 4, py + STATUS_DOTS_Y - 14)
        c.picture("UI/Game/arrow_left", px + 38 - 32, py + STATUS_DOTS_Y - 32, 0.8)
        c.picture("UI/Game/arrow_right", px + 240 - 20, py + STATUS_DOTS_Y - 32, 0.8)
        c.picture("UI/Game/status_tab", px + 272, py + 190)
        c.picture("UI/Game/powerup_board", 4, 604)
        sx, sy, _ = POWERUP_SOCKET
        c.picture("Dynamic/Object/doubleXp", 4 + sx - 45, 604 + sy - 45, 0.9)
        c.picture("UI/Game/powerup_bar_fill", 4 + 136, 604 + 92, w=148 * 2 / 3, h=26)
        nx, ny, nw, nh = POWERUP_NOTE
        c.text("Powerup", 4 + nx + nw / 2, 604 + ny + nh / 2, 24)
    else:
        c.picture("UI/Game/rocket_button", 40, 300)
        c.text("Rocket", 40 + 104 + 56, 300 + 51, 26)
        c.picture("UI/Game/remedy_panel", 4, 616)
        x, y, w, h = REMEDY_TEXT
        c.text("00:45", 4 + x + w / 2, 616 + y + h / 2, 44)
    card(c, 338, 182, 0.85, 11, {(0, 1), (3, 0), (4, 4)}, 204)
    card(c, 801, 182, 0.85, 12, {(1, 0), (2, 4), (0, 3)}, 201, bingo_line=3)
    c.picture("UI/Game/page_switch", 1262, 300)
    c.text("1/3", 1262 + 36, 300 + 110, 22)
    if remedy:
        c.veil(0, 0, 1334, 750)
        c.picture("UI/Game/offer_rocket", 347, 150)
        c.text("Rocket", 347 + 320, 150 + 6 + 6 + 42, 44)
        c.text("A bingo on each card of this page!", 347 + 320, 150 + 285, 24, face="Body")
        c.picture("UI/Common/button_primary", 347 + 320 - 130, 150 + 370 - 43)
        c.text("$0.99", 347 + 320, 150 + 366, 36)
        c.picture("UI/Welcome/button_close", 347 + 598 - 35, 150 + 40 - 35)


def round_events(c):
    c.picture("Dynamic/backgroundNew/bg_9", 0, 0)
    card(c, 20, 100, 0.85, 5, {(0, 0), (1, 1), (3, 3), (4, 4)}, 123, bingo_line=2)
    c.picture("UI/Game/bingo_3", 20 + 270 * 0.85 - 280, 100 + 320 * 0.85 - 150)
    c.text("TRIPLE BINGO!", 20 + 270 * 0.85, 100 + 320 * 0.85 + 25, 40, outline=((60, 10, 30), 3))
    for i, (mark, word) in enumerate([("3", "3"), ("2", "2"), ("1", "1"), ("go", "GO!")]):
        x, y = 520 + (i % 2) * 260, 40 + (i // 2) * 260
        c.picture(f"UI/Game/countdown_{mark}", x, y)
        c.text(word, x + 120, y + 118, 110 if len(word) == 1 else 80, outline=((40, 10, 60), 5))
    for i in (1, 2, 4):
        c.picture(f"UI/Game/bingo_{i}", 1040 - 10, 20 + (i - 1) * 180 - (60 if i == 4 else 0), 0.55)
    c.picture("UI/Game/offer_extra_ball", 1040 - 30, 560, 0.5)
    c.picture("UI/Game/rocket_flight", 520, 560, 0.8)


SCREENS["round"] = round_screen
SCREENS["round_remedy"] = lambda c: round_screen(c, remedy=True)
SCREENS["round_events"] = round_events


def summary_screen(c):
    from summary import AWARD_ROWS, AWARD_TEXT_X, PUZZLE_AREA
    from puzzle import FRAME_WINDOW, GRIDS, PICTURE_SIZE
    c.picture("UI/Lobby/background", 0, 0)
    px, py = 187, 110
    c.picture("UI/Summary/panel", px, py)
    c.text("Round over", px + 480, py + 52, 44, outline=((80, 10, 60), 3))
    for top, amount in zip(AWARD_ROWS, ("63", "1,230", "18", "3")):
        c.text(amount, px + (AWARD_TEXT_X[0] + AWARD_TEXT_X[1]) / 2, py + top + 32, 34)
    ax, ay, aw, ah = PUZZLE_AREA
    fx, fy = px + ax + 20, py + ay + 10
    scale = 0.78
    c.picture("UI/Puzzle/frame", fx, fy, scale)
    wx, wy = fx + FRAME_WINDOW[0] * scale, fy + FRAME_WINDOW[1] * scale
    c.picture("Dynamic/Puzzle/puzzleBg_3", wx, wy, scale)
    cols, rows = GRIDS[24]
    cw, ch = PICTURE_SIZE[0] / cols, PICTURE_SIZE[1] / rows
    collected = {1, 2, 5, 9, 10, 11, 14, 20}
    for k in range(1, 25):
        if k not in collected:
            col, row = (k - 1) % cols, (k - 1) // cols
            c.picture("UI/Puzzle/cover_24", wx + col * cw * scale, wy + row * ch * scale, scale)
    c.picture("UI/Puzzle/cuts_24", wx, wy, scale)
    bar_y = fy + 392 * scale + 6
    c.picture("UI/Common/bar_bg", fx, bar_y, w=300, h=32)
    c.picture("UI/Common/bar_fill_gold", fx, bar_y, w=300 * 8 / 24, h=32)
    c.text("8/24", fx + 150, bar_y + 16, 20, face="Body")
    c.picture("UI/Summary/box_button", px + 75, py + 413)
    c.picture("UI/Common/button_secondary", px + 290, py + 451)
    c.text("Lobby", px + 420, py + 490, 34)
    c.picture("UI/Common/button_primary", px + 590, py + 451)
    c.text("Continue", px + 720, py + 490, 34)


def award_screen(c):
    from awards import EMBLEM_CENTRE, MESSAGE_TEXT, PLATES_TWO, TITLE_TEXT
    c.picture("Dynamic/backgroundNew/bg_5", 0, 0)
    c.veil(0, 0, 1334, 750)
    x, y = 317, 120
    c.picture("UI/Award/sunburst", x + EMBLEM_CENTRE[0] - 320, y + EMBLEM_CENTRE[1] - 320)
    c.picture("UI/Award/level_up", x, y)
    c.text("12", x + EMBLEM_CENTRE[0], y + EMBLEM_CENTRE[1] + 6, 44)
    tx, ty, tw, th = TITLE_TEXT
    c.text("Level up!", x + tx + tw / 2, y + ty + th / 2 - 4, 40, outline=((80, 10, 60), 3))
    mx, my, mw, mh = MESSAGE_TEXT
    c.text("You reached level 12", x + mx + mw / 2, y + my + mh / 2, 26, face="Body")
    for (bx, by, bw, bh), amount in zip(PLATES_TWO, ("5,000", "20")):
        c.text(amount, x + bx + bh + (bw - bh) / 2, y + by + bh / 2, 30)
    c.picture("UI/Common/button_primary", x + 350 - 130, y + 468 - 43)
    c.text("Collect", x + 350, y + 464, 34)


SCREENS["summary"] = summary_screen
SCREENS["award"] = award_screen


def top_bar(c, back=False):
    from topbar import COUNTER_ICON, COUNTER_TEXT
    c.picture("UI/TopBar/bar", 0, 0)
    c.picture("UI/TopBar/head_frame", 8, 6)
    c.picture("Dynamic/Head/tx_4", 18, 16, w=60, h=60)
    c.text("Player 1", 170, 28, 22, face="Body")
    c.picture("UI/TopBar/level_star", 92, 36)
    c.text("12", 122, 68, 20)
    c.picture("UI/TopBar/level_bar_bg", 150, 54)
    c.picture("UI/TopBar/level_bar_fill", 150, 54, w=110, h=22)
    for i, (icon, amount) in enumerate((("icon_coin", "125,300"), ("icon_chips", "86"), ("icon_keys", "12"))):
        x = 360 + i * 250
        c.picture("UI/TopBar/counter", x, 16)
        c.picture(f"Dynamic/Icon/{icon}", x + COUNTER_ICON[0] - 26, 16 + COUNTER_ICON[1] - 26, 0.8)
        tx, ty, tw, th = COUNTER_TEXT
        c.text(amount, x + tx + tw / 2, 16 + ty + th / 2, 26)
        c.picture("UI/TopBar/add", x + 196, 22)
    c.picture("UI/TopBar/back" if back else "UI/TopBar/settings", 1252, 10)


def lobby_screen(c):
    from lobby import LOCK_LEVEL, STAGE_BADGE, STAGE_PART
    c.picture("UI/Lobby/background", 0, 0)
    top_bar(c)
    y = 170
    for i, (stage, locked) in enumerate(((2, False), (3, False), (4, True))):
        x = 297 + i * 260
        scale = 1.0 if i == 1 else 0.82
        yy = y if i == 1 else y + 36
        xx = x - 20 if i == 1 else x + (15 if i == 2 else 30)
        c.picture(f"UI/Lobby/stage_{stage}", xx, yy, scale)
        bx, by, _ = STAGE_BADGE
        c.text(str(stage), xx + bx * scale, yy + by * scale, round(26 * scale))
        px, py, pw, ph = STAGE_PART
        if stage == 3:
            c.picture("UI/Lobby/stage_jackpot", xx + px * scale, yy + py * scale, scale)
            c.text("123.5K", xx + (px + 76 + (pw - 92) / 2) * scale, yy + (py + ph / 2) * scale, round(26 * scale))
        else:
            c.picture("UI/Lobby/stage_pattern", xx + px * scale, yy + py * scale, scale)
        if locked:
            c.picture("UI/Lobby/stage_locked", xx, yy, scale)
            lx, ly, lw, lh = LOCK_LEVEL
            c.text("Lv. 9", xx + (lx + lw / 2) * scale, yy + (ly + lh / 2) * scale, round(24 * scale))
    c.picture("UI/Lobby/arrow_left", 200, 330)
    c.picture("UI/Lobby/arrow_right", 1054, 330)
    for i, name in enumerate(("goals", "rankings", "skins")):
        c.picture(f"UI/Lobby/button_{name}", 30, 130 + i * 150)
        c.text(name.capitalize(), 85, 130 + i * 150 + 122, 20, outline=((40, 10, 60), 2))
    for i, name in enumerate(("shop", "egg", "earn")):
        c.picture(f"UI/Lobby/button_{name}", 1194, 130 + i * 150)
        c.text(name.capitalize(), 1249, 130 + i * 150 + 122, 20, outline=((40, 10, 60), 2))
    c.picture("UI/Lobby/free_bonus", 532, 636)
    c.text("03:59:12", 532 + 178, 636 + 50, 28)


SCREENS["lobby"] = lobby_screen


def bet_screen(c):
    from bet import ROW_TEXT, TABLE_PAY, TABLE_ROWS
    c.picture("UI/Lobby/background", 0, 0)
    top_bar(c, back=True)
    px, py = 167, 120
    c.picture("UI/Bet/panel", px, py)
    c.text("Stage 3", px + 500, py + 52, 44, outline=((80, 10, 60), 3))
    for i, (label, value, minus_on) in enumerate((("Bet per card", "20", True), ("Cards", "2", True))):
        y = py + 124 + i * 130
        c.text(label, px + 263, y + 10, 24, face="Body")
        c.picture("UI/Bet/minus" if minus_on else "UI/Bet/minus_off", px + 70, y + 36)
        c.picture("UI/Bet/value_well", px + 163, y + 34)
        c.text(value, px + 263, y + 70, 40)
        c.picture("UI/Bet/plus", px + 385, y + 36)
    for i in range(6):
        c.picture("UI/Bet/card_marker" if i < 2 else "UI/Bet/card_marker_off", px + 76 + i * 62, py + 380)
    c.picture("UI/Bet/total_row", px + 48, py + 458, 0.98)
    tx, ty, tw, th = ROW_TEXT
    c.text("40", px + 48 + (tx + tw / 2) * 0.98, py + 458 + (ty + th / 2) * 0.98, 30)
    c.picture("UI/Bet/jackpot", px + 522, py + 110)
    c.text("Jackpot", px + 522 + 215, py + 110 + 19, 22)
    c.text("2,345", px + 522 + 104 + 150, py + 110 + 65, 30)
    c.picture("UI/Bet/payout_table", px + 522, py + 226, 1.0, w=430, h=316)
    for n, top in enumerate(TABLE_ROWS, start=1):
        x, y, w, h = TABLE_PAY
        c.text(f"{20 * n:,}", px + 522 + x + 40 + (w - 40) / 2, py + 226 + top + y + h / 2, 28)
    c.picture("UI/Bet/lock", px + 522 + 380, py + 226 + TABLE_ROWS[3] + 6)
    c.picture("UI/Common/button_primary", px + 370, py + 520)
    c.text("Go!", px + 500, py + 560, 36)


def powerups_screen(c):
    from powerups import PAPER_NAME
    c.picture("UI/Lobby/background", 0, 0)
    top_bar(c, back=True)
    c.picture("UI/Powerups/stage", 287, 120)
    for i, (name, flag, label) in enumerate((("coin", None, "Coins"), ("doubleXp", "rare", "Double XP"),
                                             ("directBingo", "super", "Bingo!"))):
        x = 287 + 40 + i * 240
        c.picture(f"Dynamic/DrawPowerups/{name}", x, 130)
        nx, ny, nw, nh = PAPER_NAME
        c.text(label, x + nx + nw / 2, 130 + ny + nh / 2, 24)
        if flag:
            c.picture(f"UI/Powerups/flag_{flag}", x + 150, 118)
    c.picture("UI/Game/arrow_left", 230, 250)
    c.picture("UI/Game/arrow_right", 1040, 250)
    for i, (vip, price) in enumerate(((False, "500"), (True, "3,000"))):
        x = 160 + i * 820
        c.picture("UI/Powerups/bag_vip" if vip else "UI/Powerups/bag_normal", x, 470, 0.8)
    c.picture("UI/Common/button_primary", 537, 560)
    c.text("Play", 667, 600, 36)


SCREENS["bet"] = bet_screen
SCREENS["powerups"] = powerups_screen


def shop_screen(c):
    from shops import ITEM_AMOUNT, ITEM_BUTTON, ITEM_PICTURE, SHOP_GRID
    c.picture("UI/Lobby/background", 0, 0)
    top_bar(c)
    c.veil(0, 96, 1334, 654)
    px, py = 117, 100
    c.picture("UI/Shop/panel", px, py, 1.0, w=1100, h=640)
    c.text("Coin shop", px + 550, py + 54, 44, outline=((80, 10, 60), 3))
    for i, ((gx, gy), (amount, price)) in enumerate(zip(SHOP_GRID, (("250,000", "$99.99"), ("100,000", "$49.99"),
                                                                    ("26,000", "$19.99"), ("11,500", "$9.99"),
                                                                    ("5,000", "$4.99"), ("3,000", "$2.99")))):
        x, y = px + gx, py + gy
        c.picture("UI/Shop/item", x, y)
        c.picture(f"UI/Shop/coins_{6 - i}", x + ITEM_PICTURE[0] - 90, y + ITEM_PICTURE[1] - 75, 0.85)
        ax, ay, aw, ah = ITEM_AMOUNT
        c.text(amount, x + ax + aw / 2, y + ay + ah / 2, 28)
        c.picture("UI/Shop/buy", x + ITEM_BUTTON[0] - 100, y + ITEM_BUTTON[1] - 30)
        c.text(price, x + ITEM_BUTTON[0], y + ITEM_BUTTON[1] - 4, 28)
    c.picture("UI/Shop/remove_ads", px + 940, py - 20, 0.8)
    c.picture("UI/Welcome/button_close", px + 1100 - 60, py - 10)


def egg_screen(c):
    from egg import INFO_ROWS
    c.picture("Dynamic/backgroundNew/bg_7", 0, 0)
    c.veil(0, 0, 1334, 750)
    c.picture("UI/Award/sunburst", 667 - 320, 300 - 320)
    c.picture("UI/Egg/egg", 667 - 160, 300 - 190)
    c.picture("UI/Egg/hammer", 760, 60)
    c.picture("UI/Egg/egg_cracked", 60, 340, 0.8)
    c.picture("UI/Egg/info", 457, 500)
    for (x, y, w, h), amount in zip(INFO_ROWS, ("2,000", "25")):
        c.text(amount, 457 + x + w / 2, 500 + y + h / 2, 30)
    c.picture("UI/Common/button_primary", 537, 660)
    c.text("$1.99", 667, 700, 34)


def settings_screen(c):
    c.picture("UI/Lobby/background", 0, 0)
    c.veil(0, 0, 1334, 750)
    px, py = 287, 100
    c.picture("UI/Welcome/panel", px, py)
    c.text("Options", px + 380, py + 60, 44, outline=((80, 10, 60), 3))
    for i, (icon, label, on) in enumerate((("music", "Music", True), ("sound", "Sound", False))):
        y = py + 160 + i * 80
        c.picture(f"UI/Settings/icon_{icon}", px + 80, y)
        c.text(label, px + 230, y + 32, 28)
        c.picture("UI/Settings/toggle_on" if on else "UI/Settings/toggle_off", px + 560, y + 2)
    c.picture("UI/Settings/icon_speed", px + 80, py + 330)
    for i in range(4):
        x = px + 170 + i * 130
        c.picture("UI/Settings/choice_off", x, py + 312)
        c.picture(f"UI/Settings/speed_{i}", x, py + 312)
        if i == 1:
            c.picture("UI/Settings/choice_on", x, py + 312)
        c.text(f"{4 - i}s", x + 60, py + 392, 20, face="Body")
    c.picture("UI/Welcome/button_close", px + 700, py - 10)
    for i in range(5):
        c.picture("UI/Rate/star_on" if i < 3 else "UI/Rate/star_off", 40 + i * 50, 640, 0.5)
    c.picture("UI/Tutorial/ring", 1060, 470, 0.8)
    c.picture("UI/Tutorial/hand", 1140, 540)


def test_ad_screen(c):
    from tutorial_ads import AD_CLOSE, AD_TEXT, AD_TITLE
    c.picture("UI/Ads/rewarded", 0, 0)
    x, y, w, h = AD_TITLE
    c.text("TEST AD", x + w / 2, y + h / 2, 54, (255, 210, 30))
    x, y, w, h = AD_TEXT
    c.text("Sandbox rewarded video - closes in 5 s", x + w / 2, y + h / 2, 26, face="Body")
    cx, cy = AD_CLOSE
    c.picture("UI/Ads/countdown_bg", cx - 48, cy - 48)
    c.picture("UI/Ads/countdown_fill", cx - 48, cy - 48)
    c.text("5", cx, cy, 36, (255, 210, 30))


SCREENS["shop"] = shop_screen
SCREENS["egg"] = egg_screen
SCREENS["settings"] = settings_screen
SCREENS["test_ad"] = test_ad_screen
