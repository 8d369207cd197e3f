"""Sixteen built-in head pictures: friendly animals and two kids on round coloured badges."""
import math

from palette import GOLD, GOLD_DARK, GOLD_LIGHT, darker, lighter
from svg import Svg, num

SIZE = 128
CX, CY = 64, 68
INK = "#2b1a2e"


def badge(svg, color):
    """Gold ring and coloured disc behind every face."""
    rim = svg.linear([(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)])
    svg.circle(64, 64, 63, fill=rim)
    disc = svg.radial([(0, lighter(color, 0.45)), (1, color)], cx=0.5, cy=0.35, r=0.7)
    svg.circle(64, 64, 58, fill=disc)


def eyes(svg, y, gap, r=6.5, x=CX, color=INK):
    for side in (-1, 1):
        ex = x + side * gap
        svg.circle(ex, y, r, fill=color)
        svg.circle(ex - r * 0.3, y - r * 0.35, r * 0.35, fill="#ffffff")


def cheeks(svg, y, gap, color="#ff7a9a", r=7):
    for side in (-1, 1):
        svg.ellipse(CX + side * gap, y, r, r * 0.6, fill=color, fill_opacity=0.55)


def smile(svg, y, w, color=INK, width=3):
    svg.path(f"M{num(CX - w)} {num(y)}Q{CX} {num(y + w * 0.8)} {num(CX + w)} {num(y)}", fill="none",
             stroke=color, stroke_width=width, stroke_linecap="round")


def open_smile(svg, y, w):
    svg.path(f"M{num(CX - w)} {num(y)}Q{CX} {num(y + w * 1.3)} {num(CX + w)} {num(y)}Z", fill="#7a1f3a")
    svg.path(f"M{num(CX - w * 0.5)} {num(y + w * 0.5)}Q{CX} {num(y + w * 0.95)} {num(CX + w * 0.5)} "
             f"{num(y + w * 0.5)}Q{CX} {num(y + w * 0.3)} {num(CX - w * 0.5)} {num(y + w * 0.5)}Z", fill="#ff7a9a")


def cat_mouth(svg, y):
    svg.path(f"M{CX - 9} {y}Q{CX - 4.5} {y + 6} {CX} {y}Q{CX + 4.5} {y + 6} {CX + 9} {y}", fill="none",
             stroke=INK, stroke_width=2.5, stroke_linecap="round")


def head_shape(svg, rx, ry, color, y=CY):
    svg.ellipse(CX, y + 3, rx, ry, fill=darker(color, 0.25))
    svg.ellipse(CX, y, rx, ry, fill=svg.linear([(0, lighter(color, 0.15)), (1, color)]))


def ears_triangle(svg, color, inner, spread=28, top=26, base_y=52, width=14):
    for side in (-1, 1):
        tip = (CX + side * (spread + 6), top)
        a, b = (CX + side * (spread - width), base_y), (CX + side * (spread + width + 4), base_y + 8)
        svg.polygon([a, tip, b], fill=color, stroke=darker(color, 0.2), stroke_width=2, stroke_linejoin="round")
        svg.polygon([(a[0] + side * 5, a[1]), (tip[0], tip[1] + 9), (b[0] - side * 6, b[1] - 4)], fill=inner)


def round_ears(svg, color, inner, spread=32, y=38, r=14):
    for side in (-1, 1):
        svg.circle(CX + side * spread, y, r, fill=color)
        svg.circle(CX + side * spread, y, r * 0.55, fill=inner)


def cat(svg):
    color = "#ffa040"
    ears_triangle(svg, color, "#ffb3c8")
    head_shape(svg, 40, 34, color, y=72)
    svg.path(f"M{CX - 6} 46Q{CX} 56 {CX + 6} 46", fill="none", stroke=darker(color, 0.25), stroke_width=4,
             stroke_linecap="round")
    eyes(svg, 68, 15)
    svg.polygon([(CX - 5, 78), (CX + 5, 78), (CX, 83)], fill="#ff6f8f")
    cat_mouth(svg, 84)
    for side in (-1, 1):
        for dy in (-3, 4):
            svg.line(CX + side * 20, 80 + dy * 0.4, CX + side * 38, 78 + dy, stroke=INK, stroke_width=1.5,
                     stroke_linecap="round", stroke_opacity=0.6)
    cheeks(svg, 86, 26)


