#!/usr/bin/env python3
"""Lays the game's pictures out as a screen would, with sample words and numbers in the game's fonts.

Usage: tools/assets/mockup.py OUT_DIR [SCREEN ...] [--assets DIR]

Writes OUT_DIR/<screen>.png at 1334 x 750 for each screen named (all without names). The layouts
here are the ones the asset catalogue (assets/README.md) suggests; they show that text areas,
slots and sizes fit together. They are not the game's screens.
"""
import argparse
import ctypes
import os
import sys
from ctypes import c_int, c_void_p

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "art"))

import mockup_screens  # noqa: E402
from preview import REPO_ROOT, Color, Rect, Renderer  # noqa: E402

WIDTH, HEIGHT = 1334, 750


class Canvas:
    """A 1334 x 750 picture on which pictures are placed by resource path and text is written."""

    def __init__(self, renderer, asset_dir):
        self.r = renderer
        self.assets = asset_dir
        self.surface = renderer.canvas(WIDTH, HEIGHT)
        renderer.fill(self.surface, 0, 0, WIDTH, HEIGHT, (0, 0, 0))
        self.fonts = {}
        self.r.ttf.TTF_SetFontOutline.argtypes = [c_void_p, c_int]

    def picture(self, resource, x, y, scale=1.0, w=None, h=None, centre=False):
        """Places a picture at (x, y) (its centre with centre=True), at natural size times scale."""
        file = os.path.join(self.assets, resource + ".svg")
        natural = self.r.svg(file)
        nw, nh = natural.contents.w, natural.contents.h
        self.r.free(natural)
        pw, ph = round((w or nw) * scale), round((h or nh) * scale)
        pic = self.r.svg(file, pw, ph)
        if centre:
            x, y = x - pw / 2, y - ph / 2
        self.r.blit(pic, self.surface, round(x), round(y))
        self.r.free(pic)
        return pw, ph

    def _font(self, face, size):
        key = (face, size)
        if key not in self.fonts:
            file = os.path.join(REPO_ROOT, "assets", "fonts", face + ".ttf")
            self.fonts[key] = self.r.ttf.TTF_OpenFont(file.encode(), size)
        return self.fonts[key]

    def text(self, words, cx, cy, size, color=(255, 255, 255), face="Display", outline=None):
        """Writes words centred on (cx, cy); outline=(rgb, px) draws a dark rim behind them."""
        font = self._font(face, size)
        layers = []
        if outline:
            rgb, px = outline
            self.r.ttf.TTF_SetFontOutline(font, px)
            layers.append((self.r.ttf.TTF_RenderUTF8_Blended(font, words.encode(), Color(*rgb, 255)), 0))
            self.r.ttf.TTF_SetFontOutline(font, 0)
            layers.append((self.r.ttf.TTF_RenderUTF8_Blended(font, words.encode(), Color(*color, 255)), px))
        else:
            layers.append((self.r.ttf.TTF_RenderUTF8_Blended(font, words.encode(), Color(*color, 255)), 0))
        base_w = layers[0][0].contents.w
        base_h = layers[0][0].contents.h
        for surface, offset in layers:
            self.r.blit(surface, self.surface, round(cx - base_w / 2) + offset, round(cy - base_h / 2) + offset)
            self.r.free(surface)

    def veil(self, x, y, w, h, rgb=(0, 0, 0), alpha=150):
        """A translucent rectangle, as a dialog mask."""
        layer = self.r.canvas(w, h)
        self.r.sdl.SDL_FillRect(layer, None, alpha << 24 | rgb[2] << 16 | rgb[1] << 8 | rgb[0])
        self.r.sdl.SDL_SetSurfaceBlendMode.argtypes = [ctypes.c_void_p, c_int]
        self.r.sdl.SDL_SetSurfaceBlendMode(layer, 1)
        self.r.sdl.SDL_UpperBlit(layer, None, self.surface, ctypes.byref(Rect(x, y, 0, 0)))
        self.r.free(layer)

    def save(self, file):
        self.r.save(self.surface, file)
        self.r.free(self.surface)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("out")
    parser.add_argument("screens", nargs="*", help=", ".join(sorted(mockup_screens.SCREENS)))
    parser.add_argument("--assets", default=os.path.join(REPO_ROOT, "assets"))
    args = parser.parse_args()
    unknown = [name for name in args.screens if name not in mockup_screens.SCREENS]
    if unknown:
        parser.error(f"unknown screen {unknown[0]}; known: {', '.join(sorted(mockup_screens.SCREENS))}")
    renderer = Renderer()
    for name in args.screens or sorted(mockup_screens.SCREENS):
        canvas = Canvas(renderer, args.assets)
        mockup_screens.SCREENS[name](canvas)
        canvas.save(os.path.join(args.out, name + ".png"))
        print(f"wrote {os.path.join(args.out, name + '.png')}")


if __name__ == "__main__":
    main()
