#!/usr/bin/env python3
"""Checks the JNI names and signatures of the bridge against the stand-ins.

Every method the platform bridge looks up (src/app/AndroidAppMiddleLayer.cpp,
static on the shell's class or on its instance) must exist in the compiled
stand-in with that descriptor and that kind, as javap -s -p reads it; every
native method the library exports (src/app/ShellNativeMethods.h,
src/app/JniEntryPoints.h) must be declared native in its class with the
descriptor its C parameters give, and every native of the stand-ins must be
exported. Prints one line per mismatch; exits 1 when there is any.
"""
import argparse
import os
import re
import subprocess
import sys

LITERALS = r'((?:"(?:[^"\\]|\\.)*"\s*)+)'
LOOKUP = re.compile(r"\bon(Class|Instance)\(\s*" + LITERALS + r",\s*" + LITERALS + r"\)")
SHELL_CLASS = re.compile(r'kShellClass\s*=\s*"([^"]+)"')
EXPORT = re.compile(r"JNIEXPORT\s+(\w+)\s+JNICALL\s+Java_(\w+)\(([^)]*)\)")
C_TYPES = {"void": "V", "jint": "I", "jboolean": "Z", "jlong": "J", "jdouble": "D",
           "jfloat": "F", "jstring": "Ljava/lang/String;"}


def joined(literals):
    return "".join(re.findall(r'"((?:[^"\\]|\\.)*)"', literals))


def javap_methods(javap, classes, class_name):
    """{(name, descriptor): modifiers} of the compiled class."""
    output = subprocess.run([javap, "-s", "-p", "-cp", classes, class_name.replace("/", ".")],
                            check=True, capture_output=True, text=True).stdout
    methods = {}
    header = None
    for line in output.splitlines():
        line = line.strip()
        if line.startswith("descriptor:"):
            if header:
                before = header.split("(")[0].split()
                name = before[-1].split(".")[-1]
                methods[(name, line.split(":", 1)[1].strip())] = set(before[:-1])
            header = None
        elif "(" in line and line.endswith(";"):
            header = line
    return methods


def bridge_lookups(source):
    text = open(os.path.join(source, "src/app/AndroidAppMiddleLayer.cpp"), encoding="utf-8").read()
    lookups = [(kind == "Class", joined(name), joined(signature))
               for kind, name, signature in LOOKUP.findall(text)]
    header = open(os.path.join(source, "src/app/AndroidAppMiddleLayer.h"), encoding="utf-8").read()
    return SHELL_CLASS.search(header).group(1), lookups


def exported_natives(source):
    """[(class, method, descriptor, static)] of the library's JNI exports."""
    natives = []
    for header in ("src/app/ShellNativeMethods.h", "src/app/JniEntryPoints.h"):
        text = open(os.path.join(source, header), encoding="utf-8").read()
        for result, mangled, parameters in EXPORT.findall(text):
            parts = mangled.split("_")
            types = [p.strip().split()[0].rstrip("*") for p in parameters.split(",")]
            descriptor = "(" + "".join(C_TYPES[t] for t in types[2:]) + ")" + C_TYPES[result]
            natives.append(("/".join(parts[:-1]), parts[-1], descriptor, types[1] == "jclass"))
    return natives


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--javap", required=True)
    parser.add_argument("--classes", required=True)
    parser.add_argument("--source", required=True)
    args = parser.parse_args()

    problems = []
    shell_class, lookups = bridge_lookups(args.source)
    natives = exported_natives(args.source)
    if len(lookups) < 50:  # 49 methods of the shell and its getInstance
        problems.append(f"only {len(lookups)} lookups found in the bridge: the pattern is stale")
    classes = {shell_class} | {c for c, _, _, _ in natives}
    methods = {c: javap_methods(args.javap, args.classes, c) for c in classes}

    for static, name, signature in lookups:
        modifiers = methods[shell_class].get((name, signature))
        if modifiers is None:
            problems.append(f"{shell_class} has no {name}{signature}")
        elif static != ("static" in modifiers):
            problems.append(f"{shell_class}.{name}{signature} is {'not ' if static else ''}static")

    for class_name, name, descriptor, static in natives:
        modifiers = methods[class_name].get((name, descriptor))
        if modifiers is None or "native" not in modifiers:
            problems.append(f"{class_name} declares no native {name}{descriptor}")
        elif static != ("static" in modifiers):
            problems.append(f"{class_name}.{name}{descriptor}: static in one side only")
    exported = {(c, n, d) for c, n, d, _ in natives}
    for class_name, class_methods in methods.items():
        for (name, descriptor), modifiers in class_methods.items():
            if "native" in modifiers and (class_name, name, descriptor) not in exported:
                problems.append(f"{class_name}.{name}{descriptor} is native but not exported")

    for problem in problems:
        print(problem)
    print(f"{len(lookups)} lookups and {len(natives)} natives checked, {len(problems)} mismatches")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
