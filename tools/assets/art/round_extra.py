"""Pieces of the round screen drawn by the round's own engineer: the mark behind a called number
on the number board."""
from svg import Svg

NUMBER_LIT_SIZE = (48, 26)  # one entry of the number board (50 x 26 apart)


def number_lit():
    """A lit pill behind a called number: bright glass with a white rim, so a called number
    stands out by brightness and shape, not by its colour alone."""
    w, h = NUMBER_LIT_SIZE
    svg = Svg(w, h)
    svg.rect(1, 1, w - 2, h - 2, rx=(h - 2) / 2, fill="#ffffff", fill_opacity=0.2,
             stroke="#ffffff", stroke_opacity=0.85, stroke_width=2)
    svg.rect(6, 4, w - 12, 6, rx=3, fill="#ffffff", fill_opacity=0.22)
    return svg


def build(write):
    write("UI/Game/number_lit", number_lit())
