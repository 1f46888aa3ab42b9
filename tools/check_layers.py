#!/usr/bin/env python3
"""Checks that the folder tree under src/ is the library graph: every
#include "a/b/C.h" in a folder's files names a header of the folder's own
library or of one it links, directly or through others. Each folder's
library and links are read from its CMakeLists.txt (arnelia_folder_library,
or arnelia_carried_module for a module a program carries).
Prints each include that crosses the graph and exits 1 if there is one."""

import os
import re
import sys

# Headers a folder may include without linking their library, and why.
HEADER_ONLY = {
    # sndPlaySoundA loads the module at the first sound: it knows only the
    # module's interface, never its code.
    ("platform/sound", "platform/sound/module"),
    # The controllers' part loads its module once the title menu shows, and
    # likewise knows only its interface.
    ("platform/pad", "platform/pad/module"),
    # Self-voicing loads the speech module when it first speaks, alike.
    ("platform/speech", "platform/speech/module"),
    # The painting code and the baked table agree on the pictures' names.
    ("art", "art/baked"),
}

LIBRARY = re.compile(r"^\s*arnelia_folder_library\((\w+)\s+LINKS([^)]*)\)", re.S | re.M)
# A module the programs carry (platform/builtin): its name, file name, links.
# (Calls only: the comment that shows how to call it is not one.)
CARRIED = re.compile(r"^\s*arnelia_carried_module\((\w+)\s+[\w-]+\s+LINKS([^)]*)\)", re.S | re.M)
MODULE = re.compile(r"add_library\((\w+)\s+MODULE")
EXECUTABLE = re.compile(r"add_executable\(([\w-]+)\s+([\w./]+)")
LINK = re.compile(r"target_link_libraries\(([\w-]+)\s+(?:PRIVATE|PUBLIC)([^)]*)\)", re.S)
INCLUDE = re.compile(r'^#include "([^"]+)"', re.M)


def read_graph(src):
    folder_of = {}  # library -> folder
    links = {}  # library -> names it links
    for root, _, files in os.walk(src):
        if "CMakeLists.txt" not in files:
            continue
        folder = os.path.relpath(root, src)
        text = open(os.path.join(root, "CMakeLists.txt")).read()
        for m in list(LIBRARY.finditer(text)) + list(CARRIED.finditer(text)):
            folder_of[m.group(1)] = folder
            links[m.group(1)] = m.group(2).split()
        for m in MODULE.finditer(text):
            folder_of[m.group(1)] = folder
        for m in LINK.finditer(text):
            links.setdefault(m.group(1), []).extend(m.group(2).split())
        for m in EXECUTABLE.finditer(text):
            source = os.path.normpath(os.path.join(folder, m.group(2)))
            folder_of[m.group(1)] = source  # an executable owns one file
    return folder_of, links


def reachable(library, links):
    seen, todo = set(), [library]
    while todo:
        name = todo.pop()
        if name in seen:
            continue
        seen.add(name)
        todo.extend(links.get(name, []))
    return seen


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "src")
    folder_of, links = read_graph(src)
    owner = {}  # folder or file -> library
    for library, place in folder_of.items():
        owner[place] = library
    crossings = []
    for root, _, files in os.walk(src):
        folder = os.path.relpath(root, src)
        for name in files:
            if not name.endswith((".cpp", ".h")):
                continue
            path = os.path.normpath(os.path.join(folder, name))
            library = owner.get(path) or owner.get(folder)
            if library is None:
                crossings.append(f"{path}: its folder builds no library")
                continue
            allowed = {folder_of[l] for l in reachable(library, links) if l in folder_of}
            allowed.add(folder)
            for included in INCLUDE.findall(open(os.path.join(src, path)).read()):
                target = os.path.dirname(included)
                if not os.path.exists(os.path.join(src, included)):
                    continue  # generated, or beside the file
                if target in allowed or (folder, target) in HEADER_ONLY:
                    continue
                crossings.append(f"{path}: includes {included}, but {library} does not link {owner.get(target, target)}")
    for line in crossings:
        print(line)
    return 1 if crossings else 0


if __name__ == "__main__":
    sys.exit(main())
