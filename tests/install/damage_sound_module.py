#!/usr/bin/env python3
"""Copies the game with the sound module it carries damaged: the module's
image starts on a page of its own with the ELF magic, the only one in the
file after the program's own; that magic is wiped.

Usage: damage_sound_module.py GAME COPY
"""
import os
import sys

PAGE = 4096


def main():
    game, copy = sys.argv[1], sys.argv[2]
    data = bytearray(open(game, "rb").read())
    starts = [at for at in range(PAGE, len(data), PAGE) if data[at:at + 4] == b"\x7fELF"]
    if len(starts) != 1:
        sys.exit(f"{game}: expected one embedded ELF image, found {len(starts)}")
    data[starts[0]:starts[0] + 4] = b"\0\0\0\0"
    with open(copy, "wb") as out:
        out.write(data)
    os.chmod(copy, 0o755)


if __name__ == "__main__":
    main()
