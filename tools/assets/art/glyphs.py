"""Outlines of symbols as SVG path data: daub shapes, icons on buttons, padlocks, arrows.

Every function returns the `d` text of one path centred on (cx, cy) and about r from the centre to
its widest point, so that a caller can fill, stroke or shadow the same outline. Shapes made of
several parts (clover, paw) are several subpaths wound the same way: filled, they merge.
"""
import math

from svg import num


def _pt(x, y):
    return f"{num(x)} {num(y)}"


def polygon_path(pts):
    return "M" + "L".join(_pt(x, y) for x, y in pts) + "Z"


def rounded_polygon_path(pts, round_by=0.2):
    """A polygon whose corners are softened with quadratic curves (round_by: share of each edge)."""
    n = len(pts)
    d = []
    for i in range(n):
        px, py = pts[i - 1]
        x, y = pts[i]
        nx, ny = pts[(i + 1) % n]
        ax, ay = x + (px - x) * round_by, y + (py - y) * round_by
        bx, by = x + (nx - x) * round_by, y + (ny - y) * round_by
        d.append(f"{'M' if i == 0 else 'L'}{_pt(ax, ay)}Q{_pt(x, y)} {_pt(bx, by)}")
    return "".join(d) + "Z"


def regular_points(cx, cy, r, sides, rotation=-90):
    return [(cx + r * math.cos(math.radians(rotation + i * 360 / sides)),
             cy + r * math.sin(math.radians(rotation + i * 360 / sides))) for i in range(sides)]


def star_points(cx, cy, outer, inner, spikes=5, rotation=-90):
    pts = []
    for i in range(spikes * 2):
        radius = outer if i % 2 == 0 else inner
        angle = math.radians(rotation + i * 180 / spikes)
        pts.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return pts


def circle_path(cx, cy, r):
    """A circle as a path (clockwise), so it can join other subpaths."""
    return (f"M{_pt(cx - r, cy)}A{num(r)} {num(r)} 0 1 1 {_pt(cx + r, cy)}"
            f"A{num(r)} {num(r)} 0 1 1 {_pt(cx - r, cy)}Z")


def circle_path_ccw(cx, cy, r):
    """A circle wound the other way: inside a clockwise shape it cuts a hole."""
    return (f"M{_pt(cx - r, cy)}A{num(r)} {num(r)} 0 1 0 {_pt(cx + r, cy)}"
            f"A{num(r)} {num(r)} 0 1 0 {_pt(cx - r, cy)}Z")


def ellipse_path(cx, cy, rx, ry):
    return (f"M{_pt(cx - rx, cy)}A{num(rx)} {num(ry)} 0 1 1 {_pt(cx + rx, cy)}"
            f"A{num(rx)} {num(ry)} 0 1 1 {_pt(cx - rx, cy)}Z")


def rounded_rect_path(x, y, w, h, r, top=True, bottom=True):
    """A rectangle with rounded top and/or bottom corners."""
    rt, rb = (r if top else 0), (r if bottom else 0)
    d = f"M{_pt(x + rt, y)}L{_pt(x + w - rt, y)}"
    d += f"Q{_pt(x + w, y)} {_pt(x + w, y + rt)}" if rt else ""
    d += f"L{_pt(x + w, y + h - rb)}"
    d += f"Q{_pt(x + w, y + h)} {_pt(x + w - rb, y + h)}" if rb else ""
    d += f"L{_pt(x + rb, y + h)}"
    d += f"Q{_pt(x, y + h)} {_pt(x, y + h - rb)}" if rb else ""
    d += f"L{_pt(x, y + rt)}"
    d += f"Q{_pt(x, y)} {_pt(x + rt, y)}" if rt else ""
    return d + "Z"


