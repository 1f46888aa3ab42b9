#!/usr/bin/env python3
"""Copies the game with one of the modules it carries damaged: each module's
image starts on a page of its own with the ELF magic (the only ones in the
file after the program's own), and the one whose bytes hold ENTRY, the name
of its exported function, has that magic wiped.

Usage: damage_module.py GAME ENTRY COPY
"""
import os
import struct
import sys

PAGE = 4096


def image_size(data, start):
    """The size of the ELF64 image at start: its section headers come last."""
    shoff, = struct.unpack_from("<Q", data, start + 0x28)
    shentsize, shnum = struct.unpack_from("<HH", data, start + 0x3A)
    return shoff + shentsize * shnum


def main():
    game, entry, copy = sys.argv[1], sys.argv[2].encode(), sys.argv[3]
    data = bytearray(open(game, "rb").read())
    starts = [at for at in range(PAGE, len(data), PAGE) if data[at:at + 4] == b"\x7fELF"]
    holding = [at for at in starts if entry in data[at:at + image_size(data, at)]]
    if len(holding) != 1:
        sys.exit(f"{game}: expected one embedded ELF image with {entry.decode()} among {len(starts)}, "
                 f"found {len(holding)}")
    data[holding[0]:holding[0] + 4] = b"\0\0\0\0"
    with open(copy, "wb") as out:
        out.write(data)
    os.chmod(copy, 0o755)


if __name__ == "__main__":
    main()
