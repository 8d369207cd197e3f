"""Small SVG writer for the game's art.

Only emits what SDL_image's built-in nanosvg draws: basic shapes, paths, linear and radial
gradients, fill/stroke/opacity attributes and transforms. No text, filters, masks or CSS.
"""
import re


def num(value):
    """Shortest readable form of a number: 12, 12.5, 0.25."""
    if isinstance(value, int):
        return str(value)
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def attrs(values):
    """Turns keyword arguments into SVG attributes (stroke_width -> stroke-width)."""
    parts = []
    for key, value in values.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        text = num(value) if isinstance(value, (int, float)) else str(value)
        parts.append(f'{name}="{text}"')
    return " ".join(parts)


def points(pairs):
    """Point list for polygon/polyline."""
    return " ".join(f"{num(x)},{num(y)}" for x, y in pairs)


class Svg:
    """One SVG document at its natural size in reference pixels."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self._defs = []
        self._body = []
        self._next_id = 0
        self._embedded = 0

    def _new_id(self):
        self._next_id += 1
        return f"g{self._next_id}"

    @staticmethod
    def _coord(value, user_space):
        # nanosvg reads bare numbers as pixels even in bounding-box units, so those use percent
        return num(value) if user_space else f"{num(value * 100)}%"

    @staticmethod
    def _stops(stops):
        out = []
        for stop in stops:
            offset, color = stop[0], stop[1]
            opacity = stop[2] if len(stop) > 2 else 1
            extra = "" if opacity == 1 else f' stop-opacity="{num(opacity)}"'
            out.append(f'<stop offset="{num(offset)}" stop-color="{color}"{extra}/>')
        return "".join(out)

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, user_space=False):
        """Linear gradient (top to bottom by default); returns the fill reference."""
        gid = self._new_id()
        units = ' gradientUnits="userSpaceOnUse"' if user_space else ""
        c = [self._coord(v, user_space) for v in (x1, y1, x2, y2)]
        self._defs.append(
            f'<linearGradient id="{gid}" x1="{c[0]}" y1="{c[1]}" x2="{c[2]}" y2="{c[3]}"{units}>'
            f"{self._stops(stops)}</linearGradient>")
        return f"url(#{gid})"

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, user_space=False):
        """Radial gradient; returns the fill reference."""
        gid = self._new_id()
        units = ' gradientUnits="userSpaceOnUse"' if user_space else ""
        c = [self._coord(v, user_space) for v in (cx, cy, r)]
        self._defs.append(
            f'<radialGradient id="{gid}" cx="{c[0]}" cy="{c[1]}" r="{c[2]}"{units}>'
            f"{self._stops(stops)}</radialGradient>")
        return f"url(#{gid})"

    def add(self, element):
        self._body.append(element)

    def circle(self, cx, cy, r, **kw):
        self.add(f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" {attrs(kw)}/>')

    def ellipse(self, cx, cy, rx, ry, **kw):
        self.add(f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(rx)}" ry="{num(ry)}" {attrs(kw)}/>')

    def rect(self, x, y, w, h, rx=0, **kw):
        corner = f' rx="{num(rx)}"' if rx else ""
        self.add(f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}"{corner} {attrs(kw)}/>')

    def path(self, d, **kw):
        self.add(f'<path d="{d}" {attrs(kw)}/>')

    def polygon(self, pairs, **kw):
        self.add(f'<polygon points="{points(pairs)}" {attrs(kw)}/>')

    def line(self, x1, y1, x2, y2, **kw):
        self.add(f'<line x1="{num(x1)}" y1="{num(y1)}" x2="{num(x2)}" y2="{num(y2)}" {attrs(kw)}/>')

    def embed(self, other, x=0, y=0, scale=1.0):
        """Draws another picture into this one, its top left corner at (x, y), scaled."""
        self._embedded += 1
        prefix = f"e{self._embedded}_"

        def rename(text):
            return re.sub(r'(id="|url\(#)([\w-]+)', lambda m: m.group(1) + prefix + m.group(2), text)

        self._defs.extend(rename(d) for d in other._defs)
        self.group(f"translate({num(x)} {num(y)}) scale({f'{scale:.4f}'.rstrip('0').rstrip('.')})")
        self._body.extend(rename(b) for b in other._body)
        self.end_group()

    def group(self, transform):
        """Opens a transformed group; close it with end_group()."""
        self.add(f'<g transform="{transform}">')

    def end_group(self):
        self.add("</g>")

    def text(self):
        defs = f"<defs>{''.join(self._defs)}</defs>" if self._defs else ""
        body = "\n".join(self._body)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                f'viewBox="0 0 {self.width} {self.height}">\n{defs}\n{body}\n</svg>\n')
