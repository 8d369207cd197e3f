#!/usr/bin/env python3
"""Renders the game's SVG pictures through SDL_image itself, to look at them as the game draws them.

Usage:
  tools/assets/preview.py OUT_DIR [PATTERN ...] [--assets DIR] [--sheet FILE.png] [--grey]
                                  [--scale S] [--tile N]

Every picture under the asset folder whose resource path matches one of the patterns (shell
globs such as "Dynamic/Skin/*"; all pictures without a pattern) is rasterised at its natural
size times S with IMG_LoadSizedSVG_RW and written to OUT_DIR/<resource path>.png. --sheet also
lays the matches out on one contact sheet over a dark and a light check, each tile N pixels
with the picture's name under it; --grey writes the sheet in greyscale too (FILE-grey.png), to
check that shapes and contrast, not only colour, tell pictures apart.
Standard library only: SDL2, SDL2_image and SDL2_ttf are reached through ctypes.
"""
import argparse
import ctypes
import fnmatch
import math
import os
import sys
from ctypes import POINTER, Structure, c_char_p, c_int, c_uint8, c_uint32, c_void_p

REPO_ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
PIXELFORMAT_RGBA32 = 0x16762004  # SDL_PIXELFORMAT_ABGR8888: bytes R, G, B, A in memory
LABEL_HEIGHT = 18


class Rect(Structure):
    _fields_ = [("x", c_int), ("y", c_int), ("w", c_int), ("h", c_int)]


class Surface(Structure):
    _fields_ = [("flags", c_uint32), ("format", c_void_p), ("w", c_int), ("h", c_int),
                ("pitch", c_int), ("pixels", c_void_p), ("userdata", c_void_p), ("locked", c_int),
                ("list_blitmap", c_void_p), ("clip_rect", Rect), ("map", c_void_p),
                ("refcount", c_int)]


class Color(Structure):
    _fields_ = [("r", c_uint8), ("g", c_uint8), ("b", c_uint8), ("a", c_uint8)]


SurfacePtr = POINTER(Surface)


def load_libraries():
    sdl = ctypes.CDLL("libSDL2-2.0.so.0")
    image = ctypes.CDLL("libSDL2_image-2.0.so.0")
    ttf = ctypes.CDLL("libSDL2_ttf-2.0.so.0")
    sdl.SDL_RWFromFile.restype = c_void_p
    sdl.SDL_RWFromFile.argtypes = [c_char_p, c_char_p]
    sdl.SDL_RWclose.argtypes = [c_void_p]
    sdl.SDL_CreateRGBSurfaceWithFormat.restype = SurfacePtr
    sdl.SDL_CreateRGBSurfaceWithFormat.argtypes = [c_uint32, c_int, c_int, c_int, c_uint32]
    sdl.SDL_ConvertSurfaceFormat.restype = SurfacePtr
    sdl.SDL_ConvertSurfaceFormat.argtypes = [SurfacePtr, c_uint32, c_uint32]
    sdl.SDL_FreeSurface.argtypes = [SurfacePtr]
    sdl.SDL_FillRect.argtypes = [SurfacePtr, POINTER(Rect), c_uint32]
    sdl.SDL_UpperBlit.argtypes = [SurfacePtr, POINTER(Rect), SurfacePtr, POINTER(Rect)]
    sdl.SDL_GetError.restype = c_char_p
    image.IMG_LoadSizedSVG_RW.restype = SurfacePtr
    image.IMG_LoadSizedSVG_RW.argtypes = [c_void_p, c_int, c_int]
    image.IMG_SavePNG.argtypes = [SurfacePtr, c_char_p]
    ttf.TTF_OpenFont.restype = c_void_p
    ttf.TTF_OpenFont.argtypes = [c_char_p, c_int]
    ttf.TTF_RenderUTF8_Blended.restype = SurfacePtr
    ttf.TTF_RenderUTF8_Blended.argtypes = [c_void_p, c_char_p, Color]
    ttf.TTF_Init()
    return sdl, image, ttf


