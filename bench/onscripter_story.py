#!/usr/bin/python3
"""Writes one chapter of the bundled story as an ONScripter game folder.

Usage: onscripter_story.py CHAPTER.txt BUILD_DIR OUT_DIR [--idle]

The chapter's own pictures and sounds (from BUILD_DIR/img and BUILD_DIR/snd)
are linked into OUT_DIR under names with the extension their content calls
for, the script becomes OUT_DIR/0.txt in CP932 and a system Japanese font is
linked as OUT_DIR/default.ttf, so that ONScripter plays the same scenes,
figures and texts as the game, one second per message. With --idle the
folder holds one message that waits for a click instead.
"""
import os
import sys

FONTS = ["/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf",
         "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf"]
HEROES = {"＠": "ロウェン", "＊": "リッカ"}
SLOTS = {"5": "l", "6": "c", "7": "r"}


def extension(path):
    with open(path, "rb") as f:
        head = f.read(4)
    if head.startswith(b"GIF"):
        return ".gif"
    if head.startswith(b"BM"):
        return ".bmp"
    if head.startswith(b"\xff\xd8"):
        return ".jpg"
    return None  # icons and the like: ONScripter reads none of them


class Linker:
    def __init__(self, build, out):
        self.build, self.out, self.done = build, out, {}

    def picture(self, name):
        if name not in self.done:
            source = os.path.join(self.build, "img", name)
            ext = extension(source) if os.path.exists(source) else None
            self.done[name] = None
            if ext:
                os.symlink(source, os.path.join(self.out, "img", name + ext))
                self.done[name] = "img/" + name + ext
        return self.done[name]

    def sound(self, name):
        target = os.path.join(self.out, "snd", name)
        if not os.path.lexists(target):
            os.symlink(os.path.join(self.build, "snd", name), target)
        return "snd/" + name


def figure_name(n):
    for limit, prefix, base in ((40, "ed", 0), (100, "oa", 40), (200, "fo", 100), (300, "ig", 200)):
        if n < limit:
            return "%s%02d" % (prefix, n - base)
    return "my%02d" % (n - 300)


def message(argument, waits):
    parts = argument.split(",")
    speaker, lines = parts[1], parts[2:]
    text = []
    for i, line in enumerate(lines):
        for mark, name in HEROES.items():
            line = line.replace(mark, name)
            speaker = speaker.replace(mark, name)
        text.append((speaker if i == 0 and speaker else "") + line)
    if waits:
        text[-1] += "!w1000"  # automatic advance after one second
    return text + ["textclear"]


def convert(line, link):
    command, argument = line[:1], line[2:]
    if command in "34":
        n = int(argument)
        if command == "3" and n <= 0:
            return ["bg %s,1" % ("black" if n == -1 else "white")]
        if command == "4" and n == 0:
            return ["bg %s,1" % ("\"%s\"" % link.background if link.background else "black")]
        name = ("back%02d" if command == "3" else "fibent%02d") % abs(n)
        path = link.picture(name)
        if command == "3":
            link.background = path
        return ["bg \"%s\",1" % path] if path else []
    if command in SLOTS:
        n = abs(int(argument))
        if n == 0:
            return ["cl %s,1" % SLOTS[command]]
        path = link.picture(figure_name(n))
        return ["ld %s,\":l;%s\",1" % (SLOTS[command], path)] if path else []
    if command == "0":
        return ["wait %d" % (int(argument) * 1000)]
    if command == "1":
        return ["dwave 1,\"%s\"" % link.sound(argument)]
    if command == "2":
        return ["wave \"%s\"" % link.sound(argument)]
    if command in "89":
        return message(argument, command == "8")
    if command == "A":
        return ["bg black,1", "textclear"]
    return []  # roster, chapter title, name prompts: nothing to show here


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    chapter, build, out = args[0], os.path.abspath(args[1]), args[2]
    for folder in ("img", "snd"):
        os.makedirs(os.path.join(out, folder), exist_ok=True)
    font = next(f for f in FONTS if os.path.exists(f))
    os.symlink(font, os.path.join(out, "default.ttf"))
    link = Linker(build, out)
    link.background = None
    body = ["*define", "game", "*start", "bg black,1"]
    if "--idle" in sys.argv:
        body += ["ロウェン「待っている」\\"]
    else:
        with open(chapter, encoding="utf-8") as f:
            for line in f.read().splitlines():
                if line.strip():
                    body += convert(line, link)
        body += ["wait 1000"]
    body += ["end"]
    with open(os.path.join(out, "0.txt"), "w", encoding="cp932", newline="\r\n") as f:
        f.write("\n".join(body) + "\n")


main()