def dog(svg):
    color = "#d9a066"
    head_shape(svg, 38, 36, color)
    for side in (-1, 1):
        svg.ellipse(CX + side * 38, 64, 12, 26, fill="#8a5230", transform=f"rotate({side * -18} {CX + side * 38} 64)")
    svg.ellipse(CX, 86, 22, 16, fill="#f6e0c4")
    eyes(svg, 62, 15)
    svg.ellipse(CX, 80, 8, 6, fill=INK)
    svg.ellipse(CX - 2, 78, 3, 1.6, fill="#ffffff", fill_opacity=0.7)
    svg.path(f"M{CX} 86L{CX} 90", stroke=INK, stroke_width=2.5, stroke_linecap="round")
    smile(svg, 90, 8, width=2.5)
    svg.ellipse(CX + 2, 98, 5, 6, fill="#ff6f8f")
    svg.ellipse(CX + 14, 50, 9, 7, fill="#b87a48")


def bear(svg):
    color = "#a8683a"
    round_ears(svg, color, "#e8b48a")
    head_shape(svg, 40, 36, color)
    svg.ellipse(CX, 84, 18, 13, fill="#eed0a8")
    eyes(svg, 62, 15)
    svg.ellipse(CX, 79, 7, 5, fill=INK)
    smile(svg, 86, 6, width=2.5)
    cheeks(svg, 78, 26)


def panda(svg):
    round_ears(svg, INK, "#4a3a4e")
    head_shape(svg, 40, 36, "#ffffff")
    for side in (-1, 1):
        svg.ellipse(CX + side * 15, 66, 9, 12, fill=INK, transform=f"rotate({side * 25} {CX + side * 15} 66)")
        svg.circle(CX + side * 15, 64, 4, fill="#ffffff")
        svg.circle(CX + side * 15, 64, 2.2, fill=INK)
    svg.ellipse(CX, 81, 6, 4, fill=INK)
    smile(svg, 87, 6, width=2.5)
    cheeks(svg, 84, 27)


def fox(svg):
    color = "#ff7a2a"
    ears_triangle(svg, color, "#2b1a2e", spread=26, top=24)
    svg.path(f"M{CX - 42} 58Q{CX - 40} 96 {CX} 104Q{CX + 40} 96 {CX + 42} 58Q{CX} 36 {CX - 42} 58Z",
             fill=svg.linear([(0, lighter(color, 0.15)), (1, color)]))
    svg.path(f"M{CX - 40} 66Q{CX - 20} 70 {CX} 90Q{CX + 20} 70 {CX + 40} 66Q{CX + 30} 98 {CX} 104"
             f"Q{CX - 30} 98 {CX - 40} 66Z", fill="#fff4e8")
    eyes(svg, 66, 15)
    svg.ellipse(CX, 92, 6, 4.5, fill=INK)
    cheeks(svg, 82, 24)


def rabbit(svg):
    color = "#f2eef8"
    for side in (-1, 1):
        ex = CX + side * 16
        svg.ellipse(ex, 30, 10, 26, fill=color, stroke="#c8bed8", stroke_width=2,
                    transform=f"rotate({side * 10} {ex} 52)")
        svg.ellipse(ex, 32, 5, 18, fill="#ffb3c8", transform=f"rotate({side * 10} {ex} 52)")
    head_shape(svg, 38, 34, color, y=76)
    eyes(svg, 72, 14)
    svg.ellipse(CX, 84, 5, 3.5, fill="#ff6f8f")
    cat_mouth(svg, 88)
    svg.rect(CX - 5, 92, 10, 7, rx=2, fill="#ffffff", stroke="#c8bed8", stroke_width=1.2)
    cheeks(svg, 88, 24)