def heart(cx, cy, r):
    s = r
    return (f"M{_pt(cx, cy + 0.92 * s)}"
            f"C{_pt(cx - 0.2 * s, cy + 0.74 * s)} {_pt(cx - 1.0 * s, cy + 0.22 * s)} {_pt(cx - 1.0 * s, cy - 0.3 * s)}"
            f"C{_pt(cx - 1.0 * s, cy - 0.82 * s)} {_pt(cx - 0.38 * s, cy - 1.02 * s)} {_pt(cx, cy - 0.52 * s)}"
            f"C{_pt(cx + 0.38 * s, cy - 1.02 * s)} {_pt(cx + 1.0 * s, cy - 0.82 * s)} {_pt(cx + 1.0 * s, cy - 0.3 * s)}"
            f"C{_pt(cx + 1.0 * s, cy + 0.22 * s)} {_pt(cx + 0.2 * s, cy + 0.74 * s)} {_pt(cx, cy + 0.92 * s)}Z")


def clover(cx, cy, r):
    """Four round leaves around the centre and a short stem."""
    leaf = r * 0.47
    off = r * 0.5
    parts = [circle_path(cx + dx * off, cy + dy * off, leaf) for dx, dy in ((0, -1), (1, 0), (0, 1), (-1, 0))]
    parts.append(circle_path(cx, cy, r * 0.5))
    return "".join(parts)


def flower(cx, cy, r, petals=5, petal=0.42, rotation=-90):
    """Round petals around a round heart."""
    parts = []
    for i in range(petals):
        a = math.radians(rotation + i * 360 / petals)
        parts.append(circle_path(cx + r * (1 - petal) * math.cos(a), cy + r * (1 - petal) * math.sin(a), r * petal))
    parts.append(circle_path(cx, cy, r * (1 - petal)))
    return "".join(parts)


def drop(cx, cy, r):
    """A water drop, point up."""
    return (f"M{_pt(cx, cy - r)}C{_pt(cx + 0.25 * r, cy - 0.55 * r)} {_pt(cx + 0.78 * r, cy - 0.15 * r)} "
            f"{_pt(cx + 0.78 * r, cy + 0.3 * r)}A{num(0.78 * r)} {num(0.7 * r)} 0 0 1 {_pt(cx - 0.78 * r, cy + 0.3 * r)}"
            f"C{_pt(cx - 0.78 * r, cy - 0.15 * r)} {_pt(cx - 0.25 * r, cy - 0.55 * r)} {_pt(cx, cy - r)}Z")


def shield(cx, cy, r):
    return (f"M{_pt(cx, cy - r)}Q{_pt(cx + 0.45 * r, cy - 0.72 * r)} {_pt(cx + 0.9 * r, cy - 0.76 * r)}"
            f"Q{_pt(cx + 0.95 * r, cy + 0.2 * r)} {_pt(cx, cy + r)}"
            f"Q{_pt(cx - 0.95 * r, cy + 0.2 * r)} {_pt(cx - 0.9 * r, cy - 0.76 * r)}"
            f"Q{_pt(cx - 0.45 * r, cy - 0.72 * r)} {_pt(cx, cy - r)}Z")


def crown(cx, cy, r):
    pts = [(-0.95, 0.62), (-0.98, -0.5), (-0.5, -0.05), (0, -0.9), (0.5, -0.05), (0.98, -0.5), (0.95, 0.62)]
    return rounded_polygon_path([(cx + x * r, cy + y * r) for x, y in pts], 0.14)


def gem(cx, cy, r):
    """A cut gem seen from the side: flat table, crown, pointed pavilion."""
    pts = [(-0.5, -0.75), (0.5, -0.75), (1.0, -0.2), (0, 0.95), (-1.0, -0.2)]
    return rounded_polygon_path([(cx + x * r, cy + y * r) for x, y in pts], 0.08)


def sun(cx, cy, r, rays=12):
    """A disc with pointed rays, as one outline."""
    pts = star_points(cx, cy, r, r * 0.72, rays, -90)
    return rounded_polygon_path(pts, 0.12)


def cat_face(cx, cy, r):
    """A round face with two pointed ears."""
    face = circle_path(cx, cy + 0.12 * r, 0.82 * r)
    ear_l = rounded_polygon_path([(cx - 0.85 * r, cy - 0.05 * r), (cx - 0.72 * r, cy - 0.98 * r),
                                  (cx - 0.12 * r, cy - 0.55 * r)], 0.12)
    ear_r = rounded_polygon_path([(cx + 0.85 * r, cy - 0.05 * r), (cx + 0.12 * r, cy - 0.55 * r),
                                  (cx + 0.72 * r, cy - 0.98 * r)], 0.12)
    return face + ear_l + ear_r


