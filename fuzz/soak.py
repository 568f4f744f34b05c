#!/usr/bin/env python3
"""Soak run of the converter: writes COUNT density files, valid and broken mixed, converts them all
in one run of quendal-convert and checks that

  - every valid file was written and every broken one reported, with nothing written for it;
  - no sanitizer or leak report appeared and the converter ended normally (status 0 or 1);
  - the run's peak memory does not grow with the number of files (a tenth of them first).

Usage: fuzz/soak.py [--count N] [--converter PATH] [--seed S] [--valgrind]
The converter defaults to the asan-ubsan build's: first `cmake --preset asan-ubsan &&
cmake --build --preset asan-ubsan --target quendal-convert`. The test suite runs a small soak
(soak.small) with the converter of the build it belongs to."""
import argparse
import os
import random
import re
import resource
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
HEADER = "SAMPLE_ID\tSAMPLE_NAME\tD_RED\tD_GREEN\tD_BLUE\tD_VIS\t"
PER_INK = [17, 33, 49]
# Peak memory of the full run may exceed that of its first tenth by this factor at most.
MAX_GROWTH = 1.25
RAMPS_FALL = "Density ramps fall where they should rise."
SANITIZER_REPORT = re.compile(r"AddressSanitizer|LeakSanitizer|runtime error:|UndefinedBehavior")


def density_text(rng, per_ink, rows=None, eol="\r\n", row=None):
    rows = 4 * per_ink if rows is None else rows
    lines = ["CGATS.17", 'ORIGINATOR\t"soak"', "BEGIN_DATA_FORMAT", HEADER, "END_DATA_FORMAT",
             f"NUMBER_OF_SETS\t{rows}", "BEGIN_DATA"]
    for r in range(rows):
        d = 0.05 + 1.5 * (r % per_ink) / per_ink + rng.uniform(-0.05, 0.05)
        lines.append(row(r) if row else f"{r + 1}\tP{r + 1}\t{d:.2f}\t{d:.2f}\t{d:.2f}\t{d:.2f}")
    lines.append("END_DATA")
    return eol.join(lines) + eol


def valid(rng):
    per_ink = rng.choice(PER_INK)
    text = density_text(rng, per_ink, eol=rng.choice(["\r\n", "\n", "\r"]))
    form = rng.randrange(3)
    if form == 0:
        return text.encode()
    if form == 1:
        return b"\xEF\xBB\xBF" + text.encode()
    return b"\xFF\xFE" + text.encode("utf-16-le")


def broken(rng):
    per_ink = rng.choice(PER_INK)
    bad_row = rng.randrange(4 * per_ink)
    kinds = [
        lambda: b"",
        lambda: bytes(rng.randrange(256) for _ in range(rng.randrange(1, 4000))),
        lambda: b"\0" * rng.randrange(1, 5000),
        lambda: density_text(rng, per_ink).replace("END_DATA\r\n", "").encode(),
        lambda: density_text(rng, per_ink).replace(HEADER, HEADER.lower()[:-1]).encode(),
        lambda: density_text(rng, per_ink, rows=4 * per_ink - 1).encode(),
        lambda: density_text(rng, per_ink, row=lambda r: f"{r}\tP\t1E999\t1\t1\t1"
                             if r == bad_row else f"{r}\tP\t0.5\t0.5\t0.5\t0.5").encode(),
        lambda: density_text(rng, per_ink, row=lambda r: f"{r}\tP\tabc\t1\t1"
                             if r == bad_row else f"{r}\tP\t0.5\t0.5\t0.5\t0.5").encode(),
        lambda: b"\xEF\xBB\xBF" + density_text(rng, per_ink).encode() + b"\xC3\x28",
    ]
    return rng.choice(kinds)()


def corrupted(rng):
    """A valid file with a few bytes changed: may or may not still convert."""
    data = bytearray(valid(rng))
    for _ in range(rng.randrange(1, 8)):
        data[rng.randrange(len(data))] = rng.randrange(256)
    return bytes(data)


