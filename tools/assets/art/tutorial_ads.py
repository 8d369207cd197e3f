"""The tutorial's highlight ring, pointing hand and speech bubble, and the desktop sandbox's test ads.

The test ads must never pass for real advertising: black and yellow hazard stripes round every
edge, a grey body, a placeholder picture, and room at the top for the words "TEST AD".
"""
import glyphs
from palette import GOLD, GOLD_DARK, GOLD_LIGHT, darker
from shapes import glow, icon_path
from sky import HEIGHT, WIDTH
from svg import Svg

RING_SIZE = 220
HAND_SIZE = (120, 150)
HAND_TIP = (22, 10)
BUBBLE_SIZE = (440, 170)
BUBBLE_TEXT = (30, 22, 380, 100)
SIDE_BUBBLE_SIZE = (340, 170)
SIDE_BUBBLE_TAIL = (336, 85)  # the tip of its tail, on its right side
SIDE_BUBBLE_TEXT = (24, 20, 272, 130)
AD_STRIPE = 28
AD_TITLE = (367, 56, 600, 80)  # "TEST AD"
AD_TEXT = (267, 560, 800, 60)
AD_CLOSE = (1236, 94)  # centre of the close button and of the countdown ring
BANNER_SIZE = (640, 100)
CLOSE_SIZE = 72
COUNTDOWN_SIZE = 96
HAZARD = "#ffd21e"


def ring():
    """The tutorial's highlight: a glowing gold ring to lay around the thing to tap."""
    s = RING_SIZE
    c = s / 2
    svg = Svg(s, s)
    glow(svg, c, c, c, "#ffe28a", opacity=0.5)
    band = glyphs.circle_path(c, c, 96) + glyphs.circle_path_ccw(c, c, 82)
    svg.path(band, fill=svg.linear([(0, GOLD_LIGHT), (0.5, GOLD), (1, GOLD_DARK)]))
    svg.circle(c, c, 89, fill="none", stroke="#ffffff", stroke_width=3, stroke_dasharray="14 10")
    return svg


def hand():
    """A pointing hand; the fingertip is at (22,10), the hand comes from the lower right."""
    w, h = HAND_SIZE
    svg = Svg(w, h)
    glove = ("M22 10Q30 4 36 12L58 58Q64 50 72 54Q80 50 86 58Q94 56 98 64Q108 66 108 78L110 104"
             "Q110 128 90 140L62 146Q44 146 36 130L20 96Q16 86 26 84Q34 84 40 94L46 104L14 24Q12 14 22 10Z")
    svg.path(glove, fill="#000000", fill_opacity=0.3, transform="translate(4 5)")
    svg.path(glove, fill=svg.linear([(0, "#ffffff"), (1, "#e6dcf7")]), stroke="#2b1745", stroke_width=4,
             stroke_linejoin="round")
    for x0, y0, x1, y1 in ((58, 58, 64, 76), (72, 54, 76, 74), (86, 58, 88, 76)):
        svg.path(f"M{x0} {y0}L{x1} {y1}", fill="none", stroke="#2b1745", stroke_width=3, stroke_linecap="round")
    svg.rect(44, 124, 60, 16, rx=6, fill=svg.linear([(0, "#ff6fd0"), (1, "#8e1f9e")]),
             transform="rotate(-16 74 132)")
    return svg


def bubble():
    """The tutorial's speech bubble for its words; its tail points down at the left."""
    w, h = BUBBLE_SIZE
    svg = Svg(w, h)
    shape = glyphs.rounded_rect_path(4, 4, w - 8, 130, 30) + glyphs.polygon_path([(60, 126), (110, 126), (54, 164)])
    svg.path(shape, fill="#000000", fill_opacity=0.3, transform="translate(0 4)")
    svg.path(shape, fill="#ffffff", stroke=GOLD, stroke_width=4, stroke_linejoin="round")
    svg.rect(8, 8, w - 16, 124, rx=26, fill="#ffffff")
    return svg


def bubble_side():
    """A narrower speech bubble for the words beside an element; its tail points right."""
    w, h = SIDE_BUBBLE_SIZE
    tip_x, tip_y = SIDE_BUBBLE_TAIL
    body = 308  # the body's width; the tail starts 8 inside its right edge, as the wide one's
    svg = Svg(w, h)
    shape = glyphs.rounded_rect_path(4, 4, body, h - 8, 30) + glyphs.polygon_path(
        [(body - 4, tip_y - 24), (body - 4, tip_y + 24), (tip_x, tip_y)])
    svg.path(shape, fill="#000000", fill_opacity=0.3, transform="translate(0 4)")
    svg.path(shape, fill="#ffffff", stroke=GOLD, stroke_width=4, stroke_linejoin="round")
    svg.rect(8, 8, body - 8, h - 16, rx=26, fill="#ffffff")
    return svg


