#!/usr/bin/env python3
"""Writes the see-through pictures the scene is judged on, as authors' tools
write them: OUT/<name> is the file, OUT/<name>.rgba the pixels Pillow reads
from it (width x height x straight RGBA, top row first), and OUT/made.json
lists the files made.

A figure is 200 x 400: clear around a body, the body opaque except a band
half see-through and a spot in the game's key colour; an event picture is
600 x 400, opaque with a clear hole and a half see-through band. Pillow
writes RGBA PNGs and GIFs with a transparent index; ImageMagick writes the
same pictures as it does when an author exports a PNG32 or a GIF from it.
"""
import json
import os
import shutil
import subprocess
import sys

from PIL import Image

OUT = sys.argv[1]
MADE = []
KEY = (255, 0, 128)


def figure():
    image = Image.new("RGBA", (200, 400), (12, 34, 56, 0))
    for y in range(100, 400):
        for x in range(40, 160):
            alpha = 128 if 250 <= y < 270 else 255
            image.putpixel((x, y), (x, 60 + y % 150, 30, alpha))
    for y in range(200, 220):
        for x in range(90, 110):
            image.putpixel((x, y), KEY + (255,))
    # An edge that fades, as anti-aliased exports have.
    for y in range(100, 400):
        image.putpixel((39, y), (200, 100, 50, 64))
    return image


def event():
    image = Image.new("RGBA", (600, 400))
    for y in range(400):
        for x in range(600):
            alpha = 0 if (100 <= x < 200 and 50 <= y < 150) else 96 if 300 <= y < 320 else 255
            image.putpixel((x, y), (200, y % 256, x % 256, alpha))
    return image


def keep(name, path):
    reference = Image.open(path).convert("RGBA")
    with open(os.path.join(OUT, name + ".rgba"), "wb") as f:
        for y in range(reference.height):
            for x in range(reference.width):
                f.write(bytes(reference.getpixel((x, y))))
    MADE.append({"file": name, "width": reference.width, "height": reference.height})


def save(name, image, fmt, **options):
    path = os.path.join(OUT, name)
    image.save(path, fmt, **options)
    keep(name, path)


def gif_of(image):
    """Paletted, index 0 for every clear pixel, as a GIF holds it; a GIF has
    no partial transparency, so the half see-through band is made opaque."""
    solid = Image.new("RGBA", image.size)
    solid.paste(image)
    for y in range(image.height):
        for x in range(image.width):
            r, g, b, a = image.getpixel((x, y))
            solid.putpixel((x, y), (r, g, b, 255) if a > 0 else (0, 0, 0, 0))
    paletted = solid.convert("RGB").quantize(colors=255)
    out = Image.new("P", image.size)
    out.putpalette([0, 0, 0] + paletted.getpalette()[: 255 * 3])
    for y in range(image.height):
        for x in range(image.width):
            clear = solid.getpixel((x, y))[3] == 0
            out.putpixel((x, y), 0 if clear else paletted.getpixel((x, y)) + 1)
    return out


save("pillow_figure.png", figure(), "PNG")
save("pillow_figure.gif", gif_of(figure()), "GIF", transparency=0)
save("pillow_event.png", event(), "PNG")

magick = shutil.which("convert-im6.q16") or shutil.which("convert")
if magick:
    source = os.path.join(OUT, "source.png")
    figure().save(source)
    for name, target in (("magick_figure.png", "PNG32:"), ("magick_figure.gif", "GIF:")):
        path = os.path.join(OUT, name)
        subprocess.run([magick, source, target + path], check=True, stderr=subprocess.DEVNULL)
        keep(name, path)
    event().save(source)
    path = os.path.join(OUT, "magick_event.png")
    subprocess.run([magick, source, "PNG32:" + path], check=True, stderr=subprocess.DEVNULL)
    keep("magick_event.png", path)
    os.remove(source)

with open(os.path.join(OUT, "made.json"), "w") as f:
    json.dump(MADE, f, indent=1)
