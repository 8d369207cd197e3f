"""Landscape pieces for the stage backgrounds, all made of plain shapes."""
import math
import random

from palette import darker, lighter
from shapes import glow, sparkle
from sky import HEIGHT, WIDTH
from svg import num


def sky_gradient(svg, colors):
    """Fills the canvas with a top-to-bottom blend of the given colours."""
    n = len(colors) - 1
    svg.rect(0, 0, WIDTH, HEIGHT, fill=svg.linear([(i / n, c) for i, c in enumerate(colors)]))


def sun(svg, cx, cy, r, color="#fff1a8", halo="#ffd35a"):
    glow(svg, cx, cy, r * 3, halo, opacity=0.5)
    svg.circle(cx, cy, r, fill=svg.radial([(0, "#ffffff"), (0.6, color), (1, halo)]))


def moon(svg, cx, cy, r, sky_color):
    glow(svg, cx, cy, r * 3, "#dfe8ff", opacity=0.35)
    svg.circle(cx, cy, r, fill="#f4f1ff")
    svg.circle(cx + r * 0.45, cy - r * 0.25, r * 0.85, fill=sky_color)


def cloud(svg, x, y, s, color="#ffffff", opacity=0.9):
    """A puffy cloud whose flat base is at y."""
    svg.ellipse(x, y + s * 4, s * 58, s * 6, fill="#000000", fill_opacity=opacity * 0.08)
    for dx, dy, r in [(-34, -10, 22), (-8, -26, 30), (24, -16, 24), (46, -6, 16), (-52, -4, 14)]:
        svg.circle(x + dx * s, y + dy * s, r * s, fill=color, fill_opacity=opacity)
    svg.rect(x - 62 * s, y - 12 * s, 124 * s, 12 * s, rx=6 * s, fill=color, fill_opacity=opacity)


def ridge(svg, base_y, amplitude, color, seed, step=(160, 300), sharp=False, opacity=1.0):
    """Hills (curved) or mountains (sharp) from base_y down to the bottom edge."""
    rng = random.Random(seed)
    d = f"M0 {HEIGHT}L0 {base_y}"
    x = 0
    peaks = []
    while x < WIDTH:
        w = rng.uniform(*step)
        top = base_y - rng.uniform(0.4, 1) * amplitude
        end = min(x + w, WIDTH)
        if sharp:
            d += f"L{x + w / 2:.0f} {top:.0f}L{end:.0f} {base_y + rng.uniform(-10, 10):.0f}"
        else:
            d += f"Q{x + w / 2:.0f} {top:.0f} {end:.0f} {base_y + rng.uniform(-10, 10):.0f}"
        peaks.append((x + w / 2, top, w))
        x += w
    d += f"L{WIDTH} {HEIGHT}Z"
    svg.path(d, fill=color, fill_opacity=opacity)
    return peaks


def snow_caps(svg, peaks, base_y, color="#ffffff"):
    """White tips on sharp mountain peaks."""
    for px, top, w in peaks:
        depth = (base_y - top) * 0.3
        half = w / 2 * depth / max(base_y - top, 1)
        svg.polygon([(px, top), (px + half, top + depth), (px + half * 0.3, top + depth * 0.8),
                     (px - half * 0.2, top + depth), (px - half, top + depth)], fill=color)


def pine(svg, x, base, h, color):
    svg.rect(x - h * 0.05, base - h * 0.15, h * 0.1, h * 0.15, fill=darker(color, 0.5))
    for i in range(3):
        w = h * (0.42 - i * 0.1)
        top = base - h * (0.45 + i * 0.25)
        bottom = base - h * (0.12 + i * 0.25)
        svg.polygon([(x, top), (x + w, bottom), (x - w, bottom)], fill=lighter(color, i * 0.08))


def palm(svg, x, base, h, color):
    lean = h * 0.18
    svg.path(f"M{num(x - 6)} {num(base)}Q{num(x + lean * 0.2)} {num(base - h * 0.5)} {num(x + lean)} {num(base - h)}"
             f"L{num(x + lean + 8)} {num(base - h + 4)}Q{num(x + lean * 0.4 + 8)} {num(base - h * 0.5)} {num(x + 8)} {num(base)}Z",
             fill=color)
    tx, ty = x + lean + 4, base - h
    for angle in (-160, -120, -60, -20, 20, 160):
        a = math.radians(angle)
        ex, ey = tx + math.cos(a) * h * 0.5, ty + math.sin(a) * h * 0.28 + h * 0.12
        mx, my = tx + math.cos(a) * h * 0.25, ty - h * 0.1
        svg.path(f"M{num(tx)} {num(ty)}Q{num(mx)} {num(my)} {num(ex)} {num(ey)}"
                 f"Q{num(mx)} {num(my + h * 0.08)} {num(tx)} {num(ty)}Z", fill=color)


def skyline(svg, base, color, seed, window_color=None, max_h=260):
    rng = random.Random(seed)
    x = -10
    while x < WIDTH:
        w = rng.uniform(60, 130)
        h = rng.uniform(max_h * 0.35, max_h)
        svg.rect(x, base - h, w, h + 2, fill=color)
        if rng.random() < 0.3:
            svg.rect(x + w * 0.4, base - h - 30, 5, 30, fill=color)
        if window_color:
            # lit windows as dashed columns: one element per column keeps the file small
            for wx in range(int(x + 12), int(x + w - 16), 24):
                if rng.random() < 0.6:
                    dash = rng.choice(["12 16", "12 44", "12 16 12 72"])
                    svg.line(wx, base - h + 16, wx, base - 12, stroke=window_color, stroke_width=9,
                             stroke_dasharray=dash, stroke_opacity=round(rng.uniform(0.5, 1), 1))
        x += w + rng.uniform(-6, 10)


def bubbles(svg, seed, count, color="#ffffff"):
    rng = random.Random(seed)
    for _ in range(count):
        x, y, r = rng.uniform(0, WIDTH), rng.uniform(0, HEIGHT), rng.uniform(4, 22)
        svg.circle(x, y, r, fill=color, fill_opacity=0.08, stroke=color, stroke_opacity=0.5, stroke_width=2)
        svg.circle(x - r * 0.35, y - r * 0.35, r * 0.25, fill=color, fill_opacity=0.6)


def stars(svg, seed, count, top=0, bottom=HEIGHT, twinkles=6):
    rng = random.Random(seed)
    for _ in range(count):
        svg.circle(rng.uniform(0, WIDTH), rng.uniform(top, bottom), rng.uniform(0.8, 2.2), fill="#ffffff",
                   fill_opacity=round(rng.uniform(0.4, 1), 2))
    for _ in range(twinkles):
        sparkle(svg, rng.uniform(30, WIDTH - 30), rng.uniform(top, bottom), rng.uniform(5, 10))


def rays(svg, cx, cy, count, color, opacity, spread=120, length=1600, start_angle=0):
    """Light beams fanning out from one point."""
    for i in range(count):
        a = math.radians(start_angle + i * spread / max(count - 1, 1) - spread / 2)
        da = math.radians(spread / count / 4)
        p1 = (cx + math.cos(a - da) * length, cy + math.sin(a - da) * length)
        p2 = (cx + math.cos(a + da) * length, cy + math.sin(a + da) * length)
        svg.polygon([(cx, cy), p1, p2], fill=color, fill_opacity=opacity)