def frog(svg):
    color = "#6fcf4a"
    head_shape(svg, 44, 32, color, y=76)
    for side in (-1, 1):
        svg.circle(CX + side * 20, 50, 15, fill=color)
        svg.circle(CX + side * 20, 50, 10, fill="#ffffff")
        svg.circle(CX + side * 20, 51, 6, fill=INK)
        svg.circle(CX + side * 20 - 2, 48, 2, fill="#ffffff")
    svg.path(f"M{CX - 26} 82Q{CX} 102 {CX + 26} 82", fill="none", stroke=darker(color, 0.5), stroke_width=3.5,
             stroke_linecap="round")
    cheeks(svg, 84, 32, color="#ff8aa8")
    for side in (-1, 1):
        svg.circle(CX + side * 5, 72, 1.8, fill=darker(color, 0.5))


def owl(svg):
    color = "#9a6a4a"
    for side in (-1, 1):
        svg.polygon([(CX + side * 20, 40), (CX + side * 38, 22), (CX + side * 36, 48)], fill=darker(color, 0.15))
    head_shape(svg, 42, 38, color)
    svg.ellipse(CX, 88, 24, 16, fill="#e8c8a0")
    for side in (-1, 1):
        svg.circle(CX + side * 17, 64, 15, fill="#ffffff", stroke=GOLD, stroke_width=3)
        svg.circle(CX + side * 17, 65, 7, fill=INK)
        svg.circle(CX + side * 17 - 2, 62, 2.5, fill="#ffffff")
    svg.polygon([(CX - 6, 76), (CX + 6, 76), (CX, 88)], fill="#ffb020", stroke="#c07a10", stroke_width=1.5,
                stroke_linejoin="round")


def penguin(svg):
    head_shape(svg, 42, 40, "#2e3450")
    svg.path(f"M{CX} 58Q{CX - 10} 40 {CX - 26} 50Q{CX - 38} 70 {CX - 26} 92Q{CX} 110 {CX + 26} 92"
             f"Q{CX + 38} 70 {CX + 26} 50Q{CX + 10} 40 {CX} 58Z", fill="#ffffff")
    eyes(svg, 66, 13)
    svg.path(f"M{CX - 9} 78Q{CX} 72 {CX + 9} 78Q{CX} 90 {CX - 9} 78Z", fill="#ffa020")
    cheeks(svg, 82, 22)


def lion(svg):
    mane = "#c8642a"
    for i in range(12):
        a = math.radians(i * 30)
        svg.circle(CX + math.cos(a) * 38, CY + math.sin(a) * 36, 16, fill=mane if i % 2 else darker(mane, 0.12))
    round_ears(svg, "#ffc04a", "#e8944a", spread=26, y=40, r=10)
    head_shape(svg, 34, 32, "#ffc04a")
    svg.ellipse(CX, 84, 16, 11, fill="#fff0c8")
    eyes(svg, 64, 13)
    svg.polygon([(CX - 6, 77), (CX + 6, 77), (CX, 83)], fill="#8a4a2a")
    cat_mouth(svg, 85)
    cheeks(svg, 80, 22)


def pig(svg):
    color = "#ffaac4"
    ears_triangle(svg, color, "#ff86a8", spread=28, top=32, base_y=52)
    head_shape(svg, 42, 36, color)
    eyes(svg, 62, 16)
    svg.ellipse(CX, 82, 14, 10, fill="#ff86a8", stroke="#e86a8e", stroke_width=2)
    for side in (-1, 1):
        svg.ellipse(CX + side * 5, 82, 2.5, 4, fill="#a8405e")
    smile(svg, 94, 7, width=2.5)
    cheeks(svg, 80, 28, color="#ff6f8f")


def monkey(svg):
    color = "#8a5230"
    round_ears(svg, color, "#f2c8a0", spread=40, y=66, r=13)
    head_shape(svg, 38, 36, color)
    face = "#f2c8a0"
    svg.circle(CX - 12, 62, 14, fill=face)
    svg.circle(CX + 12, 62, 14, fill=face)
    svg.ellipse(CX, 84, 24, 16, fill=face)
    eyes(svg, 63, 11, r=5.5)
    for side in (-1, 1):
        svg.circle(CX + side * 4, 78, 1.8, fill=INK)
    open_smile(svg, 85, 11)


