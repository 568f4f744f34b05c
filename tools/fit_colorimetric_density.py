#!/usr/bin/python3
"""Fits the maps from colorimetry to densitometric band reflectances that the import uses for
files holding XYZ or Lab but neither density readings nor spectra, and checks them on a set held
apart.

For every patch of the fitting sets the truth is computed from its spectrum exactly as the import
computes densities (the ISO 5-3 spectral products of src/import/density_weights.cpp, absolute,
over the wavelengths the file holds); its colorimetry is the file's own XYZ (else its Lab, D50).
For each status (T, E) and reading (red, green, blue, visual) the map reflectance = c0 + cx X +
cy Y + cz Z (Y = 1 for the perfect white) is first fitted on every patch by weighted least
squares, each patch weighted by 1 / its reflectance so that the error is one in density rather
than in reflectance. That map serves paper. Each ink (from the device values: one nonzero CMYK
value, or with --rgb-ramps one channel of an RGB chart below full with the others at full, and
the neutral ramp R = G = B, within --neutral-tolerance, standing for black) then gets that map
rescaled along its own ramp: reflectance = a + b (map on every patch), a and b fitted the same
way on the ink's levels and paper. A ramp's patches lie close to one curve in XYZ, so four free
coefficients per ink would fit it well and extrapolate wildly off it (a press cyan, a little
off an inkjet's cyan curve, got a negative red reflectance); two along the well-conditioned map
keep the ink's own correction without that. An ink no fitting set has a ramp of keeps the map
fitted on every patch.

  fit_colorimetric_density.py --fit A.txt B.txt --check C.txt [--rgb-ramps]
      [--neutral-tolerance 6] [--ramps-only] [--press D.txt]
      [--table src/import/colorimetric_density_table.cpp] [--source "names of the sets"]

prints, for the set held apart, the difference between the mean of the four estimated readings
(what the curves file uses) and the mean of the four computed from spectra: the largest and the
mean difference per ink and per level, and over all patches. --press takes a CMYK set with
colorimetry only (a press characterization set) and prints each ink's estimated solid readings,
to be weighed against the densities printers know for that condition. With --table it writes
the C++ table.

Needs python3-numpy (scripts/setup.sh installs it).
"""
import argparse
import pathlib
import re
import sys

import numpy as np

import cie_colorimetry

ROOT = pathlib.Path(__file__).resolve().parent.parent
WEIGHTS_SOURCE = ROOT / "src/import/density_weights.cpp"
FIRST_NM, STEP_NM = 340, 10
D50_WHITE = np.array([0.96422, 1.0, 0.82521])  # as src/import/colorimetric_readings.cpp
INKS = ["Black", "Cyan", "Magenta", "Yellow"]
MIN_RAMP_LEVELS = 6
LOWEST_REFLECTANCE = 10.0 ** -3.0  # as src/import/colorimetric_density.cpp
STATUS_TABLES = {
    "T": ["kStatusTRed", "kStatusTGreen", "kStatusTBlue", "kIsoVisual"],
    "E": ["kStatusERed", "kStatusEGreen", "kStatusEBlue", "kIsoVisual"],
}


def spectral_products():
    """The linear spectral products of the import, read from its own source."""
    text = WEIGHTS_SOURCE.read_text()
    tables = {}
    for name, body in re.findall(r"constexpr SpectralProduct (\w+) = \{\{(.*?)\}\};", text, re.S):
        body = re.sub(r"//[^\n]*", "", body)
        tables[name] = np.array([float(v) for v in re.findall(r"[-\d.]+", body)])
    return tables