def _hazard_frame(svg, w, h, band):
    """Black and yellow stripes along all four edges of a w x h rectangle."""
    svg.rect(0, 0, w, h, fill="#111111")
    step = band
    x = -h
    while x < w + h:
        svg.polygon([(x, 0), (x + step, 0), (x + step + h, h), (x + h, h)], fill=HAZARD)
        x += 2 * step


def _placeholder(svg, x, y, w, h):
    """A generic picture placeholder: frame, sun and two mountains, no product of anyone's."""
    svg.rect(x, y, w, h, rx=16, fill="#cfcfd6", stroke="#7a7a86", stroke_width=6, stroke_dasharray="24 14")
    svg.circle(x + w * 0.72, y + h * 0.3, h * 0.12, fill="#9a9aa6")
    svg.polygon([(x + w * 0.12, y + h * 0.85), (x + w * 0.38, y + h * 0.4), (x + w * 0.6, y + h * 0.85)], fill="#8a8a96")
    svg.polygon([(x + w * 0.45, y + h * 0.85), (x + w * 0.66, y + h * 0.52), (x + w * 0.88, y + h * 0.85)],
                fill="#a6a6b2")


def test_ad(rewarded):
    """The sandbox's full-screen test ad (interstitial, or rewarded video with a play button)."""
    svg = Svg(WIDTH, HEIGHT)
    _hazard_frame(svg, WIDTH, HEIGHT, 40)
    s = AD_STRIPE
    svg.rect(s, s, WIDTH - 2 * s, HEIGHT - 2 * s, fill=svg.linear([(0, "#5c5c66"), (1, "#3a3a42")]))
    x, y, tw, th = AD_TITLE
    svg.rect(x, y, tw, th, rx=16, fill="#111111", stroke=HAZARD, stroke_width=5)
    _placeholder(svg, 417, 170, 500, 360)
    if rewarded:
        svg.circle(667, 350, 86, fill="#000000", fill_opacity=0.55, stroke="#ffffff", stroke_width=6)
        svg.path(glyphs.rounded_polygon_path([(640, 300), (712, 350), (640, 400)], 0.12), fill="#ffffff")
    tx, ty, tw2, th2 = AD_TEXT
    svg.rect(tx, ty, tw2, th2, rx=14, fill="#000000", fill_opacity=0.35)
    return svg


def test_banner():
    """A test banner strip: hazard edges, grey middle with room for words."""
    w, h = BANNER_SIZE
    svg = Svg(w, h)
    _hazard_frame(svg, w, h, 18)
    svg.rect(12, 12, w - 24, h - 24, rx=8, fill="#4a4a54")
    _placeholder(svg, 24, 20, 90, 60)
    return svg


def close_button():
    """The test ad's close button: white cross on black, ringed in yellow."""
    s = CLOSE_SIZE
    svg = Svg(s, s)
    svg.circle(s / 2, s / 2, s / 2 - 2, fill="#111111", stroke=HAZARD, stroke_width=4)
    icon_path(svg, glyphs.cross(s / 2, s / 2, 17), drop=0)
    return svg


def countdown_ring(fill):
    """The seconds left before the test ad can close: a track, and a ring to fill around it."""
    s = COUNTDOWN_SIZE
    c = s / 2
    svg = Svg(s, s)
    band = glyphs.circle_path(c, c, 44) + glyphs.circle_path_ccw(c, c, 34)
    if fill:
        svg.path(band, fill=HAZARD)
    else:
        svg.circle(c, c, 44, fill="#111111", fill_opacity=0.8)
        svg.path(band, fill=darker(HAZARD, 0.6))
    return svg


def build(write):
    write("UI/Tutorial/ring", ring())
    write("UI/Tutorial/hand", hand())
    write("UI/Tutorial/bubble", bubble())
    write("UI/Tutorial/bubble_side", bubble_side())
    write("UI/Ads/interstitial", test_ad(False))
    write("UI/Ads/rewarded", test_ad(True))
    write("UI/Ads/banner", test_banner())
    write("UI/Ads/close", close_button())
    write("UI/Ads/countdown_bg", countdown_ring(False))
    write("UI/Ads/countdown_fill", countdown_ring(True))
