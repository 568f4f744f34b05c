#!/usr/bin/env python3
"""Writes the seed inputs of every fuzz target into fuzz/corpus/<target>/: valid samples, junk and
overflow cases. The first byte of an input is the target's selector (see fuzz_support.h), except
for word_splitter, which takes the row as it is. Rerun after changing it; the output is stable,
and files it does not write (inputs kept from fuzzing) are left alone."""
import struct
from pathlib import Path

CORPUS = Path(__file__).resolve().parent / "corpus"

# Selector parts
NONE, ASCII, UTF16LE, UTF16BE, UTF8, UTF7 = range(6)
CS_UTF8, CS_LATIN1, CS_CP1252, CS_C = (0 << 3, 1 << 3, 2 << 3, 3 << 3)
# decode_text only: bit 5 picks these sets instead
CS_CP932, CS_ISO8859_2, CS_CP1251, CS_SHIFT_JIS = (0x20 | 0 << 3, 0x20 | 1 << 3, 0x20 | 2 << 3,
                                                  0x20 | 3 << 3)
AUTO_CORRECT, COMMA = 0x20, 0x40

HEADER = "SAMPLE_ID\tSAMPLE_NAME\tD_RED\tD_GREEN\tD_BLUE\tD_VIS\t"
BOM8, BOM16LE, BOM16BE = b"\xEF\xBB\xBF", b"\xFF\xFE", b"\xFE\xFF"


def rising(row, per_ink):
    return 0.05 + 1.5 * (row % per_ink) / per_ink


def density_text(per_ink, rows=None, reading=rising, eol="\r\n", compact=True, extra=None):
    """A density file with four ramps of `per_ink` patches; `extra` maps a row index to its
    replacement text."""
    rows = 4 * per_ink if rows is None else rows
    lines = ["CGATS.17", 'ORIGINATOR\t"fuzz"', "NUMBER_OF_FIELDS\t6", "BEGIN_DATA_FORMAT", HEADER,
             "END_DATA_FORMAT", f"NUMBER_OF_SETS\t{rows}", "BEGIN_DATA"]
    for r in range(rows):
        d = reading(r, per_ink)
        if compact:
            lines.append(f"{r + 1}\tP\t{d:.2f}\t{d:.2f}\t{d:.2f}\t{d:.2f}")
        else:
            lines.append(f"{r + 1}\tP{r + 1}\t{d:.3f}\t{d + 0.01:.3f}\t{d - 0.01:.3f}\t{d:.3f}")
        if extra and r in extra:
            lines[-1] = extra[r]
    lines.append("END_DATA")
    return eol.join(lines) + eol


def write(target, name, data):
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data)


