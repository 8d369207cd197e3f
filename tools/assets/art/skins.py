"""Daub skins: the mark a daubed cell shows, "Dynamic/Skin/skin_<id>".

Ids 100 to 123 are sold in the skin shop (100 is the free default); ids from 200 are the stages'
own skins. Every skin is a bold shape with a white outline and a dark edge, so a daubed cell
differs from an undaubed one by shape and brightness even in greyscale. Its middle is a lighter
window: cells of the middle row and column keep their number over the mark, and dark number
text stays readable there.
"""
import glyphs
from palette import COLUMN, GOLD, GOLD_LIGHT, darker, lighter
from shapes import sparkle
from svg import Svg

SKIN_SIZE = 85
CENTRE = SKIN_SIZE / 2
RADIUS = 37


def _window(svg, color, dx, dy, ratio):
    """The light middle on which a number can be drawn."""
    fill = svg.radial([(0, lighter(color, 0.78)), (0.62, lighter(color, 0.62)), (0.85, lighter(color, 0.45), 0.7),
                       (1, lighter(color, 0.3), 0)])
    svg.circle(CENTRE + dx * RADIUS, CENTRE + dy * RADIUS, ratio * RADIUS * 1.22, fill=fill)


def daub(svg, d, color, body=None):
    """Shadow, white outline, dark edge, shaded body and gloss of one shape outline."""
    edge = darker(color, 0.5)
    svg.path(d, fill="#000000", fill_opacity=0.28, transform="translate(0 3)")
    svg.path(d, fill="#ffffff", stroke="#ffffff", stroke_width=8, stroke_linejoin="round")
    svg.path(d, fill=edge, stroke=edge, stroke_width=3, stroke_linejoin="round")
    fill = body or svg.radial([(0, lighter(color, 0.35)), (0.55, color), (1, darker(color, 0.3))],
                              cx=0.38, cy=0.32, r=0.75)
    svg.path(d, fill=fill)


def gloss(svg, dx=-0.3, dy=-0.5, w=0.42, h=0.18):
    svg.ellipse(0, 0, w * RADIUS, h * RADIUS, fill="#ffffff", fill_opacity=0.55,
                transform=f"translate({CENTRE + dx * RADIUS:.1f} {CENTRE + dy * RADIUS:.1f}) rotate(-28)")


def _planet_ring(svg, color):
    ring = glyphs.planet(CENTRE, CENTRE, RADIUS).split("Z")[1] + "Z"
    svg.path(ring, fill=svg.linear([(0, "#ffe0a0"), (1, "#ff9a3c")]), stroke="#ffffff", stroke_width=1.5)


def _donut_sprinkles(svg, color):
    colors = ["#ffffff", COLUMN["i"], "#7ad0ff", "#8cf08c"]
    for i, (dx, dy, angle) in enumerate([(-0.62, -0.3, 30), (0.55, -0.45, -40), (0.7, 0.25, 70), (-0.5, 0.5, -20),
                                         (0.05, -0.72, 90), (0.1, 0.72, 10), (-0.75, 0.1, 80), (0.35, 0.58, -60)]):
        x, y = CENTRE + dx * RADIUS, CENTRE + dy * RADIUS
        svg.rect(x - 4, y - 1.5, 8, 3, rx=1.5, fill=colors[i % len(colors)], transform=f"rotate({angle} {x:.1f} {y:.1f})")


def _chip_marks(svg, color):
    for i in range(8):
        svg.rect(-3.5, -RADIUS + 1, 7, 8, rx=1.5, fill="#ffffff",
                 transform=f"translate({CENTRE} {CENTRE}) rotate({i * 45 + 22.5})")
    svg.circle(CENTRE, CENTRE, RADIUS * 0.62, fill="none", stroke="#ffffff", stroke_width=2,
               stroke_dasharray="5 4")


def _fish_face(svg, color):
    svg.circle(CENTRE - 0.62 * RADIUS, CENTRE - 0.12 * RADIUS, 3.2, fill="#1a1a2e")
    svg.circle(CENTRE - 0.66 * RADIUS, CENTRE - 0.16 * RADIUS, 1.1, fill="#ffffff")


def _cat_ears(svg, color):
    for side in (-1, 1):
        svg.polygon([(CENTRE + side * 0.66 * RADIUS, CENTRE - 0.22 * RADIUS),
                     (CENTRE + side * 0.64 * RADIUS, CENTRE - 0.78 * RADIUS),
                     (CENTRE + side * 0.3 * RADIUS, CENTRE - 0.5 * RADIUS)], fill=lighter(color, 0.55))


def _gem_facets(svg, color):
    c, r = CENTRE, RADIUS
    svg.polygon([(c - 0.5 * r, c - 0.75 * r), (c + 0.5 * r, c - 0.75 * r), (c + 0.28 * r, c - 0.2 * r),
                 (c - 0.28 * r, c - 0.2 * r)], fill="#ffffff", fill_opacity=0.3)
    svg.polygon([(c - 1.0 * r, c - 0.2 * r), (c - 0.28 * r, c - 0.2 * r), (c, c + 0.95 * r)], fill="#000000",
                fill_opacity=0.12)


def _sun_disc(svg, color):
    svg.circle(CENTRE, CENTRE, RADIUS * 0.66, fill="none", stroke=lighter(color, 0.4), stroke_width=2.5)


def _rainbow_body(svg):
    return svg.linear([(0, COLUMN["b"]), (0.25, COLUMN["i"]), (0.5, COLUMN["n"]), (0.75, COLUMN["g"]),
                       (1, COLUMN["o"])], x1=0, y1=0, x2=1, y2=1)


