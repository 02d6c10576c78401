#!/usr/bin/env python3
"""Tells whether every failure of the last sanitized test run was a crash of
LeakSanitizer's own thread tracer after the test itself had passed.

The tracer stops the process's threads at exit to scan them for pointers;
now and then, under load, it faults while walking a thread's thread-local
storage ("Tracer caught signal 11") and the run aborts without a verdict on
leaks. Such a test has not failed: scripts/test.sh runs it once more. Any
other failure (a leak report, an AddressSanitizer or UndefinedBehaviorSanitizer
error, a failed assertion, a timeout) is left failed.

Usage: leak-check-crashes.py BUILD_DIR
Prints the names of the failed tests whose only fault is the tracer's crash;
exits 0 when every failed test is one of them, 1 otherwise.
"""

import re
import sys
from pathlib import Path

TRACER_CRASH = "LeakSanitizer has encountered a fatal error"
VERDICTS = (
    "ERROR: AddressSanitizer",
    "ERROR: LeakSanitizer",
    "runtime error:",
    "[  FAILED  ]",
)


def test_outputs(log_text):
    """Yields (name, output) for each test block of ctest's LastTest.log."""
    block = re.compile(
        r"^\d+/\d+ Testing: (?P<name>.+?)\n.*?^Output:\n-+\n(?P<output>.*?)^<end of output>",
        re.MULTILINE | re.DOTALL,
    )
    for match in block.finditer(log_text):
        yield match.group("name").strip(), match.group("output")


def only_the_tracer_crashed(output):
    if TRACER_CRASH not in output or "[  PASSED  ]" not in output:
        return False
    return not any(verdict in output for verdict in VERDICTS)


def main(argv):
    if len(argv) != 2:
        print("usage: leak-check-crashes.py BUILD_DIR", file=sys.stderr)
        return 2
    temporary = Path(argv[1]) / "Testing" / "Temporary"
    try:
        failed_lines = (temporary / "LastTestsFailed.log").read_text().splitlines()
        log_text = (temporary / "LastTest.log").read_text(errors="replace")
    except OSError as error:
        print(f"leak-check-crashes: {error}", file=sys.stderr)
        return 1
    failed = {line.split(":", 1)[1] for line in failed_lines if ":" in line}
    outputs = dict(test_outputs(log_text))
    crashed = sorted(name for name in failed if only_the_tracer_crashed(outputs.get(name, "")))
    for name in crashed:
        print(name)
    return 0 if failed and len(crashed) == len(failed) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