class Renderer:
    def __init__(self):
        self.sdl, self.image, self.ttf = load_libraries()
        font_file = os.path.join(REPO_ROOT, "assets", "fonts", "Body.ttf")
        self.font = self.ttf.TTF_OpenFont(font_file.encode(), 12) if os.path.exists(font_file) else None

    def svg(self, file, width=0, height=0):
        """The SVG rasterised at width x height (0 keeps the aspect; both 0: its own size), RGBA."""
        source = self.sdl.SDL_RWFromFile(file.encode(), b"rb")
        if not source:
            raise RuntimeError(f"{file}: cannot open")
        loaded = self.image.IMG_LoadSizedSVG_RW(source, width, height)
        self.sdl.SDL_RWclose(source)
        if not loaded:
            raise RuntimeError(f"{file}: {self.sdl.SDL_GetError().decode()}")
        rgba = self.sdl.SDL_ConvertSurfaceFormat(loaded, PIXELFORMAT_RGBA32, 0)
        self.sdl.SDL_FreeSurface(loaded)
        return rgba

    def canvas(self, width, height):
        return self.sdl.SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, PIXELFORMAT_RGBA32)

    def fill(self, surface, x, y, w, h, rgb):
        r, g, b = rgb
        self.sdl.SDL_FillRect(surface, ctypes.byref(Rect(x, y, w, h)), 0xff000000 | b << 16 | g << 8 | r)

    def blit(self, picture, target, x, y):
        self.sdl.SDL_UpperBlit(picture, None, target, ctypes.byref(Rect(x, y, 0, 0)))

    def label(self, target, text, x, y, max_width):
        if not self.font:
            return
        while text:
            rendered = self.ttf.TTF_RenderUTF8_Blended(self.font, text.encode(), Color(230, 225, 245, 255))
            if rendered and rendered.contents.w <= max_width:
                self.blit(rendered, target, x + (max_width - rendered.contents.w) // 2, y)
                self.sdl.SDL_FreeSurface(rendered)
                return
            if rendered:
                self.sdl.SDL_FreeSurface(rendered)
            text = text[1:]

    def save(self, surface, file):
        os.makedirs(os.path.dirname(os.path.abspath(file)), exist_ok=True)
        if self.image.IMG_SavePNG(surface, file.encode()) != 0:
            raise RuntimeError(f"{file}: {self.sdl.SDL_GetError().decode()}")

    def free(self, surface):
        self.sdl.SDL_FreeSurface(surface)


def to_grey(surface):
    """Replaces every pixel by its luma (Rec. 601), keeping alpha."""
    s = surface.contents
    size = s.pitch * s.h
    data = (ctypes.c_uint8 * size).from_address(s.pixels)
    raw = bytearray(data)
    for i in range(0, size, 4):
        luma = (raw[i] * 299 + raw[i + 1] * 587 + raw[i + 2] * 114) // 1000
        raw[i] = raw[i + 1] = raw[i + 2] = luma
    ctypes.memmove(s.pixels, bytes(raw), size)


def find_pictures(asset_dir, patterns):
    found = []
    for folder, _, files in os.walk(asset_dir):
        for name in files:
            if name.endswith(".svg"):
                resource = os.path.relpath(os.path.join(folder, name), asset_dir)[:-4]
                if not patterns or any(fnmatch.fnmatch(resource, p) for p in patterns):
                    found.append(resource)
    return sorted(found, key=natural_key)


def natural_key(text):
    """Sorts skin_9 before skin_10."""
    parts, digits = [], ""
    for ch in text + "/":
        if ch.isdigit():
            digits += ch
            continue
        if digits:
            parts.append((1, int(digits), ""))
            digits = ""
        parts.append((0, 0, ch))
    return parts


def contact_sheet(renderer, asset_dir, resources, tile, file, grey):
    columns = max(1, min(len(resources), 1600 // (tile + 8)))
    rows = math.ceil(len(resources) / columns)
    cell_w, cell_h = tile + 8, tile + 8 + LABEL_HEIGHT
    sheet = renderer.canvas(columns * cell_w, rows * cell_h)
    renderer.fill(sheet, 0, 0, columns * cell_w, rows * cell_h, (24, 14, 48))
    for index, resource in enumerate(resources):
        x, y = (index % columns) * cell_w + 4, (index // columns) * cell_h + 4
        # half dark, half light check: art must read on the night sky and on a bright stage
        renderer.fill(sheet, x, y, tile // 2, tile, (40, 22, 84))
        renderer.fill(sheet, x + tile // 2, y, tile - tile // 2, tile, (200, 200, 210))
        natural = renderer.svg(os.path.join(asset_dir, resource + ".svg"))
        w, h = natural.contents.w, natural.contents.h
        renderer.free(natural)
        fit = min(tile / w, tile / h, 1.0)
        picture = renderer.svg(os.path.join(asset_dir, resource + ".svg"), max(1, round(w * fit)),
                               max(1, round(h * fit)))
        p = picture.contents
        renderer.blit(picture, sheet, x + (tile - p.w) // 2, y + (tile - p.h) // 2)
        renderer.free(picture)
        renderer.label(sheet, os.path.basename(resource) + f" {w}x{h}", x, y + tile + 2, tile)
    renderer.save(sheet, file)
    if grey:
        to_grey(sheet)
        renderer.save(sheet, file[:-4] + "-grey.png")
    renderer.free(sheet)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("out")
    parser.add_argument("patterns", nargs="*")
    parser.add_argument("--assets", default=os.path.join(REPO_ROOT, "assets"))
    parser.add_argument("--sheet")
    parser.add_argument("--grey", action="store_true")
    parser.add_argument("--scale", type=float, default=1.0)
    parser.add_argument("--tile", type=int, default=160)
    args = parser.parse_args()

    renderer = Renderer()
    resources = find_pictures(args.assets, args.patterns)
    if not resources:
        sys.exit("no picture matches")
    for resource in resources:
        file = os.path.join(args.assets, resource + ".svg")
        width = 0
        if args.scale != 1.0:
            natural = renderer.svg(file)
            width = max(1, round(natural.contents.w * args.scale))
            renderer.free(natural)
        picture = renderer.svg(file, width, 0)
        renderer.save(picture, os.path.join(args.out, resource + ".png"))
        renderer.free(picture)
    if args.sheet:
        contact_sheet(renderer, args.assets, resources, args.tile, args.sheet, args.grey)
    print(f"rendered {len(resources)} pictures into {args.out}")


if __name__ == "__main__":
    main()
