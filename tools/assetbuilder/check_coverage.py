#!/usr/bin/env python3
"""Fails when the system names a resource that the asset build does not make.

Reads every C++ source under src/ as it is now, collects the string literals
that name a sprite sheet or property list (.plist), a picture or frame (.png,
.jpg), a PVR texture (.pvr, .pvr.ccz) or a sound (.mp3), and looks each up among the built files and the
frames of the built sprite sheets. A name with printf conversions
("%02d_loop.png") needs at least one built match; a name that is nothing but
conversions ("%s.png") is data-driven and cannot be checked here. Names that
are written at run time or only ever downloaded are listed, with the reason,
in the exemption file; an exemption that matches no name written in the
sources fails the check too, so that the file lists only what the code
names. Also checks that every built sheet's texture and every
particle file's texture exist, and prints where the contact sheets are.
"""

import argparse
import fnmatch
import os
import plistlib
import re
import sys

RESOURCE = re.compile(r"\.(plist|png|jpg|mp3|pvr|pvr\.ccz)$")
CONVERSION = re.compile(r"%[-+ #0]*\d*(?:\.\d+)?(?:hh|h|ll|l|z|j|t)?[diouxXs]")
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".cxx", ".c", ".inl")
CONTACT_DIR = "contact"


def string_literals(text):
    """(line, content) of every string literal outside comments; literals
    separated only by blanks are joined, as the compiler joins them."""
    found, i, n, line = [], 0, len(text), 1
    last_end = -1
    while i < n:
        ch = text[i]
        if ch == "\n":
            line += 1
            i += 1
        elif text.startswith("//", i):
            end = text.find("\n", i)
            i = n if end < 0 else end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            line += text.count("\n", i, end)
            i = end
        elif ch == "'":
            j = i + 1
            while j < n and text[j] != "'" and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            i = j + 1
        elif ch == "R" and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            open_paren = text.find("(", i + 2)
            if open_paren < 0:
                i += 1
                continue
            closing = ")" + text[i + 2:open_paren] + '"'
            end = text.find(closing, open_paren)
            end = n if end < 0 else end
            found.append((line, text[open_paren + 1:end]))
            line += text.count("\n", i, end)
            i = end + len(closing)
            last_end = -1
        elif ch == '"':
            j, content = i + 1, []
            while j < n and text[j] != '"' and text[j] != "\n":
                if text[j] == "\\" and j + 1 < n:
                    content.append(text[j + 1] if text[j + 1] in "\"\\'" else text[j:j + 2])
                    j += 2
                else:
                    content.append(text[j])
                    j += 1
            literal = "".join(content)
            if last_end >= 0 and found and text[last_end:i].strip() == "":
                found[-1] = (found[-1][0], found[-1][1] + literal)
            else:
                found.append((line, literal))
            i = j + 1
            last_end = i
            continue
        else:
            if not ch.isspace():
                last_end = -1
            i += 1
    return found


def resource_names(src_root):
    """{name: [where, ...]} of the resource names written in the sources."""
    names = {}
    for folder, _, files in os.walk(src_root):
        for file_name in sorted(files):
            if not file_name.endswith(SOURCE_SUFFIXES):
                continue
            path = os.path.join(folder, file_name)
            with open(path, encoding="utf-8", errors="replace") as f:
                text = f.read()
            rel = os.path.relpath(path, os.path.dirname(src_root))
            for line, literal in string_literals(text):
                if RESOURCE.search(literal):
                    names.setdefault(literal, []).append(f"{rel}:{line}")
    return names


