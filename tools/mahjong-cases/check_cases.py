"""Runs case files through the table-model case driver and compares every
answer with the case's "expect". Exits non-zero on any difference."""

import json
import subprocess
import sys


def main():
    driver, files = sys.argv[1], sys.argv[2:]
    failures = 0
    total = 0
    for path in files:
        with open(path, encoding="utf-8") as handle:
            cases = [json.loads(line) for line in handle if line.strip()]
        text = "\n".join(json.dumps(case, ensure_ascii=False) for case in cases) + "\n"
        run = subprocess.run([driver], input=text, capture_output=True, text=True, timeout=120)
        if run.returncode != 0:
            print(f"{path}: driver exited with {run.returncode}: {run.stderr.strip()}")
            failures += 1
            continue
        answers = [json.loads(line) for line in run.stdout.splitlines() if line.strip()]
        if len(answers) != len(cases):
            print(f"{path}: {len(cases)} cases but {len(answers)} answers")
            failures += 1
            continue
        for number, (case, answer) in enumerate(zip(cases, answers), start=1):
            total += 1
            got = {key: value for key, value in answer.items() if key != "kind"}
            if got != case.get("expect"):
                failures += 1
                print(f"{path}:{number}: expected {json.dumps(case.get('expect'))}")
                print(f"{' ' * len(path)}  got      {json.dumps(got)}")
    print(f"{total} cases, {failures} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