def read_cgats(path):
    """Field names and rows (lists of strings) of a CGATS file's first table."""
    lines = pathlib.Path(path).read_text(encoding="latin-1").splitlines()
    start = next(i for i, l in enumerate(lines) if l.strip() == "BEGIN_DATA_FORMAT")
    stop = next(i for i, l in enumerate(lines) if l.strip() == "END_DATA_FORMAT")
    fields = " ".join(lines[start + 1:stop]).split()
    begin = next(i for i, l in enumerate(lines) if l.strip() == "BEGIN_DATA")
    end = next(i for i, l in enumerate(lines) if l.strip() == "END_DATA")
    rows = [l.split() for l in lines[begin + 1:end] if l.strip()]
    return fields, rows


def wavelength(field):
    m = re.fullmatch(r"(?:SPECTRAL_NM_?|SPECTRAL_|SPEC_|NM_?)(\d+)", field.upper())
    return int(m.group(1)) if m else None


def lab_to_xyz(lab):
    """CIE Lab to XYZ under D50 (Y = 1 for white), as the import turns Lab with Little CMS."""
    l, a, b = lab.T
    fy = (l + 16.0) / 116.0
    fx, fz = fy + a / 500.0, fy - b / 200.0
    f = np.stack([fx, fy, fz], axis=1)
    cube = np.where(f > 6.0 / 29.0, f ** 3, 3 * (6.0 / 29.0) ** 2 * (f - 4.0 / 29.0))
    return cube * D50_WHITE


def ink_of(device, rgb, neutral_tolerance=0.0):
    """The ink a patch is a ramp level of, "paper", or None for any other colour."""
    if rgb:
        below = [i for i, v in enumerate(device) if v < 254.5]
        if not below:
            return "paper"
        if len(below) == 3 and max(device) - min(device) <= neutral_tolerance:
            return "Black"
        if len(below) == 1:
            return ["Cyan", "Magenta", "Yellow"][below[0]]
        return None
    inked = [i for i, v in enumerate(device) if v != 0.0]
    if not inked:
        return "paper"
    return ["Cyan", "Magenta", "Yellow", "Black"][inked[0]] if len(inked) == 1 else None