def decode_text():
    small = "CGATS.17\r\n" + HEADER + "\r\nBEGIN_DATA\r\n1\tK0\t0.06\t0.07\t0.09\t1.20\r\nEND_DATA\r\n"
    cases = {
        "utf8_mark": bytes([CS_C]) + BOM8 + small.encode(),
        "utf8_mark_invalid": bytes([CS_C]) + BOM8 + b"caf\xE9\r\n\xC3\x28\xED\xA0\x80",
        "utf8_chosen_invalid": bytes([UTF8 | CS_LATIN1]) + b"ok\r\n\xF4\x90\x80\x80\xC0\xAF",
        "utf8_ansi_junk": bytes([CS_UTF8]) + b"a\xE2\x82\rb\xF0\x9F\x98\n\xFF\xFE\xFD\x80",
        "utf16le_mark": bytes([CS_C]) + BOM16LE + small.encode("utf-16-le"),
        "utf16be_mark": bytes([CS_C]) + BOM16BE + small.encode("utf-16-be"),
        "utf16le_chosen": bytes([UTF16LE | CS_C]) + "Ж漢😀\r\n".encode("utf-16-le"),
        "utf16be_chosen_mark_wins": bytes([UTF16BE]) + BOM16LE + "a\nb".encode("utf-16-le"),
        "utf16_unpaired_odd": bytes([CS_C]) + BOM16LE + b"\x3D\xD8a\x00\x00\xDC\x00\xDC\x3D\xD8z",
        "utf7_chosen": bytes([UTF7]) + b"Hi Mom -+Jjo--!\r\nA+ImIDkQ.\r\n+2D3eAA-+-",
        "utf7_malformed": bytes([UTF7]) + b"+\r\n+!\r\n+A-\r\n++++\r\n+2D0-\xE9+" + b"A" * 300,
        "ascii_chosen": bytes([ASCII | CS_LATIN1]) + b"caf\xE9\x00\x7F\r\n",
        "latin1_ansi": bytes([CS_LATIN1]) + bytes(range(256)),
        "cp1252_ansi": bytes([CS_CP1252]) + bytes(range(0x80, 0x100)) + b"\r\n",
        "c_ansi": bytes([CS_C]) + b"D_RED\xB5\r\n",
        "line_ends_nested": bytes([CS_C]) + b"\r\n\n\r\r\r\n\n\n\r" * 200,
        "line_ends_only_lf_cr": bytes([CS_C]) + b"\n\r" * 300,
        "mark_only": bytes([CS_UTF8]) + BOM8,
        "partial_mark": bytes([CS_LATIN1]) + b"\xEF\xBB",
        "double_mark": bytes([CS_UTF8]) + BOM8 + BOM8 + b"x",
        "empty_payload": bytes([CS_C]),
        "empty": b"",
        "long_line": bytes([CS_UTF8]) + ("é" * 2500).encode(),
        "cp1252_under_utf8": bytes([CS_UTF8]) + small.replace("K0", "Cyá0").encode("cp1252"),
        "cp1252_under_utf8_whole_file": bytes([CS_UTF8]) + "é".encode() + b" \xE1\x81\x8D\x8F\x90\x9D",
        "utf8_under_cp1252": bytes([CS_CP1252]) + small.replace("K0", "Cyán0").encode(),
        "utf8_under_cp932": bytes([CS_CP932]) + small.replace("K0", "シアン0").encode(),
        "cp932_ansi": bytes([CS_CP932]) + small.replace("K0", "シアン0").encode("cp932")
        + b"\x83\r\n\x83",
        "iso8859_2_ansi": bytes([CS_ISO8859_2]) + bytes(range(256)),
        "cp1251_ansi": bytes([CS_CP1251]) + bytes(range(0x80, 0x100)),
        "shift_jis_ansi": bytes([CS_SHIFT_JIS]) + b"C:\\den\\~ \x83\x56\x83\x41",
    }
    for name, data in cases.items():
        write("decode_text", name, data)


def parse_real():
    dot, comma, arabic = 0, 1, 2
    words = {
        "reading": (dot, "0.06"),
        "integer": (dot, "255"),
        "exponent_letter_only": (dot, "1.5E"),
        "exponent_sign_only": (dot, "1.5e-"),
        "exponent": (dot, "1.5E-3"),
        "lone_separator": (dot, "."),
        "comma": (comma, "1,25"),
        "dot_under_comma": (comma, "0.06"),
        "arabic": (arabic, "1\u066B25"),
        "signs": (dot, "-+1"),
        "two_separators": (dot, "1.2.3"),
        "exponent_alone": (dot, "E5"),
        "overflow": (dot, "1e999"),
        "underflow": (dot, "1e-999"),
        "huge_exponent": (dot, "1e-99999999999999999999999999"),
        "largest": (dot, "1.7976931348623157e308"),
        "smallest": (dot, "4.9406564584124654e-324"),
        "many_integer_digits": (dot, "1" + "0" * 400),
        "many_fraction_digits": (comma, "0," + "9" * 5000),
        "tiny_without_exponent": (dot, "0." + "0" * 400 + "1"),
        "blanks": (dot, " \t0.5 \t"),
        "empty": (dot, ""),
        "hex": (dot, "0x1p3"),
        "non_ascii_digits": (dot, "\u0661.\u0662"),
    }
    for name, (sep, text) in words.items():
        write("parse_real", name, bytes([sep]) + text.encode())
    # Raw doubles for formatReal: the 8 bytes after the selector are read as one.
    raws = {
        "raw_half_at_third_decimal": 0.0625,
        "raw_below_half": 1.0005,
        "raw_carry": 9.99951,
        "raw_negative_to_zero": -0.0004,
        "raw_max": 1.7976931348623157e308,
        "raw_subnormal": 5e-324,
        "raw_infinity": float("inf"),
        "raw_nan": float("nan"),
    }
    for name, value in raws.items():
        write("parse_real", name, bytes([dot]) + struct.pack("<d", value))


