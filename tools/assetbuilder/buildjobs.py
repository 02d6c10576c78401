"""The job count of the build that runs the asset builder.

The asset build is one step of the build, which runs it with its other jobs;
its own rsvg, espeak, sox and lame processes should therefore take as many
jobs as the build was given, not every processor of a shared machine. The
count is read from GNU make's MAKEFLAGS, else from the command line of the
nearest ninja, make or "cmake --build" among the parent processes (ninja and
make without a -j use their own defaults), else the processor count.
"""

import os
import re

BUILD_TOOLS = ("ninja", "make", "gmake", "cmake")


def cores():
    return os.cpu_count() or 1


def ninja_default():
    """What ninja runs at once without -j."""
    n = cores()
    return 2 if n <= 1 else 3 if n == 2 else n + 2


def jobs_from_makeflags(makeflags):
    """N of "-jN" or "--jobs=N" in MAKEFLAGS; None without one."""
    match = re.search(r"(?:^|\s)(?:-\w*j\s*|--jobs=)(\d+)", makeflags or "")
    return int(match.group(1)) if match else None


def jobs_from_command(argv):
    """The job count a build tool's command line asks for: -jN, -j N,
    --jobs=N, --parallel N (cmake); its default without one; None when the
    command is not a build tool."""
    if not argv:
        return None
    tool = os.path.basename(argv[0])
    if tool not in BUILD_TOOLS:
        return None
    if tool == "cmake" and "--build" not in argv:
        return None
    for i, arg in enumerate(argv[1:], 1):
        following = argv[i + 1] if i + 1 < len(argv) else ""
        for flag in ("-j", "--jobs", "--parallel"):
            if arg == flag and following.isdigit():
                return int(following)
            for glue in ("=", "") if flag == "-j" else ("=",):
                value = arg[len(flag) + len(glue):]
                if arg.startswith(flag + glue) and value.isdigit():
                    return int(value)
    if tool == "ninja":
        return ninja_default()
    if tool == "cmake":
        level = os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL", "")
        return int(level) if level.isdigit() else None
    return 1  # make runs one job without -j


def parent_commands(pid=None, limit=16):
    """The command lines of the parent processes, nearest first (Linux)."""
    pid = os.getppid() if pid is None else pid
    commands = []
    while pid > 1 and len(commands) < limit:
        try:
            with open(f"/proc/{pid}/cmdline", "rb") as f:
                commands.append([a.decode(errors="replace") for a in f.read().split(b"\0") if a])
            with open(f"/proc/{pid}/stat", encoding="ascii", errors="replace") as f:
                # The name in parentheses may hold blanks; the fields after it do not.
                pid = int(f.read().rsplit(")", 1)[1].split()[1])
        except (OSError, ValueError, IndexError):
            break
    return commands


def build_job_count():
    jobs = jobs_from_makeflags(os.environ.get("MAKEFLAGS"))
    if jobs:
        return jobs
    for argv in parent_commands():
        jobs = jobs_from_command(argv)
        if jobs:
            return jobs
    return cores()
