#!/usr/bin/env python3
"""Writes the picture corpus the decoder is judged on: OUT/<name> is the file,
OUT/<name>.rgba the pixels it must give (width x height x RGBA, top row first)
and OUT/corpus.json one row per file saying what must happen.

Files are made three ways: byte by byte here, where the pixels are those this
script wrote; by Pillow, whose own decode is the reference; and by the Debian
tools authors use (ImageMagick, netpbm, icotool, gifsicle), judged against
the picture they were given.
"""
import io
import json
import os
import random
import shutil
import struct
import subprocess
import sys
import zlib

from PIL import Image

OUT = sys.argv[1]
ROWS = []

# A 7 x 5 picture of 16 colours in a pattern no decoder gets right by luck.
W, H = 7, 5
PALETTE = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128), (0, 128, 128),
           (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0), (0, 0, 255), (255, 0, 255),
           (0, 255, 255), (255, 255, 255)]


def index_at(x, y, colours=16):
    return (x * 3 + y * 5 + x * y) % colours


def rgba_of(indices, palette):
    return [[palette[i] + (255,) for i in row] for row in indices]


def pattern(colours=16, w=W, h=H):
    return [[index_at(x, y, colours) for x in range(w)] for y in range(h)]


def true_colour(w=W, h=H):
    return [[((x * 37 + y * 11) % 256, (x * 5 + y * 71) % 256, (x * y * 23 + 40) % 256, 255) for x in range(w)]
            for y in range(h)]


def add(name, data, outcome="shown", pixels=None, kind="bitmap", problem=None, words=None, tolerance=0, rows=None):
    """outcome: shown (no warning), warned (shown with one warning) or refused;
    rows: only so many top rows of the reference must match (a cut-short file
    whose remainder no reference decoder agrees on)."""
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)
    row = {"file": name, "outcome": outcome, "picture": kind, "tolerance": tolerance}
    row["family"] = family_of(name)
    if rows is not None:
        row["rows"] = rows
    if problem:
        row["problem"] = problem
    if words:
        row["words"] = words
    if pixels is not None:
        row["width"], row["height"] = len(pixels[0]), len(pixels)
        with open(os.path.join(OUT, name + ".rgba"), "wb") as f:
            for line in pixels:
                for p in line:
                    f.write(bytes(p))
    ROWS.append(row)


# The family each file is counted in when decoders are compared, by name.
FAMILIES = [("bitfields_", "BMP bit-fields"), ("header", "BMP V2-V5 headers"), ("rle", "BMP RLE"),
            ("magick_rle", "BMP RLE"), ("os2", "BMP OS/2"), ("netpbm_os2", "BMP OS/2"), ("bmp2", "not shown"),
            ("bmp_with", "not shown"), ("bmp", "BMP plain"), ("netpbm_windows", "BMP plain"),
            ("magick_bmp", "BMP V2-V5 headers"),
            ("magick_png", "PNG"), ("ico", "ICO"), ("png", "PNG"), ("gif", "GIF"), ("jpeg", "JPEG")]


def family_of(name):
    for prefix, family in FAMILIES:
        if name.startswith(prefix):
            return family
    return "not shown"


# --- BMP written byte by byte ---------------------------------------------

