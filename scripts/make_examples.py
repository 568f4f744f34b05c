#!/usr/bin/env python3
"""Writes the example density files in examples/ from a simple ink model, so that their readings
are plausible and reproducible: density rises with coverage and saturates, with a little fixed
noise. Readings carry two decimals, as densitometers print them."""
import math
import random
from pathlib import Path

EXAMPLES = Path(__file__).resolve().parent.parent / "examples"
HEADER = "SAMPLE_ID\tSAMPLE_NAME\tD_RED\tD_GREEN\tD_BLUE\tD_VIS\t"
# Solid densities per filter (red, green, blue, visual) of each ink at full coverage.
SOLIDS = {
    "K": (1.62, 1.66, 1.58, 1.64),
    "C": (1.38, 0.52, 0.24, 0.71),
    "M": (0.15, 1.31, 0.64, 0.60),
    "Y": (0.05, 0.12, 1.02, 0.08),
}
PAPER = (0.07, 0.07, 0.06, 0.07)


def reading(ink, coverage, channel, rng):
    solid = SOLIDS[ink][channel]
    rise = (1 - math.exp(-2.6 * coverage)) / (1 - math.exp(-2.6))
    return max(0.0, PAPER[channel] + (solid - PAPER[channel]) * rise + rng.uniform(-0.004, 0.004))


def rows(per_ink, rng):
    sample = 0
    for ink in "KCMY":
        for step in range(per_ink):
            sample += 1
            coverage = step / (per_ink - 1)
            values = [f"{reading(ink, coverage, c, rng):.2f}" for c in range(4)]
            yield "\t".join([str(sample), f"{ink}{round(coverage * 100)}", *values])


def document(per_ink, rng, row_edit=None):
    data = list(rows(per_ink, rng))
    if row_edit:
        row_edit(data)
    return [
        "CGATS.17",
        'ORIGINATOR\t"Marrowick example"',
        f'DESCRIPTOR\t"Four ink ramps, {per_ink} patches each"',
        'CREATED\t"2026-12-14"',
        "NUMBER_OF_FIELDS\t6",
        "BEGIN_DATA_FORMAT",
        HEADER,
        "END_DATA_FORMAT",
        f"NUMBER_OF_SETS\t{len(data)}",
        "BEGIN_DATA",
        *data,
        "END_DATA",
    ]


def drop_last_reading(data, index=40):
    data[index] = data[index].rsplit("\t", 1)[0]


def write(name, lines, newline):
    (EXAMPLES / name).write_bytes((newline.join(lines) + newline).encode("ascii"))


def main():
    EXAMPLES.mkdir(exist_ok=True)
    write("ramps-17.den.txt", document(17, random.Random(17)), "\r\n")
    write("ramps-33.den.txt", document(33, random.Random(33)), "\n")
    write("ramps-17-bad-row.den.txt", document(17, random.Random(17), drop_last_reading), "\r\n")


if __name__ == "__main__":
    main()