def koala(svg):
    color = "#a9a8c0"
    for side in (-1, 1):
        svg.circle(CX + side * 38, 44, 18, fill=color)
        svg.circle(CX + side * 38, 44, 11, fill="#f2e8f2")
    head_shape(svg, 40, 36, color)
    eyes(svg, 62, 17, r=5.5)
    svg.ellipse(CX, 78, 9, 13, fill="#3a3450")
    svg.ellipse(CX - 3, 72, 3, 4, fill="#ffffff", fill_opacity=0.4)
    smile(svg, 94, 6, width=2.5)
    cheeks(svg, 84, 26)


def chick(svg):
    color = "#ffd83a"
    for dx, h in ((-6, 14), (0, 20), (6, 14)):
        svg.ellipse(CX + dx, 30 - h / 2, 4.5, h / 2 + 2, fill="#ffb020", transform=f"rotate({dx * 3} {CX + dx} 34)")
    head_shape(svg, 40, 38, color)
    eyes(svg, 64, 15)
    svg.path(f"M{CX - 9} 76L{CX + 9} 76L{CX} 86Z", fill="#ff8a20", stroke="#d86a10", stroke_width=1.5,
             stroke_linejoin="round")
    cheeks(svg, 80, 25)


def skin_face(svg, skin):
    for side in (-1, 1):
        svg.circle(CX + side * 36, 72, 8, fill=darker(skin, 0.08))
    head_shape(svg, 34, 36, skin, y=72)


def girl(svg):
    hair = "#6a3a2a"
    svg.circle(CX, 66, 46, fill=hair)
    svg.rect(CX - 46, 66, 92, 44, rx=12, fill=hair)
    skin_face(svg, "#ffd8b8")
    svg.path(f"M{CX - 36} 66Q{CX - 34} 30 {CX} 30Q{CX + 34} 30 {CX + 36} 66Q{CX + 10} 44 {CX - 6} 52"
             f"Q{CX - 20} 44 {CX - 36} 66Z", fill=hair)
    svg.circle(CX + 30, 38, 8, fill="#ff5fa8")
    svg.circle(CX + 38, 46, 6, fill="#ff5fa8")
    eyes(svg, 74, 13)
    smile(svg, 88, 8)
    cheeks(svg, 86, 22)


def boy(svg):
    skin_face(svg, "#f2c08e")
    cap = "#2a7fe8"
    svg.path(f"M{CX - 38} 58Q{CX - 38} 22 {CX} 22Q{CX + 38} 22 {CX + 38} 58Z",
             fill=svg.linear([(0, lighter(cap, 0.25)), (1, cap)]))
    svg.path(f"M{CX - 6} 58Q{CX + 30} 50 {CX + 52} 60Q{CX + 30} 66 {CX - 6} 62Z", fill=darker(cap, 0.3))
    svg.circle(CX, 24, 4, fill="#ffffff")
    hair = "#5a3420"
    svg.polygon([(CX - 37, 56), (CX - 4, 56), (CX - 10, 64), (CX - 16, 58), (CX - 22, 66), (CX - 28, 59),
                 (CX - 34, 66)], fill=hair)
    eyes(svg, 74, 13)
    open_smile(svg, 87, 9)
    cheeks(svg, 86, 22, color="#ff8a6a")


# (draw, badge colour) in avatar index order
HEADS = [
    (cat, "#4a9af0"), (dog, "#38c0a0"), (bear, "#ff8ac8"), (panda, "#7ad04a"),
    (fox, "#7a5af0"), (rabbit, "#ff9a5a"), (frog, "#5ac8f0"), (owl, "#b070e8"),
    (penguin, "#40c8d8"), (lion, "#e8546a"), (pig, "#6ab0ff"), (monkey, "#ffc83a"),
    (koala, "#50c890"), (chick, "#ff6fa8"), (girl, "#8a7af8"), (boy, "#ffb03a"),
]


def build(write):
    for index, (draw, color) in enumerate(HEADS):
        svg = Svg(SIZE, SIZE)
        badge(svg, color)
        draw(svg)
        write(f"Dynamic/Head/tx_{index}", svg)