def pack_rows(indices, bits):
    """Bottom row first, each row padded to 32 bits."""
    out = b""
    for row in reversed(indices):
        bitstring = "".join(format(i, "0%db" % bits) for i in row)
        bitstring += "0" * (-len(bitstring) % 32)
        out += int(bitstring, 2).to_bytes(len(bitstring) // 8, "big") if bitstring else b""
    return out


def info_header(w, h, bits, compression=0, size=40, colours=0, masks=None):
    head = struct.pack("<IiiHHIIiiII", size, w, h, 1, bits, compression, 0, 2835, 2835, colours, 0)
    if size > 40:
        extra = b"".join(struct.pack("<I", m) for m in (masks or [0, 0, 0, 0])[:4])
        head += (extra + b"\0" * 100)[: size - 40]
    return head


def bmp_file(header, palette=b"", pixels=b"", offset=None):
    off = 14 + len(header) + len(palette) if offset is None else offset
    return b"BM" + struct.pack("<IHHI", 14 + len(header) + len(palette) + len(pixels), 0, 0, off) + header + \
        palette + pixels


def palette_bytes(colours, entry=4):
    return b"".join(bytes((b, g, r, 0)[:entry]) for r, g, b in colours)


def paletted_bmp(bits):
    colours = 1 << bits
    indices = pattern(min(colours, 16))
    data = bmp_file(info_header(W, H, bits, colours=colours), palette_bytes((PALETTE * 16)[:colours]),
                    pack_rows(indices, bits))
    return data, rgba_of(indices, PALETTE)


def direct_bmp(bits, masks=None, size=40, compression=None, pixels=None):
    """16/24/32 bits; masks give each channel's bits (red, green, blue, alpha)."""
    pixels = pixels or true_colour()
    out = b""
    expected = []
    for row in reversed(pixels):
        line = b""
        for r, g, b, a in row:
            if masks is None:
                line += bytes((b, g, r)) + (b"\0" if bits == 32 else b"")
            else:
                value = 0
                for channel, mask in zip((r, g, b), masks[:3]):
                    width = bin(mask).count("1")
                    shift = (mask & -mask).bit_length() - 1
                    value |= (round(channel * ((1 << width) - 1) / 255) << shift) & mask
                line += value.to_bytes(bits // 8, "little")
        out += line + b"\0" * (-len(line) % 4)
    for row in pixels:
        line = []
        for r, g, b, a in row:
            if masks is None:
                line.append((r, g, b, 255))
                continue
            scaled = []
            for channel, mask in zip((r, g, b), masks[:3]):
                top = (1 << bin(mask).count("1")) - 1
                stored = round(channel * top / 255)
                scaled.append((stored * 255 + top // 2) // top)
            line.append(tuple(scaled) + (255,))
        expected.append(line)
    if compression is None:
        compression = 3 if masks else 0
    header = info_header(W, H, bits, compression, size, masks=masks)
    extra = b""
    if masks and size == 40:
        extra = b"".join(struct.pack("<I", m) for m in masks[:3])
    return bmp_file(header, extra, out), expected


def rle(indices, four, delta=None, end_early_at=None, cut=None):
    """RLE8/RLE4 of `indices`: runs where pixels repeat, literal stretches
    otherwise; `delta` (x, y, dx, dy) jumps over pixels, which then read as
    index 0; `end_early_at` ends the picture before that (bottom-up) row;
    `cut` keeps only that many bytes, and then only the pixels of the runs and
    literal stretches wholly kept are set: the rest read as index 0."""
    h = len(indices)
    w = len(indices[0])
    expected = [row[:] for row in indices]
    out = b""
    # (bytes the command needs, top-down row, first x, count), one a command that sets pixels
    written = []
    rows = list(reversed(indices))
    skip_to = None
    for r, row in enumerate(rows):
        if end_early_at is not None and r == end_early_at:
            out += b"\0\1"
            for rr in range(r, h):
                expected[h - 1 - rr] = [0] * w
            return out, expected
        x = 0
        if skip_to and skip_to[1] == r:
            x = skip_to[0]
            skip_to = None
        elif skip_to and skip_to[1] > r:
            expected[h - 1 - r] = [0] * w
            continue
        while x < w:
            limit = delta[0] if delta and r == delta[1] and x < delta[0] else w
            if delta and (x, r) == delta[:2]:
                dx, dy = delta[2], delta[3]
                out += bytes((0, 2, dx, dy))
                for xx in range(x, w if dy else x + dx):
                    expected[h - 1 - r][xx] = 0
                if dy:
                    for rr in range(r + 1, r + dy):
                        expected[h - 1 - rr] = [0] * w
                    for xx in range(0, x + dx):
                        expected[h - 1 - (r + dy)][xx] = 0
                    skip_to = (x + dx, r + dy)
                    break
                x += dx
                continue
            # a run of up to 2 pixels of one value, then literals
            run = 1
            while x + run < limit and row[x + run] == row[x] and run < 255:
                run += 1
            if run >= 2 or limit - x < 3:
                written.append((len(out) + 2, h - 1 - r, x, run))
                if four:
                    out += bytes((run, (row[x] << 4) | row[x]))
                else:
                    out += bytes((run, row[x]))
                x += run
                continue
            n = min(limit - x, 255)
            lit = row[x:x + n]
            if four:
                packed = bytes(((lit[i] << 4) | (lit[i + 1] if i + 1 < n else 0)) for i in range(0, n, 2))
            else:
                packed = bytes(lit)
            written.append((len(out) + 2 + len(packed), h - 1 - r, x, n))
            packed += b"\0" * (len(packed) % 2)
            out += bytes((0, n)) + packed
            x += n
        if not (skip_to and skip_to[1] > r):
            out += b"\0\0"
    out += b"\0\1"
    if cut is not None:
        out = out[:cut]
        kept = [[0] * w for _ in range(h)]
        for needed, y, x0, count in written:
            if needed <= cut:
                kept[y][x0:x0 + count] = indices[y][x0:x0 + count]
        expected = kept
    return out, expected


def rle_bmp(four, palette=PALETTE, **kw):
    bits = 4 if four else 8
    indices = pattern(16)
    data, expected = rle(indices, four, **kw)
    header = info_header(W, H, bits, 2 if four else 1, colours=16)
    return bmp_file(header, palette_bytes(palette), data), rgba_of(expected, palette)


def os2_bmp(bits, palette_entries=None, cut=None):
    header = struct.pack("<IHHHH", 12, W, H, 1, bits)
    if bits == 24:
        pixels = true_colour()
        body = b""
        for row in reversed(pixels):
            line = b"".join(bytes((b, g, r)) for r, g, b, a in row)
            body += line + b"\0" * (-len(line) % 4)
        expected = [[p[:3] + (255,) for p in row] for row in pixels]
        palette = b""
    else:
        n = palette_entries or (1 << bits)
        indices = pattern(min(n, 16))
        body = pack_rows(indices, bits)
        palette = palette_bytes(PALETTE[:n], entry=3)
        expected = rgba_of(indices, PALETTE)
    data = bmp_file(header, palette, body)
    if cut is not None:
        # What the file lacks reads as zero bytes: black, or index 0.
        data = data[:len(data) - cut]
        stride = len(body) // H
        zeroed = body[:len(body) - cut] + b"\0" * cut
        for r in range(H):
            line = zeroed[r * stride:(r + 1) * stride]
            if bits == 24:
                expected[H - 1 - r] = [(line[3 * x + 2], line[3 * x + 1], line[3 * x], 255) for x in range(W)]
            else:
                expected[H - 1 - r] = [PALETTE[line[x]] + (255,) for x in range(W)]
    return data, expected


def make_bmps():
    for bits in (1, 4, 8):
        data, px = paletted_bmp(bits)
        add("bmp%d" % bits, data, pixels=px)
    data, px = direct_bmp(24)
    add("bmp24", data, pixels=px)
    data, px = direct_bmp(32)
    add("bmp32", data, pixels=px)
    data, px = direct_bmp(16, masks=[0x7C00, 0x03E0, 0x001F], compression=0)
    add("bmp16_555", data, pixels=px)

    # Bit-field masks: wide, narrow, odd.
    fields = {
        "565": (16, [0xF800, 0x07E0, 0x001F]),
        "2_3_1": (16, [0b110000, 0b001110, 0b000001]),
        "10_10_10": (32, [0x3FF00000, 0x000FFC00, 0x000003FF]),
        "11_11_10": (32, [0xFFE00000, 0x001FFC00, 0x000003FF]),
        "10_10_10_2": (32, [0x3FF00000, 0x000FFC00, 0x000003FF, 0xC0000000]),
        "3_10_3": (16, [0xE000, 0x1FF8, 0x0007]),
        "7_18_7": (32, [0xFE000000, 0x01FFFF80, 0x0000007F]),
        "6_17_5_4": (32, [0xFC000000, 0x03FFFE00, 0x000001F0, 0x0000000F]),
        "8_12_8_4": (32, [0xFF000000, 0x00FFF000, 0x00000FF0, 0x0000000F]),
    }
    for name, (bits, masks) in fields.items():
        data, px = direct_bmp(bits, masks=masks)
        add("bitfields_" + name, data, pixels=px)
    # The same masks carried in V2 (52), V3 (56), V4 (108) and V5 (124) headers.
    for size in (52, 56, 108, 124):
        data, px = direct_bmp(32, masks=[0x3FF00000, 0x000FFC00, 0x000003FF, 0], size=size)
        add("header%d_bitfields" % size, data, pixels=px)
    header = info_header(W, H, 8, 0, 56, colours=16)
    indices = pattern(16)
    add("header56_paletted", bmp_file(header, palette_bytes(PALETTE), pack_rows(indices, 8)),
        pixels=rgba_of(indices, PALETTE))

    # RLE: plain, with jumps, ended early, cut short.
    for four in (False, True):
        tag = "rle4" if four else "rle8"
        data, px = rle_bmp(four)
        add(tag, data, pixels=px)
        data, px = rle_bmp(four, delta=(2, 1, 3, 0))
        add(tag + "_delta_in_row", data, pixels=px)
        data, px = rle_bmp(four, delta=(3, 1, 2, 2))
        add(tag + "_delta_up", data, pixels=px)
        data, px = rle_bmp(four, end_early_at=2)
        add(tag + "_ends_early", data, pixels=px)
        # Skipped pixels take palette index 0 whatever colour it holds.
        data, px = rle_bmp(four, palette=[(40, 90, 200)] + PALETTE[1:], delta=(3, 1, 2, 2))
        add(tag + "_delta_index0_blue", data, pixels=px)
        full, _ = rle(pattern(16), four)
        for cut, name in ((len(full) // 2, "_cut_short"), (len(full) - 5, "_cut_in_last_row")):
            data, px = rle_bmp(four, cut=cut)
            add(tag + name, data, outcome="warned", pixels=px, problem="PictureCutShort",
                words="%s data ends before the last row" % tag.upper())

    # OS/2: the oldest header, a short palette, cut short.
    data, px = os2_bmp(24)
    add("os2_24", data, pixels=px)
    data, px = os2_bmp(8)
    add("os2_8", data, pixels=px)
    data, px = os2_bmp(8, palette_entries=16)
    add("os2_8_short_palette", data, pixels=px)
    data, px = os2_bmp(4, palette_entries=5)
    add("os2_4_short_palette", data, pixels=px)
    data, px = os2_bmp(24, cut=30)
    add("os2_24_cut_short", data, outcome="warned", pixels=px, problem="PictureCutShort",
        words="pixel rows are missing")
    data, px = os2_bmp(8, palette_entries=16, cut=10)
    add("os2_8_cut_short", data, outcome="warned", pixels=px, problem="PictureCutShort",
        words="pixel rows are missing")

    # Top-down rows, a 2-bit picture, JPEG inside a BMP.
    data, px = direct_bmp(24)
    flipped = bytearray(data)
    flipped[22:26] = struct.pack("<i", -H)
    px_flipped = list(reversed(px))
    add("bmp24_top_down", bytes(flipped), pixels=px_flipped)
    indices = pattern(4)
    two = bmp_file(info_header(W, H, 2, colours=4), palette_bytes(PALETTE[:4]), pack_rows(indices, 2))
    add("bmp2", two, outcome="refused", problem="PictureUnsupported", words="2 bits a pixel")
    jpeg_inside = bmp_file(info_header(W, H, 0, 4), b"", b"\xff\xd8\xff\xe0" + b"\0" * 40)
    add("bmp_with_jpeg_inside", jpeg_inside, outcome="refused", problem="PictureUnsupported", words="JPEG")


# --- Icons written byte by byte -------------------------------------------

def ico_file(entries):
    """entries: (listed_w, listed_h, data)."""
    head = struct.pack("<HHH", 0, 1, len(entries))
    offset = 6 + 16 * len(entries)
    directory = b""
    body = b""
    for lw, lh, data in entries:
        directory += struct.pack("<BBBBHHII", lw % 256, lh % 256, 0, 0, 1, 32, len(data), offset + len(body))
        body += data
    return head + directory + body


def and_mask(shape, w, h):
    """shape(x, y) True where the icon shows; a set bit lets the background through."""
    out = b""
    for y in reversed(range(h)):
        bits = "".join("0" if shape(x, y) else "1" for x in range(w))
        bits += "1" * (-len(bits) % 32)
        out += int(bits, 2).to_bytes(len(bits) // 8, "big")
    return out


def circle(w, h):
    return lambda x, y: (x - w / 2 + 0.5) ** 2 + (y - h / 2 + 0.5) ** 2 <= (min(w, h) / 2) ** 2


def ico_entry(w, h, bits, alpha="none", colour=(200, 30, 60)):
    """A DIB entry: 24 or 32 bits; alpha 'none' (all zero), 'real' (the shape
    in alpha); the AND mask always holds the shape."""
    shape = circle(w, h)
    pixels = b""
    expected = []
    for y in reversed(range(h)):
        line = b""
        for x in range(w):
            r, g, b = colour[0], (colour[1] + x * 9) % 256, (colour[2] + y * 13) % 256
            a = 255 if (alpha == "real" and shape(x, y)) else 0
            line += bytes((b, g, r)) + (bytes((a,)) if bits == 32 else b"")
        pixels += line + b"\0" * (-len(line) % 4)
    for y in range(h):
        expected.append([((colour[0], (colour[1] + x * 9) % 256, (colour[2] + y * 13) % 256, 255) if shape(x, y)
                          else (0, 0, 0, 0)) for x in range(w)])
    header = info_header(w, h * 2, bits)
    return header + pixels + and_mask(shape, w, h), expected


def make_icons():
    data, px = ico_entry(16, 16, 24)
    add("ico24_and_mask", ico_file([(16, 16, data)]), kind="icon", pixels=px)
    data, px = ico_entry(16, 16, 32, alpha="none")
    add("ico32_zero_alpha", ico_file([(16, 16, data)]), kind="icon", pixels=px)
    data, px = ico_entry(16, 16, 32, alpha="real")
    add("ico32_alpha", ico_file([(16, 16, data)]), kind="icon", pixels=px)
    data, px = ico_entry(48, 48, 32, alpha="real")
    add("ico_directory_disagrees", ico_file([(32, 32, data)]), kind="icon", pixels=px)
    # Several sizes: the picture is the 32 x 32 one, wherever it is listed.
    small, _ = ico_entry(16, 16, 32, alpha="real", colour=(10, 200, 10))
    mid, px = ico_entry(32, 32, 32, alpha="real")
    big, _ = ico_entry(48, 48, 32, alpha="real", colour=(10, 10, 200))
    add("ico_three_sizes", ico_file([(16, 16, small), (48, 48, big), (32, 32, mid)]), kind="icon", pixels=px)
    # Without a 32 x 32 entry, of two as near the larger: drawn smaller it
    # loses less than one drawn larger.
    big, px = ico_entry(48, 48, 32, alpha="real", colour=(10, 10, 200))
    add("ico_16_and_48", ico_file([(16, 16, small), (48, 48, big)]), kind="icon", pixels=px)
    # A PNG entry, as large icons are stored since Vista.
    image = Image.new("RGBA", (20, 20), (0, 0, 0, 0))
    for y in range(20):
        for x in range(20):
            if circle(20, 20)(x, y):
                image.putpixel((x, y), (x * 12, 90, y * 12, 255))
    buf = io.BytesIO()
    image.save(buf, "PNG")
    png_pixels = [[image.getpixel((x, y)) for x in range(20)] for y in range(20)]
    add("ico_png_entry", ico_file([(20, 20, buf.getvalue())]), kind="icon", pixels=png_pixels)
    # The directory wrong the other way: smaller than a bitmap entry, and
    # 256 (written 0) for a 20 x 20 PNG one. The entry's own header wins.
    data, px = ico_entry(24, 24, 24)
    add("ico_directory_smaller", ico_file([(16, 16, data)]), kind="icon", pixels=px)
    add("ico_png_directory_disagrees", ico_file([(256, 256, buf.getvalue())]), kind="icon", pixels=png_pixels)
    # A 4-bit icon whose shape is in its AND mask.
    indices = [[(x + y) % 16 for x in range(8)] for y in range(8)]
    shape = circle(8, 8)
    body = info_header(8, 16, 4, colours=16) + palette_bytes(PALETTE) + pack_rows(indices, 4) + and_mask(shape, 8, 8)
    add("ico4_and_mask", ico_file([(8, 8, body)]), kind="icon",
        pixels=[[PALETTE[indices[y][x]] + (255,) if shape(x, y) else (0, 0, 0, 0) for x in range(8)]
                for y in range(8)])


# --- PNG, GIF, JPEG -------------------------------------------------------

def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def png16_trns():
    w, h = 9, 4
    key = (1000, 2000, 3000)
    raw = b""
    expected = []
    for y in range(h):
        raw += b"\0"
        line = []
        for x in range(w):
            sample = key if x == 2 else (x * 7000, y * 16000, 40000)
            raw += struct.pack(">HHH", *sample)
            line.append((0, 0, 0, 0) if x == 2 else tuple(round(s / 257) for s in sample) + (255,))
        expected.append(line)
    data = b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 16, 2, 0, 0, 0)) + \
        png_chunk(b"tRNS", struct.pack(">HHH", *key)) + png_chunk(b"IDAT", zlib.compress(raw)) + png_chunk(b"IEND", b"")
    return data, expected


def pillow_file(image, fmt, **options):
    buf = io.BytesIO()
    image.save(buf, fmt, **options)
    data = buf.getvalue()
    decoded = Image.open(io.BytesIO(data)).convert("RGBA")
    return data, [[decoded.getpixel((x, y)) for x in range(decoded.width)] for y in range(decoded.height)]


def sample_image(w=24, h=16):
    image = Image.new("RGB", (w, h))
    for y in range(h):
        for x in range(w):
            image.putpixel((x, y), ((x * 10) % 256, (y * 15) % 256, ((x + y) * 7) % 256))
    return image


def noise_image(w, h):
    """Pixels that do not compress, so that a cut file's bytes hold its rows in proportion."""
    rng = random.Random(12)
    image = Image.new("RGB", (w, h))
    image.putdata([(rng.randrange(256), rng.randrange(256), rng.randrange(256)) for _ in range(w * h)])
    return image


def make_others():
    data, px = png16_trns()
    add("png16_rgb_trns", data, pixels=px)
    # Cut short: the rows it holds show, the rest black; damaged inside
    # (its end chunk still there): refused.
    tall, px = pillow_file(noise_image(24, 48), "PNG")
    add("png_cut_short", tall[: len(tall) * 2 // 3], outcome="warned", pixels=px, rows=24,
        problem="PictureCutShort", words="PNG data ends before the last row")
    damaged = bytearray(tall)
    damaged[len(tall) // 2] ^= 0xFF
    add("png_damaged_inside", bytes(damaged), outcome="refused", problem="PictureUndecodable",
        words="PNG data cannot be decoded")
    image = sample_image()
    for mode in ("RGB", "L", "P"):
        data, px = pillow_file(image.convert(mode), "PNG")
        add("png_" + mode, data, pixels=px)
    # A background with see-through parts shows them laid over black.
    faded = image.convert("RGBA")
    faded.putalpha(Image.linear_gradient("L").resize(image.size))
    data, px = pillow_file(faded, "PNG")
    add("png_RGBA_over_black", data, tolerance=1,
        pixels=[[tuple(round(c * p[3] / 255) for c in p[:3]) + (255,) for p in line] for line in px])
    data, px = pillow_file(image, "GIF", interlace=False)
    add("gif", data, pixels=px)
    data, px = pillow_file(image, "GIF", interlace=True)
    add("gif_interlaced", data, pixels=px)
    add("gif_cut_short", data[: len(data) * 2 // 3], outcome="warned", problem="PictureCutShort", words="GIF data ends")
    # Cut short after its top rows: those show as the whole file gives them.
    plain, px = pillow_file(sample_image(24, 48), "GIF", interlace=False)
    add("gif_cut_short_plain", plain[: len(plain) * 2 // 3], outcome="warned", pixels=px, rows=8,
        problem="PictureCutShort", words="GIF data ends")
    big = sample_image(64, 64)
    data, px = pillow_file(big, "JPEG", quality=95)
    add("jpeg", data, pixels=px, tolerance=3)
    data, px = pillow_file(big, "JPEG", quality=90, progressive=True)
    add("jpeg_progressive", data, pixels=px, tolerance=3)
    data, px = pillow_file(big, "JPEG", quality=95)
    add("jpeg_cut_short", data[: len(data) * 2 // 3], outcome="warned", pixels=px, rows=16, tolerance=3,
        problem="PictureCutShort", words="JPEG data ends")
    # Cut before its pixels: nothing to show, and libjpeg's words are in the warning.
    add("jpeg_header_only", data[:300], outcome="refused", problem="PictureUndecodable", words="missing SOS marker")
    # What is no picture the game shows: named, or said to be unknown.
    for fmt, word in (("TGA", "TGA"), ("TIFF", "TIFF"), ("PCX", "PCX"), ("PPM", "netpbm")):
        data, _ = pillow_file(image, fmt)
        add(fmt.lower(), data, outcome="refused", problem="PictureUnknownKind", words=word)
    # A TGA whose unused colour-map fields are not zero starts like an icon
    # directory; it is still named as TGA.
    data, _ = pillow_file(image, "TGA")
    stray = bytearray(data)
    stray[5] = 1
    add("tga_stray_map_fields", bytes(stray), outcome="refused", problem="PictureUnknownKind", words="TGA")
    add("unknown_bytes", bytes(range(7, 200)), outcome="refused", problem="PictureUnknownKind",
        words="not a picture format")


# --- What the Debian tools write -----------------------------------------

def run(*args, stdin=None):
    return subprocess.run(args, input=stdin, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, check=True).stdout


def pixels_of(data):
    decoded = Image.open(io.BytesIO(data)).convert("RGBA")
    return [[decoded.getpixel((x, y)) for x in range(decoded.width)] for y in range(decoded.height)]


def make_tool_files():
    image = sample_image(13, 9)
    buf = io.BytesIO()
    image.save(buf, "PPM")
    ppm = buf.getvalue()
    reference = pixels_of(ppm)
    if shutil.which("ppmtobmp"):
        add("netpbm_windows", run("ppmtobmp", "-windows", stdin=ppm), pixels=reference)
        add("netpbm_os2", run("ppmtobmp", "-os2", stdin=ppm), pixels=reference)
    few = image.quantize(12).convert("RGB")
    buf = io.BytesIO()
    few.save(buf, "PNG")
    few_png = buf.getvalue()
    magick = shutil.which("convert-im6.q16") or shutil.which("convert")
    if magick:
        add("magick_rle8", run(magick, "png:-", "-type", "Palette", "-compress", "RLE", "BMP3:-",
                                         stdin=few_png), pixels=pixels_of(few_png))
        interlaced = run(magick, "png:-", "-interlace", "PNG", "PNG24:-", stdin=few_png)
        add("magick_png_interlaced", interlaced, pixels=pixels_of(few_png))
        add("magick_png_interlaced_cut_short", interlaced[: len(interlaced) * 2 // 3], outcome="warned",
            problem="PictureCutShort", words="PNG data ends")
        add("magick_bmp4_v5", run(magick, "png:-", "-type", "Palette", "-colors", "12", "BMP:-", stdin=few_png),
            pixels=pixels_of(few_png))
    if shutil.which("icotool"):
        icon = Image.new("RGBA", (16, 16), (0, 0, 0, 0))
        for y in range(16):
            for x in range(16):
                if circle(16, 16)(x, y):
                    icon.putpixel((x, y), (250, x * 15, y * 15, 255))
        path = os.path.join(OUT, "icon16.png")
        icon.save(path)
        ico = os.path.join(OUT, "icon16.ico")
        run("icotool", "-c", "-o", ico, path)
        with open(ico, "rb") as f:
            add("icotool_icon", f.read(), kind="icon",
                pixels=[[icon.getpixel((x, y)) for x in range(16)] for y in range(16)])
        os.remove(path)
        os.remove(ico)
    if shutil.which("gifsicle"):
        buf = io.BytesIO()
        image.save(buf, "GIF")
        add("gifsicle_optimised", run("gifsicle", "-O3", "--interlace", stdin=buf.getvalue()),
            pixels=pixels_of(buf.getvalue()))


make_bmps()
make_icons()
make_others()
make_tool_files()
with open(os.path.join(OUT, "corpus.json"), "w") as f:
    json.dump(ROWS, f, indent=1)