def paw(cx, cy, r):
    pad = ellipse_path(cx, cy + 0.3 * r, 0.55 * r, 0.48 * r)
    toes = "".join(circle_path(cx + dx * r, cy + dy * r, 0.24 * r)
                   for dx, dy in ((-0.72, -0.22), (-0.3, -0.68), (0.3, -0.68), (0.72, -0.22)))
    return pad + toes


def plus_shape(cx, cy, r, arm=0.36):
    a = arm * r
    pts = [(-a, -r), (a, -r), (a, -a), (r, -a), (r, a), (a, a), (a, r), (-a, r), (-a, a), (-r, a), (-r, -a), (-a, -a)]
    return rounded_polygon_path([(cx + x, cy + y) for x, y in pts], 0.22)


def cloud(cx, cy, r):
    parts = [circle_path(cx - 0.5 * r, cy + 0.12 * r, 0.45 * r), circle_path(cx + 0.05 * r, cy - 0.22 * r, 0.58 * r),
             circle_path(cx + 0.55 * r, cy + 0.15 * r, 0.42 * r)]
    parts.append(rounded_rect_path(cx - 0.9 * r, cy + 0.05 * r, 1.85 * r, 0.55 * r, 0.27 * r))
    return "".join(parts)


def spade(cx, cy, r):
    top = (f"M{_pt(cx, cy - r)}C{_pt(cx + 0.3 * r, cy - 0.62 * r)} {_pt(cx + 0.95 * r, cy - 0.3 * r)} "
           f"{_pt(cx + 0.92 * r, cy + 0.2 * r)}C{_pt(cx + 0.9 * r, cy + 0.62 * r)} {_pt(cx + 0.35 * r, cy + 0.72 * r)} "
           f"{_pt(cx + 0.1 * r, cy + 0.42 * r)}L{_pt(cx + 0.34 * r, cy + 0.95 * r)}L{_pt(cx - 0.34 * r, cy + 0.95 * r)}"
           f"L{_pt(cx - 0.1 * r, cy + 0.42 * r)}C{_pt(cx - 0.35 * r, cy + 0.72 * r)} {_pt(cx - 0.9 * r, cy + 0.62 * r)} "
           f"{_pt(cx - 0.92 * r, cy + 0.2 * r)}C{_pt(cx - 0.95 * r, cy - 0.3 * r)} {_pt(cx - 0.3 * r, cy - 0.62 * r)} "
           f"{_pt(cx, cy - r)}Z")
    return top


def bell(cx, cy, r):
    body = (f"M{_pt(cx, cy - 0.85 * r)}C{_pt(cx + 0.55 * r, cy - 0.85 * r)} {_pt(cx + 0.62 * r, cy - 0.3 * r)} "
            f"{_pt(cx + 0.66 * r, cy + 0.1 * r)}Q{_pt(cx + 0.72 * r, cy + 0.5 * r)} {_pt(cx + 0.95 * r, cy + 0.62 * r)}"
            f"L{_pt(cx - 0.95 * r, cy + 0.62 * r)}Q{_pt(cx - 0.72 * r, cy + 0.5 * r)} {_pt(cx - 0.66 * r, cy + 0.1 * r)}"
            f"C{_pt(cx - 0.62 * r, cy - 0.3 * r)} {_pt(cx - 0.55 * r, cy - 0.85 * r)} {_pt(cx, cy - 0.85 * r)}Z")
    return body + circle_path(cx, cy + 0.72 * r, 0.24 * r) + circle_path(cx, cy - 0.88 * r, 0.14 * r)


def fish(cx, cy, r):
    body = ellipse_path(cx - 0.18 * r, cy, 0.72 * r, 0.55 * r)
    tail = rounded_polygon_path([(cx + 0.35 * r, cy), (cx + 1.0 * r, cy - 0.6 * r), (cx + 0.88 * r, cy),
                                 (cx + 1.0 * r, cy + 0.6 * r)], 0.12)
    return body + tail