def built_names(assets):
    """(files, frames, problems): relative paths and base names of the built
    files, the frame names of the built sheets, and broken references."""
    files, frames, problems = set(), set(), []
    sheets, particles = [], []
    for folder, dirs, names in os.walk(assets):
        rel_folder = os.path.relpath(folder, assets)
        if rel_folder == CONTACT_DIR:
            dirs[:] = []
            continue
        for name in names:
            rel = os.path.normpath(os.path.join(rel_folder, name)).replace(os.sep, "/")
            files.add(rel)
            files.add(name)
            if name.endswith(".plist"):
                try:
                    with open(os.path.join(folder, name), "rb") as f:
                        root = plistlib.load(f)
                except (OSError, ValueError, plistlib.InvalidFileException) as err:
                    problems.append(f"{rel} is not a readable property list: {err}")
                    continue
                if isinstance(root, dict) and isinstance(root.get("frames"), dict):
                    frames.update(root["frames"])
                    sheets.append((rel, folder, root))
                elif isinstance(root, dict) and "emissionRate" in root:
                    particles.append((rel, root))
    for rel, folder, root in sheets:
        texture = root.get("texture")
        if not isinstance(texture, str) or not os.path.isfile(os.path.join(folder, texture)):
            problems.append(f"{rel} names the texture {texture!r}, which is not beside it")
    for rel, root in particles:
        texture = root.get("texture")
        if texture not in files and texture not in frames:
            problems.append(f"{rel} names the texture {texture!r}, which the build does not make")
    return files, frames, problems


def pattern_of(name):
    """A regular expression for a name with printf conversions, or None for a
    plain name."""
    if not CONVERSION.search(name):
        return None
    out, pos = [], 0
    for m in CONVERSION.finditer(name):
        out.append(re.escape(name[pos:m.start()]))
        out.append(r"[^/]+" if m.group().endswith("s") else r"[0-9a-fA-F]+")
        pos = m.end()
    out.append(re.escape(name[pos:]))
    return re.compile("^" + "".join(out) + "$")


def is_data_driven(name):
    """Nothing but conversions before the extension: any file would match."""
    stem = RESOURCE.sub("", os.path.basename(name))
    return CONVERSION.sub("", stem) == ""


def read_exemptions(path):
    entries = []
    if not path or not os.path.exists(path):
        return entries
    with open(path, encoding="utf-8") as f:
        for raw in f:
            entry = raw.split("#", 1)[0].strip()
            if entry:
                entries.append(entry)
    return entries


def is_built(name, files, frames):
    pattern = pattern_of(name)
    candidates = (name, os.path.basename(name))
    if pattern is None:
        return any(c in files or c in frames for c in candidates)
    base_pattern = pattern_of(os.path.basename(name))
    return any(pattern.match(f) or base_pattern.match(f) for f in files | frames)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--src", required=True)
    parser.add_argument("--assets", required=True)
    parser.add_argument("--exempt")
    args = parser.parse_args()

    if not os.path.isdir(args.assets):
        print(f"coverage: {args.assets} does not exist; build the assets target first")
        return 1
    names = resource_names(args.src) if os.path.isdir(args.src) else {}
    files, frames, problems = built_names(args.assets)
    exemptions = read_exemptions(args.exempt)

    missing, exempt, dynamic = [], 0, 0
    used = set()
    for name in sorted(names):
        matching = [e for e in exemptions if name == e or fnmatch.fnmatchcase(name, e)]
        if matching:
            used.update(matching)
            exempt += 1
        elif is_data_driven(name):
            dynamic += 1
        elif not is_built(name, files, frames):
            missing.append(name)

    for problem in problems:
        print(f"broken: {problem}")
    for name in missing:
        print(f"missing: {name} (named at {', '.join(names[name][:3])})")
    unused = [e for e in exemptions if e not in used]
    for entry in unused:
        print(f"unused exemption: {entry} matches no name in {args.src}")
    checked = len(names) - exempt - dynamic
    print(f"coverage: {len(names)} resource names in {args.src}: {checked - len(missing)} of {checked} built, "
          f"{exempt} exempt, {dynamic} data-driven; {len(frames)} frames in the built sheets")
    contact = os.path.join(args.assets, CONTACT_DIR)
    if os.path.isdir(contact):
        for sheet in sorted(os.listdir(contact)):
            print(f"contact sheet: {os.path.join(contact, sheet)}")
    return 1 if missing or problems or unused else 0


if __name__ == "__main__":
    sys.exit(main())