def write_inputs(folder, count, seed):
    rng = random.Random(seed)
    kinds = {}
    for i in range(count):
        kind = rng.choices(["valid", "broken", "corrupted"], weights=[4, 4, 2])[0]
        data = {"valid": valid, "broken": broken, "corrupted": corrupted}[kind](rng)
        path = folder / f"f{i:05}.den.txt"
        path.write_bytes(data)
        kinds[path] = kind
    return kinds


def convert(converter, inputs, out, valgrind):
    out.mkdir()
    command = [str(converter), "-d", str(out)] + [str(p) for p in inputs]
    if valgrind:
        command = ["valgrind", "--error-exitcode=3", "--leak-check=full", "--quiet"] + command
    env = dict(os.environ, LC_ALL="C")
    # A small quarantine: freed memory held back to catch late use would look like growth.
    env["ASAN_OPTIONS"] = env.get("ASAN_OPTIONS", "detect_leaks=1") + ":quarantine_size_mb=4"
    run = subprocess.run(command, env=env, capture_output=True, text=True, errors="replace")
    return run, resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss


def check(kinds, inputs, out, run):
    problems = []
    if run.returncode not in (0, 1):
        problems.append(f"exit status {run.returncode}")
    if SANITIZER_REPORT.search(run.stderr):
        problems.append("sanitizer report:\n" + run.stderr[-4000:])
    # A warning that a ramp falls is no failure: the file is written all the same.
    reported = {line.split(": ")[1] for line in run.stderr.splitlines()
                if ": " in line and RAMPS_FALL not in line}
    for path in inputs:
        written = (out / path.name.replace(".den.txt", "_calibrationCurves")).exists()
        told = str(path) in reported
        if kinds[path] == "valid" and (not written or told):
            problems.append(f"{path.name}: valid but not written cleanly")
        if kinds[path] == "broken" and (written or not told):
            problems.append(f"{path.name}: broken but {'written' if written else 'not reported'}")
        if not written and not told:
            problems.append(f"{path.name}: neither written nor reported")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--count", type=int, default=10000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--converter", default=ROOT / "build-asan-ubsan/bin/quendal-convert")
    parser.add_argument("--valgrind", action="store_true")
    args = parser.parse_args()

    with tempfile.TemporaryDirectory(prefix="quendal-soak-") as work:
        work = Path(work)
        (work / "in").mkdir()
        kinds = write_inputs(work / "in", args.count, args.seed)
        inputs = sorted(kinds)
        tenth = inputs[: max(1, len(inputs) // 10)]
        # Each run in a child of its own, so that each peak is that run's alone.
        small_run, small_peak = run_child(args, tenth, work / "out-tenth")
        run, peak = run_child(args, inputs, work / "out")
        problems = check(kinds, tenth, work / "out-tenth", small_run)
        problems += check(kinds, inputs, work / "out", run)
        if peak > small_peak * MAX_GROWTH:
            problems.append(f"peak memory grew from {small_peak} KiB to {peak} KiB")
        counts = {k: sum(1 for v in kinds.values() if v == k) for k in set(kinds.values())}
        written = sum(1 for _ in (work / "out").iterdir())
        print(f"{len(inputs)} files {counts}: {written} written, "
              f"{len(run.stderr.splitlines())} messages; peak memory {small_peak} KiB for "
              f"{len(tenth)} files, {peak} KiB for {len(inputs)}")
    for problem in problems[:20]:
        print("PROBLEM:", problem, file=sys.stderr)
    return 1 if problems else 0


def run_child(args, inputs, out):
    """Runs the converter from a fresh process so that RUSAGE_CHILDREN holds only its peak."""
    read_end, write_end = os.pipe()
    pid = os.fork()
    if pid == 0:
        os.close(read_end)
        run, peak = convert(args.converter, inputs, out, args.valgrind)
        with os.fdopen(write_end, "w") as pipe:
            pipe.write(f"{run.returncode}\n{peak}\n{run.stderr}")
        os._exit(0)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        status, peak, stderr = pipe.read().split("\n", 2)
    os.waitpid(pid, 0)
    return subprocess.CompletedProcess([], int(status), "", stderr), int(peak)


if __name__ == "__main__":
    sys.exit(main())