def _gold_body(svg):
    return svg.radial([(0, GOLD_LIGHT), (0.6, GOLD), (1, "#c77800")], cx=0.4, cy=0.35, r=0.75)


C, R = CENTRE, RADIUS

# id: (outline, colour, window (dx, dy, ratio) or None, extra drawing, special body)
SKINS = {
    100: (glyphs.flower(C, C, R, petals=10, petal=0.22), "#e8347a", (0, 0, 0.5), None, None),
    101: (glyphs.rounded_polygon_path(glyphs.star_points(C, C + 2, R, R * 0.5), 0.16), "#ff9f1c", (0, 0.05, 0.36),
          None, None),
    102: (glyphs.heart(C, C + 2, R), "#ff3d6e", (0, -0.05, 0.42), None, None),
    103: (glyphs.rounded_polygon_path(glyphs.regular_points(C, C, R, 4), 0.14), "#22a8f0", (0, 0, 0.42), None, None),
    104: (glyphs.clover(C, C, R), "#2fb84f", (0, 0, 0.4), None, None),
    105: (glyphs.flower(C, C, R, petals=5, petal=0.42), "#9b5cf6", (0, 0, 0.42), None, None),
    106: (glyphs.rounded_polygon_path(glyphs.regular_points(C, C, R, 6, rotation=0), 0.12), "#0fa89a", (0, 0, 0.46),
          None, None),
    107: (glyphs.crown(C, C + 2, R), "#ffb800", (0, 0.2, 0.36), None, None),
    108: (glyphs.gem(C, C + 2, R), "#ff5fc8", (0, -0.1, 0.36), _gem_facets, None),
    109: (glyphs.rounded_polygon_path(glyphs.star_points(C, C, R, R * 0.42, 4, -90), 0.1), "#ff7a45", (0, 0, 0.32),
          None, None),
    110: (glyphs.rounded_rect_path(C - R * 0.86, C - R * 0.86, R * 1.72, R * 1.72, R * 0.4), "#7cc63a", (0, 0, 0.48),
          None, None),
    111: (glyphs.drop(C, C, R), "#2a7fe8", (0, 0.25, 0.4), None, None),
    112: (glyphs.shield(C, C, R), "#7b3fe4", (0, -0.1, 0.42), None, None),
    113: (glyphs.paw(C, C, R), "#d9822b", (0, 0.3, 0.34), None, None),
    114: (glyphs.bolt(C, C, R), "#ffd21e", None, None, None),
    115: (glyphs.cat_face(C, C, R), "#f472b6", (0, 0.14, 0.42), _cat_ears, None),
    116: (glyphs.flower(C, C, R, petals=8, petal=0.3), "#f59e0b", (0, 0, 0.4), None, None),
    117: (glyphs.rounded_polygon_path(glyphs.regular_points(C, C, R, 8, rotation=-67.5), 0.1), "#e8343f",
          (0, 0, 0.48), None, None),
    118: (glyphs.plus_shape(C, C, R), "#10b981", (0, 0, 0.34), None, None),
    119: (glyphs.cloud(C, C, R), "#4f9cf9", (0, 0.12, 0.36), None, None),
    120: (glyphs.spade(C, C, R), "#5b21b6", (0, 0.05, 0.36), None, None),
    121: (glyphs.bell(C, C, R), "#e0a800", (0, 0, 0.36), None, None),
    122: (glyphs.circle_path(C, C, R) + glyphs.circle_path_ccw(C, C, R * 0.36), "#ec4899", None, _donut_sprinkles,
          None),
    123: (glyphs.rounded_polygon_path(glyphs.star_points(C, C + 2, R, R * 0.5), 0.16), "#d62fae", (0, 0.05, 0.36),
          None, _rainbow_body),
    # stage skins: 200 beach, 201 jackpot stages, 202 desert, 203 underwater, 204 space, 205 volcano, 206 casino
    200: (glyphs.shell(C, C, R), "#ff8a65", (0, 0.12, 0.38), None, None),
    201: (glyphs.rounded_polygon_path(glyphs.star_points(C, C, R, R * 0.62, 8, -90), 0.12), "#ffc81e",
          (0, 0, 0.4), None, _gold_body),
    202: (glyphs.sun(C, C, R, rays=12), "#ff7a1a", (0, 0, 0.46), _sun_disc, None),
    203: (glyphs.fish(C, C, R), "#1fb5d6", (-0.2, 0, 0.34), _fish_face, None),
    204: (glyphs.planet(C, C, R), "#8b5cf6", (0, -0.08, 0.36), _planet_ring, None),
    205: (glyphs.flame(C, C, R), "#ff4d1a", (0, 0.28, 0.36), None, None),
    206: (glyphs.chip_rim(C, C, R), "#d61f3c", (0, 0, 0.46), _chip_marks, None),
}


def skin(skin_id):
    d, color, window, extra, body = SKINS[skin_id]
    svg = Svg(SKIN_SIZE, SKIN_SIZE)
    daub(svg, d, color, body(svg) if body else None)
    if extra:
        extra(svg, color)
    if window:
        _window(svg, color if not body else lighter(color, 0.2), *window)
    gloss(svg)
    if skin_id in (123, 201):
        sparkle(svg, C + R * 0.8, C - R * 0.8, 7)
    return svg


def build(write):
    for skin_id in SKINS:
        write(f"Dynamic/Skin/skin_{skin_id}", skin(skin_id))
