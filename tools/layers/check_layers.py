#!/usr/bin/env python3
"""The include lines that run against the layers of the tree.

The layers, lowest first: the engine, then the system's folders util, game,
net, data, ui (the interface kit and scene base), the screens (table, lobby,
features), app (the launch) and the desktop shell. A file may include its own
folder and any lower layer; the screens may include each other. An include
that reaches a higher layer runs the wrong way unless EXCEPTIONS allows it or
it names one of the platform bridge's headers (BRIDGE_FACE), which every
layer may include and which include nothing of the system above util.

  check_layers.py [--root DIR] [--list] [--check] [--no-exceptions]

prints the wrong-way folder dependencies and include lines; --list names
every such line, --check exits with 1 when there is one outside the
exceptions (or a bridge header includes more than it may),
--no-exceptions counts the exceptions as wrong too.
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
# (including folder, included header, or folder ending with a slash).
# DEVELOPERS.md ("Layers") says why.
EXCEPTIONS = [
    # The server client is a data manager.
    ("net", "data/DataManager.h"),
    # The table model's manager is a data manager: it and the model read the
    # hall, room, player and single-player records and send the table's moves
    # through the server client.
    ("game", "data/"),
    ("game", "net/"),
]

# The platform bridge's face in app/: its accessor and interface, the
# cross-thread queue, the shell-call relay's names, the shell's address
# policy, the credential store and the deployment settings.
BRIDGE_FACE = {
    "app/GameApplicationBridge.h",
    "app/AppMiddleLayer.h",
    "app/MTNotificationQueue.h",
    "app/ShellCallRelay.h",
    "app/ShellAddressPolicy.h",
    "app/CredentialStore.h",
    "app/DeploymentSettings.h",
}
# What the bridge's headers may include of the system.
BRIDGE_FACE_REACH = ("engine/", "util/")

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
    if include in BRIDGE_FACE:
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


def overreaching_bridge_headers(root):
    """Yields (header, include) for each include of a bridge header that
    reaches beyond the engine, util and the bridge's other headers."""
    for header in sorted(BRIDGE_FACE):
        path = os.path.join(root, "src", header)
        if not os.path.exists(path):
            yield (header, "(missing)")
            continue
        with open(path, encoding="utf-8", errors="replace") as source:
            for line in source:
                match = INCLUDE.match(line)
                if not match:
                    continue
                include = match.group(1)
                if include in BRIDGE_FACE or include.startswith(BRIDGE_FACE_REACH):
                    continue
                yield (header, include)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", default=os.path.join(os.path.dirname(__file__), "..", ".."))
    parser.add_argument("--list", action="store_true")
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--no-exceptions", action="store_true")
    arguments = parser.parse_args()

    root = os.path.abspath(arguments.root)
    found = [entry for entry in wrong_way_includes(root)
             if arguments.no_exceptions or not entry[5]]
    overreaching = list(overreaching_bridge_headers(root))
    for header, include in overreaching:
        print(f"src/{header}: a bridge header includes {include}")
    pairs = sorted({(entry[2], entry[3]) for entry in found})
    if arguments.list or arguments.check:
        for relative, number, _, _, include, _ in found:
            print(f"{relative}:{number}: includes {include} against the layers")
    print(f"{len(pairs)} folder dependencies run against the layers "
          f"({len(found)} include lines)")
    for folder, target in pairs:
        count = sum(1 for entry in found if (entry[2], entry[3]) == (folder, target))
        print(f"  {folder} -> {target}: {count}")
    return 1 if arguments.check and (found or overreaching) else 0


if __name__ == "__main__":
    sys.exit(main())
