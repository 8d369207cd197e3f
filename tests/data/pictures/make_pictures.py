#!/usr/bin/env python3
"""Makes the test pictures of this folder and the fuzz corpus of the outside picture loading.

Usage: tests/data/pictures/make_pictures.py fuzz/corpus/outside_picture tests/data/pictures
Python 3 with SDL2 and SDL2_image (through ctypes) for the JPEG files. The interlaced, 16-bit,
palette, progressive, grey and CMYK seeds of the corpus were written with the picture makers of
tests/sdl/PictureFiles.cpp."""
import ctypes, struct, zlib, os, sys
sdl = ctypes.CDLL("libSDL2-2.0.so.0"); img = ctypes.CDLL("libSDL2_image-2.0.so.0")
sdl.SDL_CreateRGBSurfaceWithFormat.restype = ctypes.c_void_p
sdl.SDL_CreateRGBSurfaceWithFormat.argtypes = [ctypes.c_uint32, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_uint32]
img.IMG_Load.restype = ctypes.c_void_p
img.IMG_Load.argtypes = [ctypes.c_char_p]
img.IMG_SaveJPG.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
sdl.SDL_FreeSurface.argtypes = [ctypes.c_void_p]

def png(w, h, pixel, path, color_type=6):
    rows = b""
    for y in range(h):
        rows += b"\0" + b"".join(bytes(pixel(x, y)) for x in range(w))
    def chunk(t, d): return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xffffffff)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, color_type, 0, 0, 0)) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
    open(path, "wb").write(data)
    return data

def jpg(src, dst, q=90):
    s = img.IMG_Load(src.encode()); img.IMG_SaveJPG(s, dst.encode(), q); sdl.SDL_FreeSurface(s)

out = sys.argv[1]
os.makedirs(out, exist_ok=True)
import math
def photo(x, y, w=480, h=360):
    # evening sky over hills with a sun: a photo-like landscape
    t = y / h
    sky = (int(255 - 90 * t), int(150 - 80 * t), int(90 + 80 * t))
    dx, dy = x - 300, y - 150
    d = math.hypot(dx, dy)
    if d < 46:
        sky = (255, 236, 170)
    elif d < 90:
        k = (90 - d) / 44 * 0.5
        sky = tuple(int(c + (255 - c) * k) for c in sky)
    hill1 = 250 + 30 * math.sin(x / 60.0)
    hill2 = 290 + 22 * math.sin(x / 37.0 + 1.3)
    if y > hill2:
        sky = (40 + int(20 * math.sin(x / 9.0)), 70, 50)
    elif y > hill1:
        sky = (80, 60, 110)
    return (sky[0], sky[1], sky[2], 255)

pics = sys.argv[2]
os.makedirs(pics, exist_ok=True)
png(480, 360, photo, "/tmp/photo.png")
jpg("/tmp/photo.png", os.path.join(pics, "photo.jpg"), 88)
png(300, 200, lambda x, y: (40 + x // 2, 90, 200 - y // 2, 255), os.path.join(pics, "wide.png"))
open(os.path.join(pics, "not_a_picture.png"), "w").write("These are my notes, not a picture.\n")
d = bytearray(png(8, 8, lambda x, y: (x * 30, y * 30, 128, 255), "/tmp/x.png"))
d[16:20] = struct.pack(">I", 30000); d[20:24] = struct.pack(">I", 30000)
open(os.path.join(pics, "absurd_size.png"), "wb").write(bytes(d))

# the fuzz corpus
c = png(4, 4, lambda x, y: (x * 60, y * 60, 200, 255 if (x + y) % 2 else 90), os.path.join(out, "rgba4.png"))
open(os.path.join(out, "cut.png"), "wb").write(c[:len(c) // 2])
png(8, 6, lambda x, y: (x * 30,), os.path.join(out, "grey.png"), color_type=0)
png(20, 12, lambda x, y: (x * 12, 200, y * 20), os.path.join(out, "rgb_wide.png"), color_type=2)
open(os.path.join(out, "absurd_size.png"), "wb").write(bytes(d))
png(16, 16, lambda x, y: (x * 16, 255 - y * 16, 60, 255), "/tmp/j.png")
jpg("/tmp/j.png", os.path.join(out, "small.jpg"), 75)
j = open(os.path.join(out, "small.jpg"), "rb").read()
open(os.path.join(out, "cut.jpg"), "wb").write(j[:len(j) * 2 // 3])
open(os.path.join(out, "text.txt"), "w").write("hello\n")
# A chunk that claims more bytes than the file has, which once hung SDL_image for good, and a
# byte-scrambled copy that did the same.
def chunk(t, d): return struct.pack(">I", len(d)) + t + d + struct.pack(">I", zlib.crc32(t + d) & 0xffffffff)
rows = b"".join(b"\0" + bytes((x * 16 + y) % 256 for x in range(16 * 6)) for y in range(16))
bkgd = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 16, 16, 16, 2, 0, 0, 0))
        + chunk(b"bKGD", struct.pack(">HHH", 1, 2, 3)) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))
open(os.path.join(out, "background.png"), "wb").write(bkgd)
long_bkgd = bkgd[:33] + struct.pack(">I", 5000) + bkgd[37:]
open(os.path.join(out, "background_5000.png"), "wb").write(long_bkgd)
open(os.path.join(pics, "background_5000.png"), "wb").write(long_bkgd)
import random
random.seed(16)
scrambled = bytearray(bkgd)
for i in range(6): scrambled[random.randrange(33, len(scrambled))] = random.randrange(256)
open(os.path.join(out, "scrambled.png"), "wb").write(bytes(scrambled))
open(os.path.join(out, "markers.jpg"), "wb").write(b"\xff\xd8\xff\xff\xd0\xff\xe1\x00\x04ab\xff\xc0\x00\x11\x08\x00\x02\x00\x03\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01\xff\xd9")
