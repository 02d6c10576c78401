"""Checks how the case driver reads its input and writes its answers: lines
split across its read blocks, blank and CRLF lines, a last line without a
line end, and a driver fed one line at a time answering each line before the
next is written. Exits non-zero on any difference.

    python3 check_input.py DRIVER CASES.jsonl"""

import json
import subprocess
import sys
import threading


def run(driver, text):
    done = subprocess.run([driver], input=text, capture_output=True, timeout=120)
    if done.returncode != 0:
        raise SystemExit(f"driver exited with {done.returncode}: {done.stderr.decode()}")
    return done.stdout.decode().splitlines()


def check_bulk(driver, cases):
    reference = run(driver, ("\n".join(cases) + "\n").encode())
    if len(reference) != len(cases):
        return [f"{len(cases)} cases but {len(reference)} answers"]
    # Enough copies to span several 64 KiB blocks, with lines of every shape.
    copies = 1 + (3 << 16) // max(1, sum(len(case) + 2 for case in cases))
    lines = []
    for copy in range(copies):
        for number, case in enumerate(cases):
            ending = "\r\n" if (copy + number) % 3 == 0 else "\n"
            lines.append(case + ending)
            if number % 7 == 0:
                lines.append(" \t\r\n")
    # The last line ends without a line end.
    text = "".join(lines).rstrip("\r\n \t")
    answers = run(driver, text.encode())
    expected = reference * copies
    failures = []
    if len(answers) != len(expected):
        failures.append(f"{len(expected)} answers expected in bulk, {len(answers)} written")
    for number, (got, want) in enumerate(zip(answers, expected), start=1):
        if got != want:
            failures.append(f"bulk answer {number}: expected {want}, got {got}")
            break
    return failures


def check_one_line_at_a_time(driver, cases):
    process = subprocess.Popen([driver], stdin=subprocess.PIPE, stdout=subprocess.PIPE)
    timer = threading.Timer(60, process.kill)
    timer.start()
    failures = []
    try:
        for number, case in enumerate(cases[:5], start=1):
            process.stdin.write((case + "\n").encode())
            process.stdin.flush()
            answer = process.stdout.readline()
            if not answer:
                failures.append(f"no answer to line {number} before the next was written")
                break
            json.loads(answer)
    finally:
        process.stdin.close()
        process.wait()
        timer.cancel()
    return failures


def main():
    driver, path = sys.argv[1], sys.argv[2]
    with open(path, encoding="utf-8") as handle:
        cases = [line.strip() for line in handle if line.strip()]
    failures = check_bulk(driver, cases) + check_one_line_at_a_time(driver, cases)
    for failure in failures:
        print(failure)
    print(f"input checks: {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