def flame(cx, cy, r):
    return (f"M{_pt(cx, cy - r)}C{_pt(cx + 0.2 * r, cy - 0.55 * r)} {_pt(cx + 0.85 * r, cy - 0.3 * r)} "
            f"{_pt(cx + 0.8 * r, cy + 0.3 * r)}A{num(0.8 * r)} {num(0.68 * r)} 0 0 1 {_pt(cx - 0.8 * r, cy + 0.3 * r)}"
            f"C{_pt(cx - 0.82 * r, cy - 0.1 * r)} {_pt(cx - 0.5 * r, cy - 0.35 * r)} {_pt(cx - 0.35 * r, cy - 0.62 * r)}"
            f"Q{_pt(cx - 0.15 * r, cy - 0.3 * r)} {_pt(cx - 0.05 * r, cy - 0.42 * r)}"
            f"Q{_pt(cx - 0.1 * r, cy - 0.75 * r)} {_pt(cx, cy - r)}Z")


def shell(cx, cy, r, ribs=7):
    """A scallop shell: a fan of rounded ribs over a small hinge."""
    d = f"M{_pt(cx - 0.22 * r, cy + 0.9 * r)}"
    start, end = 200, 340
    outer = r * 0.98
    prev = None
    for i in range(ribs + 1):
        a = math.radians(start + (end - start) * i / ribs)
        x, y = cx + outer * math.cos(a), cy + 0.3 * r + outer * 1.12 * math.sin(a)
        if prev is None:
            d += f"L{_pt(x, y)}"
        else:
            mid = math.radians(start + (end - start) * (i - 0.5) / ribs)
            bulge = outer * 1.14
            d += f"Q{_pt(cx + bulge * math.cos(mid), cy + 0.3 * r + bulge * 1.12 * math.sin(mid))} {_pt(x, y)}"
        prev = (x, y)
    d += f"L{_pt(cx + 0.22 * r, cy + 0.9 * r)}Z"
    return d


def chip_rim(cx, cy, r, notches=8):
    """A poker chip: a disc with square notches cut along its edge."""
    pts = []
    steps = notches * 2
    for i in range(steps):
        a0 = math.radians(-90 + i * 360 / steps)
        a1 = math.radians(-90 + (i + 1) * 360 / steps)
        rr = r if i % 2 == 0 else r * 0.86
        pts.append((cx + rr * math.cos(a0), cy + rr * math.sin(a0)))
        pts.append((cx + rr * math.cos(a1), cy + rr * math.sin(a1)))
    return rounded_polygon_path(pts, 0.1)


def planet(cx, cy, r):
    """A ball with a tilted ring, as one outline (the ring's front half crosses the ball)."""
    ball = circle_path(cx, cy, 0.74 * r)
    ring = (f"M{_pt(cx - r, cy + 0.26 * r)}Q{_pt(cx, cy - 0.3 * r)} {_pt(cx + r, cy - 0.3 * r)}"
            f"Q{_pt(cx + 1.02 * r, cy - 0.02 * r)} {_pt(cx + 0.74 * r, cy + 0.1 * r)}"
            f"Q{_pt(cx, cy + 0.42 * r)} {_pt(cx - 0.74 * r, cy + 0.5 * r)}"
            f"Q{_pt(cx - 1.04 * r, cy + 0.52 * r)} {_pt(cx - r, cy + 0.26 * r)}Z")
    return ball + ring


def bolt(cx, cy, r):
    pts = [(0.15, -1.0), (-0.62, 0.12), (-0.08, 0.12), (-0.28, 1.0), (0.62, -0.2), (0.08, -0.2), (0.32, -1.0)]
    return rounded_polygon_path([(cx + x * r, cy + y * r) for x, y in pts], 0.08)


