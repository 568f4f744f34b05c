#!/usr/bin/env python3
"""Packs PNG images into one Windows .ico file (PNG-compressed entries, as Windows Vista and
later read them). Usage: pack-ico.py OUT.ico IN.png..."""
import struct
import sys

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
ICO_HEADER = struct.Struct("<HHH")
ICO_ENTRY = struct.Struct("<BBBBHHII")


def png_size(data: bytes) -> tuple[int, int]:
    if not data.startswith(PNG_SIGNATURE) or data[12:16] != b"IHDR":
        raise ValueError("not a PNG image")
    return struct.unpack(">II", data[16:24])


def main() -> None:
    out, *inputs = sys.argv[1:]
    images = [open(path, "rb").read() for path in inputs]
    offset = ICO_HEADER.size + ICO_ENTRY.size * len(images)
    entries = b""
    for data in images:
        width, height = png_size(data)
        # 256 pixels is written as 0, the format's way of saying 256.
        entries += ICO_ENTRY.pack(width % 256, height % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    with open(out, "wb") as ico:
        ico.write(ICO_HEADER.pack(0, 1, len(images)) + entries + b"".join(images))


if __name__ == "__main__":
    main()