def load_set(path, products, rgb, neutral_tolerance=0.0):
    """Per patch: ink, device level (0 to 1), XYZ (D50, Y = 1) and the truth per status."""
    fields, rows = read_cgats(path)
    index = {f.upper(): i for i, f in enumerate(fields)}
    device_names = ["RGB_R", "RGB_G", "RGB_B"] if rgb else ["CMYK_C", "CMYK_M", "CMYK_Y", "CMYK_K"]
    device = np.array([[float(r[index[n]]) for n in device_names] for r in rows])
    spectral = [(i, wavelength(f)) for i, f in enumerate(fields) if wavelength(f)]
    nm = np.array([w for _, w in spectral])
    reflectance = np.array([[float(r[i]) for i, _ in spectral] for r in rows])
    if reflectance.max() > 2.0:
        reflectance /= 100.0
    if all(n in index for n in ("XYZ_X", "XYZ_Y", "XYZ_Z")):
        xyz = np.array([[float(r[index[n]]) for n in ("XYZ_X", "XYZ_Y", "XYZ_Z")] for r in rows])
        if xyz[:, 1].max() > 2.0:
            xyz /= 100.0
    elif all(n in index for n in ("LAB_L", "LAB_A", "LAB_B")):
        lab = np.array([[float(r[index[n]]) for n in ("LAB_L", "LAB_A", "LAB_B")] for r in rows])
        xyz = lab_to_xyz(lab)
    else:
        # Spectra alone (a press characterization set): their colorimetry under D50.
        xyz = cie_colorimetry.xyz_of_spectra(nm, reflectance, 2)
    xyz10 = cie_colorimetry.xyz_of_spectra(nm, reflectance, 10)
    truth = {}
    for status, names in STATUS_TABLES.items():
        readings = []
        for name in names:
            weight = np.array([products[name][(w - FIRST_NM) // STEP_NM]
                               if w >= FIRST_NM and (w - FIRST_NM) % STEP_NM == 0
                               and (w - FIRST_NM) // STEP_NM < len(products[name]) else 0.0
                               for w in nm])
            readings.append(-np.log10(reflectance @ weight / weight.sum()))
        truth[status] = np.stack(readings, axis=1)
    full = 255.0 if rgb else 100.0
    patches = []
    for k, d in enumerate(device):
        ink = ink_of(d, rgb, neutral_tolerance) or "other"
        # A near-neutral grey's level is that of its mean channel.
        darkest = np.mean(d) if ink == "Black" else min(d)
        level = 0.0 if ink == "paper" else (1.0 - darkest / full if rgb else max(d) / full)
        patches.append({"ink": ink, "level": level, "xyz": xyz[k], "xyz10": xyz10[k],
                        "truth": {s: truth[s][k] for s in truth}})
    return patches


def fit_map(patches, status):
    """Weighted least squares of each reading's band reflectance on (1, X, Y, Z)."""
    design = np.array([[1.0, *p["xyz"]] for p in patches])
    bands = []
    for reading in range(4):
        r = np.array([10.0 ** -p["truth"][status][reading] for p in patches])
        w = 1.0 / r
        coef, *_ = np.linalg.lstsq(design * w[:, None], r * w, rcond=None)
        bands.append(coef)
    return np.array(bands)


def rescale_map(patches, every, status):
    """The map fitted on every patch, rescaled per reading along one ink's ramp: a + b map."""
    bands = []
    for reading, band in enumerate(every):
        along = np.array([band @ np.array([1.0, *p["xyz"]]) for p in patches])
        r = np.array([10.0 ** -p["truth"][status][reading] for p in patches])
        w = 1.0 / r
        design = np.stack([np.ones_like(along), along], axis=1)
        (a, b), *_ = np.linalg.lstsq(design * w[:, None], r * w, rcond=None)
        bands.append(np.array([a + b * band[0], *(b * band[1:])]))
    return np.array(bands)


def fit_all(patches):
    """Maps per status: "all" (every patch) and each ink with a ramp in the sets."""
    maps = {}
    for status in STATUS_TABLES:
        every = fit_map(patches, status)
        maps[(status, "all")] = every
        for ink in INKS:
            ramp = [p for p in patches if p["ink"] in (ink, "paper")]
            if sum(p["ink"] == ink for p in ramp) >= MIN_RAMP_LEVELS:
                maps[(status, ink)] = rescale_map(ramp, every, status)
    return maps


def estimate(maps, status, patch):
    key = (status, patch["ink"]) if (status, patch["ink"]) in maps else (status, "all")
    r = maps[key] @ np.array([1.0, *patch["xyz"]])
    return -np.log10(np.maximum(r, LOWEST_REFLECTANCE))


def check(maps, patches, status):
    """Differences of the four readings' mean, estimated minus computed from spectra."""
    rows = []
    for p in patches:
        d = estimate(maps, status, p).mean() - p["truth"][status].mean()
        rows.append((p["ink"], p["level"], d))
    return rows


def report(rows, title):
    print(title)
    for ink in ["paper"] + INKS + ["other"]:
        mine = [(lv, d) for i, lv, d in rows if i == ink]
        if not mine:
            continue
        diffs = np.abs([d for _, d in mine])
        print(f"  {ink:8s} max {diffs.max():.3f} mean {diffs.mean():.3f}  levels: " +
              " ".join(f"{lv * 100:.0f}%:{d:+.3f}" for lv, d in sorted(mine)))
    every = np.abs([d for *_, d in rows])
    print(f"  all      max {every.max():.3f} mean {every.mean():.3f} ({len(rows)} patches)")


def colorimetry_of(fields, rows):
    """A set's XYZ (D50, Y = 1) from its XYZ fields, else from its Lab."""
    index = {f.upper(): i for i, f in enumerate(fields)}
    if all(n in index for n in ("XYZ_X", "XYZ_Y", "XYZ_Z")):
        xyz = np.array([[float(r[index[n]]) for n in ("XYZ_X", "XYZ_Y", "XYZ_Z")] for r in rows])
        return xyz / 100.0 if xyz[:, 1].max() > 2.0 else xyz
    return lab_to_xyz(
        np.array([[float(r[index[n]]) for n in ("LAB_L", "LAB_A", "LAB_B")] for r in rows]))


def press_solids(maps, path):
    """Each ink's estimated solid readings and paper's, for a CMYK set with colorimetry only."""
    fields, rows = read_cgats(path)
    index = {f.upper(): i for i, f in enumerate(fields)}
    xyz = colorimetry_of(fields, rows)
    own = {"Cyan": 0, "Magenta": 1, "Yellow": 2, "Black": 3}
    print(f"Estimated solids of {path} (absolute; own reading marked *):")
    for k, r in enumerate(rows):
        device = [float(r[index[n]]) for n in ("CMYK_C", "CMYK_M", "CMYK_Y", "CMYK_K")]
        ink = ink_of(device, False)
        if ink is None or (ink != "paper" and max(device) < 100.0):
            continue
        for status in STATUS_TABLES:
            key = (status, ink) if (status, ink) in maps else (status, "all")
            reflectance = maps[key] @ np.array([1.0, *xyz[k]])
            readings = -np.log10(np.maximum(reflectance, LOWEST_REFLECTANCE))
            marks = ["*" if own.get(ink) == i else " " for i in range(4)]
            capped = " AT THE CAP" if (reflectance <= LOWEST_REFLECTANCE).any() else ""
            print(f"  {ink:8s} Status {status}: " +
                  " ".join(f"{d:.2f}{m}" for d, m in zip(readings, marks)) + capped)


def fit_observer_transform(patches):
    """The linear map taking XYZ of the 10 degree observer to XYZ of the 2 degree one (both are
    linear in the spectrum, so no constant), fitted by least squares on the sets' patches, each
    weighted by 1 / its Y so that dark patches count as much: files that name OBSERVER 10 use
    the 2 degree maps through it."""
    weight = np.array([1.0 / p["xyz"][1] for p in patches])
    design = np.array([p["xyz10"] for p in patches]) * weight[:, None]
    target = np.array([p["xyz"] for p in patches]) * weight[:, None]
    coef, *_ = np.linalg.lstsq(design, target, rcond=None)
    return coef.T  # rows X, Y, Z of X10, Y10, Z10


def check_observer(maps, transform, patches, status):
    rows = []
    for p in patches:
        seen = dict(p, xyz=transform @ p["xyz10"])
        rows.append((p["ink"], p["level"],
                     estimate(maps, status, seen).mean() - p["truth"][status].mean()))
    return rows


def numbers(values, indent="    "):
    """C++ initialiser numbers, eight a line."""
    text = [f"{v:.6f}" for v in values]
    return [indent + ", ".join(text[i:i + 8]) + "," for i in range(0, len(text), 8)]


def write_table(maps, path, source, family, transform=None):
    name = family.capitalize()
    out = ["// Generated by tools/fit_colorimetric_density.py; do not edit by hand.",
           f"// The {family} maps from CIE XYZ (D50, 2 degree, Y = 1 for the perfect white) to the",
           "// band reflectances of ISO 5-3 Status T and E red, green, blue and ISO visual, fitted",
           "// by weighted least squares to the densities computed from measured spectra of:",
           *[f"//   {line}" for line in source.split("\n")],
           "// Per status: paper (and an ink without a ramp in those sets) on the map fitted on",
           "// every patch, then black, cyan, magenta and yellow, each that map rescaled per reading",
           "// along its ramp; each map four rows (red, green, blue, visual) of constant, X, Y, Z.",
           '#include "import/colorimetric_density.h"', "", "namespace quendal {", "",
           f"const ColorimetricMaps k{name}Maps = {{{{"]
    for status in STATUS_TABLES:
        values = []
        for ink in ["all"] + INKS:
            values += list(maps.get((status, ink), maps[(status, "all")]).flatten())
        out += numbers(values)
    out.append("}};")
    if transform is not None:
        out += ["", "// XYZ of the 10 degree observer to the 2 degree one (rows X, Y, Z of X10, Y10,",
                "// Z10), fitted on the same patches' spectra.",
                "const ObserverMap kTenToTwoDegrees = {{"]
        out += numbers(transform.flatten())
        out.append("}};")
    out += ["", "}  // namespace quendal", ""]
    pathlib.Path(path).write_text("\n".join(out))


def cross_check(args, products, tolerance, wanted):
    """Each fitting set checked on the maps fitted on the others alone."""
    for held in args.fit:
        others = [f for f in args.fit if f != held]
        if not others:
            return
        fitting = wanted([p for f in others for p in load_set(f, products, args.rgb_ramps,
                                                              tolerance)])
        maps = fit_all(fitting)
        held_patches = wanted(load_set(held, products, args.rgb_ramps, tolerance))
        for status in STATUS_TABLES:
            report(check(maps, held_patches, status),
                   f"Status {status}, {held} held apart, fitted on {', '.join(others)}:")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--fit", nargs="+", required=True, help="spectral sets to fit on")
    parser.add_argument("--check", nargs="*", default=[], help="spectral sets held apart")
    parser.add_argument("--rgb-ramps", action="store_true",
                        help="the sets are RGB charts: one channel below full is that ink's ramp")
    parser.add_argument("--table", help="write the C++ table here")
    parser.add_argument("--source", default="", help="the sets' names for the table's comment")
    parser.add_argument("--neutral-tolerance", type=float, default=0.0,
                        help="with --rgb-ramps: largest spread of R, G, B of a neutral patch")
    parser.add_argument("--ramps-only", action="store_true",
                        help="fit and check on paper and the single-ink ramps only")
    parser.add_argument("--press", nargs="*", default=[],
                        help="CMYK sets with colorimetry only whose solids to estimate")
    parser.add_argument("--generic", action="store_true", help="one map for every ink")
    parser.add_argument("--family", default="press", choices=["press", "inkjet"],
                        help="which of the import's map families the table is")
    parser.add_argument("--cross-check", action="store_true",
                        help="also check each fitting set on maps fitted on the others")
    parser.add_argument("--observer-transform", action="store_true",
                        help="fit the 10 to 2 degree XYZ map on the fitting sets' spectra")
    args = parser.parse_args()
    products = spectral_products()
    tolerance = args.neutral_tolerance
    def wanted(patches):
        return [p for p in patches if not args.ramps_only or p["ink"] != "other"]

    fitting = wanted(
        [p for f in args.fit for p in load_set(f, products, args.rgb_ramps, tolerance)])
    maps = fit_all(fitting)
    if args.generic:
        maps = {k: v for k, v in maps.items() if k[1] == "all"}
    for status in STATUS_TABLES:
        report(check(maps, fitting, status), f"Status {status}, on the sets fitted on:")
        for f in args.check:
            held = wanted(load_set(f, products, args.rgb_ramps, tolerance))
            report(check(maps, held, status), f"Status {status}, held apart ({f}):")
    for f in args.press:
        press_solids(maps, f)
    if args.cross_check:
        cross_check(args, products, tolerance, wanted)
    transform = None
    if args.observer_transform:
        transform = fit_observer_transform(fitting)
        for status in STATUS_TABLES:
            report(check_observer(maps, transform, fitting, status),
                   f"Status {status}, 10 degree XYZ through the observer map, sets fitted on:")
    if args.table:
        write_table(maps, args.table, args.source or "\n".join(args.fit), args.family, transform)
    return 0


if __name__ == "__main__":
    sys.exit(main())