def padlock(cx, cy, r):
    """Padlock body and shackle as one outline with a keyhole cut out (r: half the body width)."""
    w, h = 2 * r, 1.6 * r
    x, y = cx - r, cy - 0.35 * r
    body = rounded_rect_path(x, y, w, h, 0.28 * r)
    ro, ri = 0.74 * r, 0.46 * r
    top = y + 0.05 * r
    shackle = (f"M{_pt(cx - ro, top)}L{_pt(cx - ro, cy - 0.75 * r)}A{num(ro)} {num(ro)} 0 0 1 {_pt(cx + ro, cy - 0.75 * r)}"
               f"L{_pt(cx + ro, top)}L{_pt(cx + ri, top)}L{_pt(cx + ri, cy - 0.75 * r)}"
               f"A{num(ri)} {num(ri)} 0 0 0 {_pt(cx - ri, cy - 0.75 * r)}L{_pt(cx - ri, top)}Z")
    return body + shackle


def keyhole(cx, cy, r):
    return circle_path(cx, cy - 0.15 * r, 0.45 * r) + polygon_path(
        [(cx - 0.22 * r, cy), (cx + 0.22 * r, cy), (cx + 0.32 * r, cy + r), (cx - 0.32 * r, cy + r)])


def chevron(cx, cy, r, direction="right", thickness=0.56):
    """A bold arrow head pointing right, left, up or down."""
    t = thickness
    pts = [(-0.45, -1.0), (-0.45 + t * 1.2, -1.0), (0.55, 0), (-0.45 + t * 1.2, 1.0), (-0.45, 1.0), (0.55 - t * 1.2, 0)]
    angle = {"right": 0, "down": 90, "left": 180, "up": 270}[direction]
    a = math.radians(angle)
    rot = [(x * math.cos(a) - y * math.sin(a), x * math.sin(a) + y * math.cos(a)) for x, y in pts]
    return rounded_polygon_path([(cx + x * r, cy + y * r) for x, y in rot], 0.12)


def arrow(cx, cy, r, direction="left"):
    """A block arrow (shaft and head)."""
    pts = [(1.0, -0.3), (0.0, -0.3), (0.0, -0.85), (-1.0, 0), (0.0, 0.85), (0.0, 0.3), (1.0, 0.3)]
    angle = {"left": 0, "up": 90, "right": 180, "down": 270}[direction]
    a = math.radians(angle)
    rot = [(x * math.cos(a) - y * math.sin(a), x * math.sin(a) + y * math.cos(a)) for x, y in pts]
    return rounded_polygon_path([(cx + x * r, cy + y * r) for x, y in rot], 0.1)


def gear(cx, cy, r, teeth=8):
    """A cog with square teeth and a round hole."""
    pts = []
    for i in range(teeth):
        base = -90 + i * 360 / teeth
        for da, rr in ((-13, 0.74), (-8, 1.0), (8, 1.0), (13, 0.74)):
            a = math.radians(base + da)
            pts.append((cx + r * rr * math.cos(a), cy + r * rr * math.sin(a)))
        a = math.radians(base + 180 / teeth)
        pts.append((cx + r * 0.74 * math.cos(a), cy + r * 0.74 * math.sin(a)))
    return rounded_polygon_path(pts, 0.12) + circle_path_ccw(cx, cy, r * 0.34)


def tick(cx, cy, r):
    pts = [(-0.95, 0.0), (-0.6, -0.36), (-0.25, 0.02), (0.6, -0.8), (0.95, -0.44), (-0.25, 0.76)]
    return rounded_polygon_path([(cx + x * r, cy + y * r) for x, y in pts], 0.1)


def cross(cx, cy, r):
    a = 0.3
    pts = [(-1, -1 + a), (-1 + a, -1), (0, -a), (1 - a, -1), (1, -1 + a), (a, 0), (1, 1 - a), (1 - a, 1), (0, a),
           (-1 + a, 1), (-1, 1 - a), (-a, 0)]
    return rounded_polygon_path([(cx + x * r * 0.8, cy + y * r * 0.8) for x, y in pts], 0.12)


def burst(cx, cy, outer, inner, spikes=16, rotation=-90):
    return polygon_path(star_points(cx, cy, outer, inner, spikes, rotation))