def word_splitter():
    rows = {
        "row": b"1\tK0\t0.06\t0.07\t0.09\t1.20",
        "name_with_blank": b"2\tCyan 50%\t0.06\t0.07\t0.09\t1.20",
        "signed_and_exponent": b"3\tK-1\t-0.01\t1.5E-3\t+0.09\t1,20",
        "too_few_words": b"4\tK0\t0.06\t0.07",
        "not_a_number": b"5\tK0\t0.06\tx0.07\t0.09\t1.20",
        "scripts": "\u0663\t\u0416\u6f22\t0.06\t0.07\t0.09\t1.20\t\U0001F600\u00b7_%".encode(),
        "invalid_utf8": b"6\tK\xff\xc3\t0.06\t0.07\t0.09\t1.20",
        "overflow": b"7\tK0\t1e308\t1e308\t1e308\t1e308",
        "overflowing_reading": b"8\tK0\t" + b"9" * 400 + b"\t0.07\t0.09\t1.20",
        "separators_only": " \t,-+_%\u00b7".encode(),
        "empty": b"",
        "long_row": b"9\tP\t" + b"0.1\t" * 1250,
        # The last reading lies beyond the characters a row is read with.
        "last_reading_cut_off": b"10\tP\t0.1\t0.2\t0.3\t" + b" " * 4090 + b"\t0.4",
        # The row rule: fields at tabs, or at runs of blanks in a row without tabs.
        "blank_fields": b"11 K0  -0.06 +0.07 0.09   1.20 ",
        "blanks_around_tabbed_fields": b"12\t K0 \t 0.06\t0.07 \t0.09\t1.20 \tx",
        "decimal_comma": b"13\tK0\t0,06\t0,07\t0,09\t1,20",
        "tab_after_blank_fields": b"14 K0 0.06 0.07 0.09 1.20\tx",
        "empty_name": b"15\t\t0.06\t0.07\t0.09\t1.20",
        "two_signs": b"16\tK0\t--0.06\t0.07\t0.09\t1.20",
    }
    for name, row in rows.items():
        write("word_splitter", name, row)


def pipeline():
    def noisy(r, per_ink):
        base = rising(r, per_ink)
        return base - 0.3 if r % 5 == 2 else base

    def flat(r, per_ink):
        return 0.05  # all equal and below 0.1: cannot rise at all

    # Rises from end to end, yet the passes run out of double precision before it comes to rest.
    restless = [0.4, 0.9, 0.7, 0.9, 0.1, 0.2, 0.3, 0.9, 0.2, 0.3, 0.1, 0.4, 0.2, 0.4, 0.4, 0.7, 0.4]

    def restless_yellow(r, per_ink):
        return restless[r - 3 * per_ink] if r >= 3 * per_ink else rising(r, per_ink)

    cases = {
        "ramps17": (CS_C, density_text(17, compact=False)),
        "ramps17_comma_output": (CS_UTF8 | COMMA, density_text(17, eol="\n")),
        "ramps17_auto_correct_noisy": (CS_C | AUTO_CORRECT, density_text(17, reading=noisy)),
        "ramps17_auto_correct_flat": (CS_C | AUTO_CORRECT, density_text(17, reading=flat)),
        "ramps17_auto_correct_restless": (CS_C | AUTO_CORRECT,
                                          density_text(17, reading=restless_yellow)),
        "ramps17_extra_rows": (CS_C, density_text(17, rows=70)),
        "ramps17_bad_yellow_row": (CS_C, density_text(17, extra={60: "61\tP61\t0.1\t0.2"})),
        "ramps17_overflow_readings": (CS_C, density_text(
            17, extra={0: "1\tP\t1e308\t1e308\t1e308\t1e308", 1: "2\tP\t1e-999\t0\t0\t0"})),
        "ramps17_long_row": (CS_C, density_text(17, extra={3: "4\tP\t" + "0.2\t" * 1250})),
        "ramps17_header_first_line": (CS_C, HEADER + "\r\n" + density_text(17).split("\r\n", 1)[1]),
        "ramps17_no_end": (CS_C, density_text(17).replace("END_DATA\r\n", "")),
        "ramps17_lower_case_markers": (CS_C, density_text(17).replace("BEGIN_DATA\r", "begin_data\r")
                                       .replace("END_DATA\r", "End_Data\r")),
        "ramps97_cr": (CS_C, density_text(97, eol="\r")),
        "ramps17_blank_fields": (CS_C, density_text(17, extra={
            r: f"{r + 1} P{r + 1}  0.{r + 10} +0.{r + 10} -0.{r + 10} 0.{r + 10} " for r in range(68)})),
        "ramps17_comma_readings": (CS_C, density_text(17, extra={5: "6\tP\t0,35\t0.2\t0.3\t0.4"})),
        "ramps17_two_word_name": (CS_C, density_text(17, extra={20: "21\tCyan 50%\t0.1\t0.2\t0.3\t0.4"})),
        "ramps17_signed_exponent": (CS_C, density_text(17, extra={40: "41\tP\t1.5E-3\t0.2\t0.3\t0.4"})),
    }
    for name, (selector, text) in cases.items():
        write("pipeline", name, bytes([selector]) + text.encode())
    write("pipeline", "ramps17_utf16le_mark",
          bytes([CS_C]) + BOM16LE + density_text(17).encode("utf-16-le"))
    write("pipeline", "ramps17_utf8_mark_invalid",
          bytes([CS_C]) + BOM8 + density_text(17).encode() + b"\xC3")
    write("pipeline", "junk", bytes([0x7F]) + bytes(range(256)) * 2)


