#!/usr/bin/env python3
"""Checks that only a leak-check tracer crash after a passed test counts as
one to run again."""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[2] / "scripts" / "leak-check-crashes.py"

PASSED = "[==========] 1 test from 1 test suite ran.\n[  PASSED  ] 1 test.\n"
TRACER = (
    "Tracer caught signal 11: addr=0x18d8 pc=0x7fc05e8e80f0 sp=0x7fc04c9ffd10\n"
    "==32644==LeakSanitizer has encountered a fatal error.\n"
)


def block(number, name, output, passed):
    return (
        f"{number}/9 Testing: {name}\n{number}/9 Test: {name}\nCommand: \"x\"\n"
        f"Directory: /d\n\"{name}\" start time: now\nOutput:\n"
        "----------------------------------------------------------\n"
        f"{output}<end of output>\nTest time =   0.60 sec\n"
        "----------------------------------------------------------\n"
        f"Test {'Passed' if passed else 'Failed'}.\n\"{name}\" end time: now\n"
        "----------------------------------------------------------\n\n"
    )


class LeakCheckCrashesTest(unittest.TestCase):
    def run_script(self, tests):
        """tests: (name, output, passed) triples. Returns (exit code, names printed)."""
        with tempfile.TemporaryDirectory() as build:
            temporary = Path(build) / "Testing" / "Temporary"
            temporary.mkdir(parents=True)
            log = "".join(block(i + 1, *test) for i, test in enumerate(tests))
            (temporary / "LastTest.log").write_text(log)
            failed = [f"{i + 1}:{name}" for i, (name, _, ok) in enumerate(tests) if not ok]
            (temporary / "LastTestsFailed.log").write_text("\n".join(failed) + "\n")
            result = subprocess.run(
                [sys.executable, str(SCRIPT), build], capture_output=True, text=True
            )
            return result.returncode, result.stdout.split()

    def test_a_passed_test_whose_tracer_crashed_is_run_again(self):
        code, names = self.run_script(
            [("A.Passes", PASSED, True), ("B.TracerCrashed", PASSED + TRACER, False)]
        )
        self.assertEqual((code, names), (0, ["B.TracerCrashed"]))

    def test_any_other_failure_beside_it_keeps_the_run_failed(self):
        others = {
            "a leak": PASSED + "==1==ERROR: LeakSanitizer: detected memory leaks\n",
            "an address error": "==1==ERROR: AddressSanitizer: heap-use-after-free\n" + TRACER,
            "undefined behaviour": "x.cpp:3:5: runtime error: signed overflow\n" + PASSED + TRACER,
            "a failed assertion": "[  FAILED  ] 1 test\n" + TRACER,
            "a crash before the verdict": "Segmentation fault\n",
        }
        for what, output in others.items():
            with self.subTest(what):
                code, names = self.run_script(
                    [("B.TracerCrashed", PASSED + TRACER, False), ("C.Other", output, False)]
                )
                self.assertEqual((code, names), (1, ["B.TracerCrashed"]))

    def test_no_logs_is_a_failure(self):
        with tempfile.TemporaryDirectory() as build:
            result = subprocess.run([sys.executable, str(SCRIPT), build], capture_output=True)
            self.assertEqual(result.returncode, 1)


if __name__ == "__main__":
    unittest.main()
