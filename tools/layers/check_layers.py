#!/usr/bin/env python3
"""The include lines that run against the layers of the tree.

The layers, lowest first: the engine, then the system's folders util, game,
net, data, ui (the interface kit and scene base), the screens (table, lobby,
features), app (the launch and the bridge) and the desktop shell. A file may
include its own folder and any lower layer; the screens may include each
other. An include that reaches a higher layer runs the wrong way unless
EXCEPTIONS allows it.

  check_layers.py [--root DIR] [--list] [--check] [--no-exceptions]

prints the wrong-way folder dependencies and include lines; --list names
every such line, --check exits with 1 when there is one outside the
exceptions, --no-exceptions counts the exceptions as wrong too.
"""

import argparse
import os
import re
import sys

# Folder (as written at the start of an include) and its layer.
LAYERS = {
    "engine": 0,
    "util": 1,
    "game": 2,
    "net": 3,
    "data": 4,
    "ui": 5,
    "table": 6,
    "lobby": 6,
    "features": 6,
    "app": 7,
    "shell": 8,
}

# The upward includes the system's own shape requires, each as
# (including folder, included header or folder). DEVELOPERS.md says why.
EXCEPTIONS = [
    # The server client is a data manager.
    ("net", "data/DataManager.h"),
    # The table manager is the table model's manager and a data manager that
    # sends the table's moves through the server client.
    ("game", "data/DataManager.h"),
    ("game", "data/"),
    ("game", "net/"),
    # The single-player accounts and the chat content build tiles.
    ("data", "game/"),
]

# The bridge accessor, which every layer may include.
BRIDGE_ACCESSOR = "app/AppBridge.h"

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".c")


def folder_of_file(relative):
    parts = relative.split("/")
    if parts[0] == "engine":
        return "engine"
    if parts[0] == "shell":
        return "shell"
    if parts[0] == "src" and len(parts) > 2:
        return parts[1]
    return None


def folder_of_include(include, own_folder):
    head = include.split("/")[0]
    if "/" not in include:
        return own_folder
    if head == "src":
        head = include.split("/")[1]
    return head if head in LAYERS else None


def is_exception(folder, include):
    if include == BRIDGE_ACCESSOR:
        return True
    for owner, target in EXCEPTIONS:
        if owner != folder:
            continue
        if include == target or (target.endswith("/") and include.startswith(target)):
            return True
    return False


def wrong_way_includes(root):
    """Yields (file, line number, folder, included folder, include, excepted)."""
    for top in ("engine", "src", "shell"):
        for base, _, names in sorted(os.walk(os.path.join(root, top))):
            for name in sorted(names):
                if not name.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.join(base, name)
                relative = os.path.relpath(path, root).replace(os.sep, "/")
                folder = folder_of_file(relative)
                if folder is None:
                    continue
                with open(path, encoding="utf-8", errors="replace") as source:
                    for number, line in enumerate(source, 1):
                        match = INCLUDE.match(line)
                        if not match:
                            continue
                        include = match.group(1)
                        target = folder_of_include(include, folder)
                        if target is None or target == folder:
                            continue
                        if LAYERS[target] > LAYERS[folder]:
                            yield (relative, number, folder, target, include,
                                   is_exception(folder, include))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(__file__), "..", ".."))
    parser.add_argument("--list", action="store_true")
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--no-exceptions", action="store_true")
    arguments = parser.parse_args()

    found = [entry for entry in wrong_way_includes(os.path.abspath(arguments.root))
             if arguments.no_exceptions or not entry[5]]
    pairs = sorted({(entry[2], entry[3]) for entry in found})
    if arguments.list or arguments.check:
        for relative, number, _, _, include, _ in found:
            print(f"{relative}:{number}: includes {include} against the layers")
    print(f"{len(pairs)} folder dependencies run against the layers "
          f"({len(found)} include lines)")
    for folder, target in pairs:
        count = sum(1 for entry in found if (entry[2], entry[3]) == (folder, target))
        print(f"  {folder} -> {target}: {count}")
    return 1 if arguments.check and found else 0


if __name__ == "__main__":
    sys.exit(main())
