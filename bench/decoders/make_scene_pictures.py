#!/usr/bin/env python3
"""Writes scene-sized pictures (600 x 400) in every format the game reads, in
the picture corpus's layout (OUT/<name>, OUT/<name>.rgba, OUT/corpus.json),
for timing the decoders on files of the size a story holds.

The picture is smooth shading with hard-edged shapes, as a background is;
each lossless file's reference is the picture it was made from, a JPEG's the
decode of Pillow (libjpeg).
"""
import io
import json
import os
import shutil
import subprocess
import sys

from PIL import Image, ImageDraw

OUT = sys.argv[1]
W, H = 600, 400
ROWS = []


def scene():
    image = Image.new("RGB", (W, H))
    pixels = image.load()
    for y in range(H):
        for x in range(W):
            pixels[x, y] = ((x * 255) // W, (y * 255) // H, ((x + y) * 97 // 13) % 256)
    draw = ImageDraw.Draw(image)
    for i in range(12):
        box = (40 * i, 25 * i, 40 * i + 120, 25 * i + 90)
        draw.ellipse(box, fill=((i * 41) % 256, 200 - i * 9, (i * 77) % 256))
    return image


def rows_of(image):
    rgba = image.convert("RGBA")
    return rgba.tobytes(), rgba.width, rgba.height


def add(name, data, family, reference, kind="bitmap", tolerance=0):
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)
    pixels, w, h = rows_of(reference)
    with open(os.path.join(OUT, name + ".rgba"), "wb") as f:
        f.write(pixels)
    ROWS.append({"file": name, "outcome": "shown", "picture": kind, "tolerance": tolerance, "family": family,
                 "width": w, "height": h})


def saved(image, fmt, **options):
    buf = io.BytesIO()
    image.save(buf, fmt, **options)
    return buf.getvalue()


def magick(source, *args):
    tool = shutil.which("convert-im6.q16") or shutil.which("convert")
    return subprocess.run([tool, "png:-", *args], input=saved(source, "PNG"), stdout=subprocess.PIPE,
                          check=True).stdout


def main():
    image = scene()
    few = image.quantize(256, dither=Image.Dither.NONE).convert("RGB")
    add("scene_bmp24", saved(image, "BMP"), "BMP plain", image)
    add("scene_bmp8", saved(few.quantize(256, dither=Image.Dither.NONE), "BMP"), "BMP plain", few)
    add("scene_rle8", magick(few, "-type", "Palette", "-compress", "RLE", "BMP3:-"), "BMP RLE", few)
    add("scene_bmp_v5", magick(image, "-alpha", "off", "BMP:-"), "BMP V2-V5 headers", image)
    add("scene_os2_24", magick(image, "BMP2:-"), "BMP OS/2", image)
    add("scene_png", saved(image, "PNG"), "PNG", image)
    add("scene_png_palette", saved(few.quantize(256, dither=Image.Dither.NONE), "PNG"), "PNG", few)
    add("scene_png16", magick(image, "-depth", "16", "PNG48:-"), "PNG", image)
    add("scene_gif", saved(few, "GIF", interlace=False), "GIF", few)
    for name, options in (("scene_jpeg", {"quality": 90}), ("scene_jpeg_progressive",
                                                           {"quality": 90, "progressive": True})):
        data = saved(image, "JPEG", **options)
        add(name, data, "JPEG", Image.open(io.BytesIO(data)), tolerance=3)
    # An icon of four sizes; the game's own size is 32 x 32, which is judged.
    icon = Image.new("RGBA", (256, 256), (0, 0, 0, 0))
    ImageDraw.Draw(icon).ellipse((8, 8, 248, 248), fill=(220, 60, 90, 255))
    data = saved(icon, "ICO", sizes=[(16, 16), (32, 32), (48, 48), (256, 256)], bitmap_format="bmp")
    entry = Image.open(io.BytesIO(data))
    entry.size = (32, 32)
    add("scene_ico", data, "ICO", entry.convert("RGBA"), kind="icon")
    with open(os.path.join(OUT, "corpus.json"), "w") as f:
        json.dump(ROWS, f, indent=1)


main()