def window():
    """The examples as users open them, then with the other settings of the window's selector:
    dropped, comma locale, failing saves, an encoding entry outside the list."""
    examples = Path(__file__).resolve().parent.parent / "examples"
    DROPPED, SAVES_FAIL = 0x20, 0x80
    selectors = {"": CS_C, "_utf8_entry": UTF8 | CS_UTF8, "_dropped_comma": DROPPED | COMMA,
                 "_saves_fail": SAVES_FAIL | CS_LATIN1, "_entry_outside": 7 | CS_CP1252}
    for example in sorted(examples.glob("*.den.txt")):
        stem = example.name.removesuffix(".den.txt").replace("-", "_")
        for suffix, selector in selectors.items():
            write("window", stem + suffix, bytes([selector]) + example.read_bytes())
    write("window", "utf16le_entry", bytes([UTF16LE | CS_C]) + density_text(17).encode("utf-16-le"))
    write("window", "ramps17_noisy", bytes([CS_C]) + density_text(
        17, reading=lambda r, p: rising(r, p) - 0.3 if r % 5 == 2 else rising(r, p)).encode())
    write("window", "empty", b"")
    write("window", "junk", bytes([0x7F]) + bytes(range(256)) * 2)
    # Measurement files dropped are imported: the import target's samples, without its selector.
    for name in ("strip_densities", "reflectance_status_t", "sets_beyond_file"):
        measurements = (CORPUS / "import_measurements" / name).read_bytes()[1:]
        write("window", "dropped_" + name, bytes([DROPPED | CS_C]) + measurements)


def cgats(header, fields, rows, after=""):
    """A measurement file: header lines, a data format and data rows (lists of words)."""
    lines = ["CGATS.17", *header, f"NUMBER_OF_FIELDS\t{len(fields)}", "BEGIN_DATA_FORMAT",
             "\t".join(fields), "END_DATA_FORMAT", f"NUMBER_OF_SETS\t{len(rows)}", "BEGIN_DATA"]
    lines += ["\t".join(str(w) for w in row) for row in rows]
    return "\n".join(lines + ["END_DATA"]) + "\n" + after


def ramp_rows(levels=(0, 25, 50, 75, 100), channels=4, extra=lambda ink, pct: []):
    """Single-ink ramps with four density readings: paper, then each channel's levels."""
    rows = [[1, *[0] * channels, 0.06, 0.05, 0.04, 0.06, *extra(None, 0)]]
    for ink in range(channels):
        for pct in levels[1:]:
            d = 0.06 + (ink + 1) * pct / 120
            device = [pct if c == ink else 0 for c in range(channels)]
            rows.append([len(rows) + 1, *device, d, d + 0.01, d - 0.01, d, *extra(ink, pct)])
    return rows


