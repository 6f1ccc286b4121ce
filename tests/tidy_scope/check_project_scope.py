#!/usr/bin/env python3
"""clang-tidy with the project-scope plugin reports what it reports without it.

Runs scripts/clang_tidy.py twice over fixture/ (planted findings in a .cpp, in a header of
ours, in a macro of ours, in a lambda that a system template instantiates and in a template
of ours instantiated from the .cpp): once with the plugin and once without, both with the
cache off. Both runs must report the same findings, all of the planted ones.
Usage: check_project_scope.py (from the checkout's root).
"""

import json
import os
import re
import subprocess
import sys
import tempfile
from pathlib import Path

EXPECTED = {
    ("seeded.h", "modernize-use-nullptr"),
    ("seeded.cpp", "modernize-use-using"),
    ("seeded.cpp", "modernize-use-nullptr"),
    ("seeded.cpp", "bugprone-use-after-move"),
    ("seeded.cpp", "performance-for-range-copy"),
}
FINDING = re.compile(r"^(\S+?):(\d+):(\d+): (?:warning|error): .*\[([\w.-]+)")


def findings(build, scope):
    environment = dict(os.environ, VELTO_TIDY_CACHE="0", VELTO_TIDY_SCOPE=scope)
    run = subprocess.run([sys.executable, "scripts/clang_tidy.py", build, "2",
                          "tests/tidy_scope/fixture"], env=environment,
                         stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                         check=False)
    found = set()
    for line in run.stdout.splitlines():
        match = FINDING.match(line)
        if match:
            found.add((Path(match.group(1)).name, int(match.group(2)), match.group(4)))
    return run, found


def main():
    root = Path.cwd()
    fixture = root / "tests" / "tidy_scope" / "fixture"
    with tempfile.TemporaryDirectory() as build:
        source = fixture / "seeded.cpp"
        (Path(build) / "compile_commands.json").write_text(json.dumps([{
            "directory": build,
            "file": str(source),
            "command": f"c++ -std=c++20 -I{fixture} -c {source} -o seeded.o",
        }]))
        plain_run, plain = findings(build, "0")
        scoped_run, scoped = findings(build, "1")
    if "clang headers are missing" in scoped_run.stdout:
        print("the plugin could not be built here (no clang headers); nothing to compare")
        return 77
    failed = False
    if plain != scoped:
        failed = True
        print("without the plugin only:", sorted(plain - scoped))
        print("with the plugin only:", sorted(scoped - plain))
    for name, check in sorted(EXPECTED):
        for label, found in (("without", plain), ("with", scoped)):
            if not any(f[0] == name and f[2] == check for f in found):
                failed = True
                print(f"{label} the plugin: no {check} in {name}")
    if failed:
        print(plain_run.stdout, scoped_run.stdout, sep="\n----\n")
        return 1
    print(f"{len(scoped)} findings, the same with and without the plugin")
    return 0


if __name__ == "__main__":
    sys.exit(main())
