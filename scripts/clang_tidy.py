#!/usr/bin/env python3
"""Runs clang-tidy (checks in .clang-tidy) over the project's own C++ sources.

Usage: clang_tidy.py BUILD_DIR JOBS FOLDER...

Uses BUILD_DIR/compile_commands.json. A file whose clang-tidy run was clean is remembered
in the user's cache folder (${XDG_CACHE_HOME:-~/.cache}/veltolink/clang-tidy, or
VELTO_TIDY_CACHE_DIR), keyed by the clang-tidy version, the configuration, the compile
command and the file's preprocessed text (so a change in any header it includes runs it
again). The checkout's own path is left out of the key, so every clone on the machine
shares what the others have checked. Preprocessing costs a few hundredths of what
clang-tidy costs, which keeps a re-run after a small change at a minute instead of a
quarter of an hour.

clang-tidy loads clang_tidy_scope/project_scope.cpp, built once per machine into that cache
folder (it needs the clang headers, Debian's libclang-N-dev): the checks then walk only the
declarations outside system headers, where they can report anything, which saves more than
half of each file's time. Without the headers every file is checked the slow way.
Exits 1 when any file has findings, printing them.
"""

import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
from pathlib import Path


def preprocess_command(entry):
    """The entry's compile command turned into a preprocessor run writing to stdout."""
    args = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
    out = []
    skip_next = False
    for arg in args:
        if skip_next:
            skip_next = False
            continue
        if arg in ("-o", "-MF", "-MT", "-MQ"):
            skip_next = True
            continue
        if arg in ("-c", "-MD", "-MMD"):
            continue
        out.append(arg)
    return out + ["-E"]


def cache_key(entry, shared_digest, root):
    result = subprocess.run(preprocess_command(entry), cwd=entry["directory"],
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, check=False)
    if result.returncode != 0:
        return None  # let clang-tidy report what is wrong with the file
    digest = hashlib.sha256(shared_digest)
    command = entry["command"] if "command" in entry else " ".join(entry["arguments"])
    digest.update(command.replace(str(root), "@ROOT@").encode())
    digest.update(result.stdout.replace(str(root).encode(), b"@ROOT@"))
    return digest.hexdigest()


def default_cache_dir():
    if os.environ.get("VELTO_TIDY_CACHE_DIR"):
        return Path(os.environ["VELTO_TIDY_CACHE_DIR"])
    base = os.environ.get("XDG_CACHE_HOME") or str(Path.home() / ".cache")
    return Path(base) / "veltolink" / "clang-tidy"


def llvm_include_dir(major):
    """The folder holding clang's own headers for LLVM <major>, or None."""
    candidates = [Path(f"/usr/lib/llvm-{major}/include")]
    for tool in (f"llvm-config-{major}", "llvm-config"):
        try:
            found = subprocess.run([tool, "--includedir"], stdout=subprocess.PIPE,
                                   stderr=subprocess.DEVNULL, text=True, check=False)
        except OSError:
            continue
        if found.returncode == 0 and found.stdout.strip():
            candidates.append(Path(found.stdout.strip()))
    for folder in candidates:
        if (folder / "clang" / "Frontend" / "FrontendPluginRegistry.h").is_file():
            return folder
    return None


def scope_plugin(version, plugin_dir):
    """The project-scope plugin built for this clang-tidy, or None when it cannot be."""
    source = Path(__file__).resolve().parent / "clang_tidy_scope" / "project_scope.cpp"
    major = re.search(rb"LLVM version (\d+)", version)
    if not major or not source.is_file():
        return None
    major = major.group(1).decode()
    digest = hashlib.sha256(version + source.read_bytes()).hexdigest()[:16]
    plugin = plugin_dir / f"project_scope-{digest}.so"
    if plugin.is_file():
        return plugin
    include = llvm_include_dir(major)
    compiler = shutil.which(f"clang++-{major}") or shutil.which("clang++")
    if not include or not compiler:
        return None
    plugin_dir.mkdir(parents=True, exist_ok=True)
    # Built beside its final name and renamed, so clones building at once never load half.
    partial = plugin.with_name(f"{plugin.name}.{os.getpid()}.tmp")
    built = subprocess.run(
        [compiler, "-shared", "-fPIC", "-O2", "-std=c++17", "-fno-rtti", "-fno-exceptions",
         "-D__STDC_CONSTANT_MACROS", "-D__STDC_FORMAT_MACROS", "-D__STDC_LIMIT_MACROS",
         "-isystem", str(include), str(source), "-o", str(partial)],
        stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, check=False)
    if built.returncode != 0:
        print(built.stdout, file=sys.stderr)
        partial.unlink(missing_ok=True)
        return None
    os.replace(partial, plugin)
    return plugin


def tidy(entry, build_dir, cache_dir, shared_digest, root, plugin):
    key = cache_key(entry, shared_digest, root) if cache_dir else None
    if key and (cache_dir / key).exists():
        return entry["file"], "cached", ""
    load = [f"--load={plugin}"] if plugin else []
    result = subprocess.run(
        ["clang-tidy", "-p", str(build_dir), "--quiet", "--warnings-as-errors=*", *load,
         entry["file"]],
        stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, check=False)
    clean = result.returncode == 0
    if clean and key:
        (cache_dir / key).touch()
    # clang-tidy prints "N warnings generated." for warnings in system headers it hides.
    report = "\n".join(line for line in result.stdout.splitlines()
                       if not line.endswith("warnings generated.")
                       and not line.endswith("warning generated."))
    return entry["file"], "clean" if clean else "findings", report


def main():
    if len(sys.argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    root = Path.cwd()
    build_dir = Path(sys.argv[1]).resolve()
    jobs = max(1, int(sys.argv[2]))
    prefixes = tuple(str(root / folder) + os.sep for folder in sys.argv[3:])

    entries = {}
    for entry in json.loads((build_dir / "compile_commands.json").read_text()):
        path = entry["file"]
        if path.startswith(prefixes) and "_autogen" + os.sep not in path:
            entries.setdefault(path, entry)
    files = sorted(entries)

    cache_dir = None
    if os.environ.get("VELTO_TIDY_CACHE", "1") != "0":
        cache_dir = default_cache_dir()
        cache_dir.mkdir(parents=True, exist_ok=True)
    version = subprocess.run(["clang-tidy", "--version"], stdout=subprocess.PIPE,
                             check=True).stdout
    shared_digest = version + (root / ".clang-tidy").read_bytes()
    plugin = None
    if os.environ.get("VELTO_TIDY_SCOPE", "1") != "0":
        plugin = scope_plugin(version, default_cache_dir() / "plugins")
        if plugin:
            shared_digest += plugin.name.encode()
        else:
            print("clang-tidy: the clang headers are missing (Debian: libclang-N-dev for "
                  "clang-tidy N), so every file is checked with its system headers walked "
                  "too, at about twice the time", flush=True)

    print(f"clang-tidy: {len(files)} files in {' '.join(sys.argv[3:])}", flush=True)
    failed = []
    cached = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        runs = [pool.submit(tidy, entries[f], build_dir, cache_dir, shared_digest, root,
                            plugin)
                for f in files]
        for run in concurrent.futures.as_completed(runs):
            path, outcome, report = run.result()
            if outcome == "cached":
                cached += 1
            elif outcome == "findings":
                failed.append(path)
                print(report, flush=True)
    print(f"clang-tidy: {len(files) - len(failed)} clean ({cached} unchanged since a clean "
          f"run), {len(failed)} with findings")
    for path in sorted(failed):
        print(f"  {os.path.relpath(path, root)}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