def import_measurements():
    """One seed per state of the CGATS reader's tolerance and per kind of file the import reads:
    headers as spreadsheets write them, counts that disagree, padding, decimal commas, several
    tables, vendor ink names, a RIP's export, colorimetry under either observer."""
    cmyk = ["SAMPLE_ID", "CMYK_C", "CMYK_M", "CMYK_Y", "CMYK_K", "D_RED", "D_GREEN", "D_BLUE",
            "D_VIS"]
    plain = cgats([], cmyk, ramp_rows())
    seeds = {
        "header_unquoted_doubled_unbalanced": cgats(
            ["CREATED July 2023", 'DESCRIPTOR "a ""b"" c"', 'ORIGINATOR "open', '"ILLUMINANT. D50"',
             "12 34", "KEYWORD\t\"MY_KEY\"", "MY_KEY\tv"], cmyk, ramp_rows(), "END_DATA\n"),
        "list_keyword_repeated": cgats(['WEIGHTING_FUNCTION "ILLUMINANT, D50"',
                                        'WEIGHTING_FUNCTION "OBSERVER, 2 degree"'], cmyk,
                                       ramp_rows()),
        "counts_more_than_lines": plain.replace("NUMBER_OF_FIELDS\t9", "NUMBER_OF_FIELDS\t15")
                                       .replace("NUMBER_OF_SETS\t17", "NUMBER_OF_SETS\t40"),
        "counts_fewer_than_lines": plain.replace("NUMBER_OF_FIELDS\t9", "NUMBER_OF_FIELDS\t4")
                                        .replace("NUMBER_OF_SETS\t17", "NUMBER_OF_SETS\t3"),
        "padded_to_51_columns": "\n".join(
            line + "\t" * (51 - line.count("\t")) for line in plain.split("\n")),
        "format_two_lines_no_end_format": plain.replace("CMYK_K\t", "CMYK_K\n").replace(
            "END_DATA_FORMAT\n", ""),
        "no_line_end_after_end_data": plain.rstrip("\n"),
        "cut_short_without_end_data": plain[:plain.index("END_DATA\n") - 120],
        "comma_decimals_crlf": plain.replace(".", ",").replace("CGATS,17", "CGATS.17")
                                    .replace("\n", "\r\n"),
        "two_tables": cgats(["ORIGINATOR first"], ["SAMPLE_ID", "RGB_R"], [[1, 0]]) + plain,
        "more_values_than_fields": plain.replace("\n2\t", "\n2\t9\t"),
        "non_ascii_names": cgats(["ORIGINATOR Soci\u00e9t\u00e9"], ["SAMPLE_ID", "SAMPLE_NAME", *cmyk[1:]],
                                 [[r[0], "Gr\u00fcn" if r[0] % 2 else "Papier\u00e9", *r[1:]]
                                  for r in ramp_rows()]),
        "vendor_ink_names_7clr": cgats(
            [f"LGOMCCHANNEL0{i + 1}\t\"InkName = '{n}' InkType = 'Process'\""
             for i, n in enumerate(["Cyan", "Magenta", "Yellow", "Black", "Orange", "Green",
                                    "Violet"])],
            ["SAMPLE_ID", *[f"7CLR_{i}" for i in range(1, 8)], "D_RED", "D_GREEN", "D_BLUE",
             "D_VIS"], ramp_rows(channels=7)),
        "lab_beyond_the_maps": cgats(["OBSERVER\t\"10\"", "ILLUMINATION_NAME D65"],
                                 cmyk[:5] + ["LAB_L", "LAB_A", "LAB_B"],
                                 [r[:5] + [95 - r[5] * 40, r[6] * 10, -r[7] * 10]
                                  for r in ramp_rows()]),
        "xyz_inkjet_keyword": cgats(['PRINT_CONDITIONS "Inkjet proof"'],
                                    cmyk[:5] + ["XYZ_X", "XYZ_Y", "XYZ_Z"],
                                    [r[:5] + [90 / (1 + r[5]), 92 / (1 + r[6]), 80 / (1 + r[7])]
                                     for r in ramp_rows()]),
    }
    seeds["xyz_observer_10"] = seeds["xyz_inkjet_keyword"].replace(
        'PRINT_CONDITIONS "Inkjet proof"', 'OBSERVER_ANGLE "10 degree"')
    rip = "XRip 9 Linearization\tAverage of 4\r\nBEGIN_DATA\r\n"
    for ink in range(4):
        for pct in (0, 25, 50, 75, 100):
            d = [0.06] * 4
            for band in ([0, 1, 2, 3] if ink == 0 else [ink - 1]):
                d[band] += pct / 70
            d[3] += pct / 200
            rip += "\t".join(f"{v - 1e-8:.8f}" for v in d) + "\t95.1\t0.2\t-2.1\t\t\r\n"
    seeds["rip_export_no_format"] = rip + "END_DATA"
    for name, text in seeds.items():
        write("import_measurements", name, bytes([0]) + text.encode("utf-8"))


def main():
    decode_text()
    parse_real()
    word_splitter()
    pipeline()
    window()
    import_measurements()
    total = sum(f.stat().st_size for f in CORPUS.rglob("*") if f.is_file())
    print(f"{total} bytes in {CORPUS}")


if __name__ == "__main__":
    main()
