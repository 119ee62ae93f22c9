#!/usr/bin/env python3
"""Runs a test program once with all its tests and keeps each test's own lines for its entry in ctest.

  gtest_whole_run.py PROGRAM [PART PARTS]

A sanitized program takes longer to start than most of its tests take to run, so the sanitizer build
runs each program once and each test's entry reports what this run found of it
(gtest_one_result.sh). The results go to PROGRAM.results/, one file a test: the test's lines from
its "[ RUN      ]" line to the line that ends it. With PART and PARTS (1 <= PART <= PARTS) the run
is that part of the program's tests as GoogleTest shares them out, its results in
PROGRAM.results/PART-of-PARTS/: a long program's parts run side by side.

Fails when the program ended in a way that no failing test accounts for (a crash, a sanitizer's
report, leaks found at exit, a test left running), with the program's whole output shown.
"""
import os
import re
import shutil
import subprocess
import sys

END = re.compile(r"^\[ {7}OK \] |^\[  FAILED  \] |^\[  SKIPPED \] ")


def result_file(folder, name):
    # '/' joins an instance and a suite or a test and its parameter; '@' is in no test's name.
    return os.path.join(folder, name.replace("/", "@"))


def main():
    part = parts = 0
    if len(sys.argv) == 4 and sys.argv[2].isdigit() and sys.argv[3].isdigit():
        part, parts = int(sys.argv[2]), int(sys.argv[3])
    if len(sys.argv) not in (2, 4) or (len(sys.argv) == 4 and not 1 <= part <= parts):
        print("usage: gtest_whole_run.py PROGRAM [PART PARTS]", file=sys.stderr)
        return 2
    program = sys.argv[1]
    env = dict(os.environ)
    folder = program + ".results"
    if parts:
        # The other parts run beside this one: only what no part of this many wrote goes.
        os.makedirs(folder, exist_ok=True)
        for old in os.listdir(folder):
            path = os.path.join(folder, old)
            if not os.path.isdir(path):
                try:
                    os.remove(path)
                except FileNotFoundError:
                    pass  # another part took it away first
            elif not old.endswith(f"-of-{parts}"):
                shutil.rmtree(path, ignore_errors=True)
        folder = os.path.join(folder, f"{part}-of-{parts}")
        shutil.rmtree(folder, ignore_errors=True)
        env.update(GTEST_TOTAL_SHARDS=str(parts), GTEST_SHARD_INDEX=str(part - 1))
    else:
        shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)

    run = subprocess.run([program], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, env=env)
    out = run.stdout.decode("utf-8", "replace")

    failed = 0
    current = None
    lines = []
    for line in out.splitlines():
        if line.startswith("[ RUN      ] "):
            current = line[len("[ RUN      ] "):].strip()
            lines = [line]
            continue
        if current is None:
            continue
        lines.append(line)
        if END.match(line):
            rest = line[13:]
            if rest == current or rest.startswith(current + " ") or rest.startswith(current + ","):
                if line.startswith("[  FAILED  ]"):
                    failed += 1
                with open(result_file(folder, current), "w", encoding="utf-8") as f:
                    f.write("\n".join(lines) + "\n")
                current = None

    sys.stdout.write(out)
    finished = "[  PASSED  ] " in out or "[  FAILED  ] " in out
    if run.returncode == 0 or (run.returncode == 1 and failed > 0 and current is None and finished):
        return 0
    if current is not None:
        print(f"\n{program}: ended in the test {current}, status {run.returncode}")
    else:
        print(f"\n{program}: ended with status {run.returncode} and no failing test to account for it")
    return 1


if __name__ == "__main__":
    sys.exit(main())
