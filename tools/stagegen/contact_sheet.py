#!/usr/bin/env python3
"""A contact sheet of the campaign: one stage from each lobby group (and each
challenge level), drawn by the game's own offscreen renderer and laid side by
side in one picture.

    python3 tools/stagegen/contact_sheet.py --lineclaim build/release/src/app/lineclaim OUT.png

Each picture is `lineclaim --screenshot` of the stage chosen from the stage
table, its solution played up to --at seconds (the opening view by default),
at --size. The pictures are kept next to OUT.png (OUT.<stage>.png); the sheet
puts them in rows of --columns, in campaign order. Only the standard library
is used: the PNG files are read and written here.
"""

import argparse
import csv
import pathlib
import struct
import subprocess
import sys
import zlib

REPO = pathlib.Path(__file__).resolve().parents[2]


def read_png(path):
    """(width, height, rows of RGB bytes) of an 8-bit RGB or RGBA PNG without interlace."""
    data = path.read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path}: not a PNG")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or colour not in (2, 6) or interlace:
        raise ValueError(f"{path}: only 8-bit RGB or RGBA without interlace is read")
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous, at = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        unfilter(kind, line, previous, channels)
        rows.append(line)
        previous = line
    if channels == 4:
        rows = [bytearray(b for i in range(0, stride, 4) for b in row[i:i + 3]) for row in rows]
    return width, height, rows


def unfilter(kind, line, previous, bpp):
    if kind == 1:
        for i in range(bpp, len(line)):
            line[i] = (line[i] + line[i - bpp]) & 255
    elif kind == 2:
        for i in range(len(line)):
            line[i] = (line[i] + previous[i]) & 255
    elif kind == 3:
        for i in range(len(line)):
            left = line[i - bpp] if i >= bpp else 0
            line[i] = (line[i] + ((left + previous[i]) >> 1)) & 255
    elif kind == 4:
        for i in range(len(line)):
            a = line[i - bpp] if i >= bpp else 0
            b = previous[i]
            c = previous[i - bpp] if i >= bpp else 0
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255


def write_png(path, width, height, rows):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)
    raw = b"".join(b"\x00" + bytes(row) for row in rows)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                     chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def chosen_stages(campaign):
    """The last stage of each lobby group and of each challenge level: where each ends, hardest."""
    with open(campaign, newline="", encoding="utf-8") as f:
        rows = list(csv.DictReader(f))
    last, counts = {}, {}
    for row in rows:
        mode = "Normal" if row["mode"] == "normal" else "Challenge"
        index = counts.get(mode, 0)
        counts[mode] = index + 1
        last[(mode, int(row["level"]))] = (row["name"], f"{mode}:{index}")
    return [last[k] for k in sorted(last, key=lambda k: (k[0] != "Normal", k[1]))]


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("out", type=pathlib.Path)
    parser.add_argument("--lineclaim", required=True, help="the game's executable")
    parser.add_argument("--campaign", type=pathlib.Path, default=REPO / "tools" / "stagegen" / "campaign.csv")
    parser.add_argument("--size", default="270x480")
    parser.add_argument("--at", default="0.45", help="game seconds into the solution")
    parser.add_argument("--columns", type=int, default=5)
    args = parser.parse_args(argv)

    pictures = []
    for name, ref in chosen_stages(args.campaign):
        shot = args.out.with_name(f"{args.out.stem}.{name}.png")
        script = REPO / "tests" / "solutions" / f"{name}.script"
        subprocess.run([args.lineclaim, "--screenshot", str(shot), "--stage", ref, "--script", str(script),
                        "--at", args.at, "--size", args.size], check=True, stdout=subprocess.DEVNULL)
        pictures.append(read_png(shot))
        print(f"{shot} ({ref})")
    width, height = pictures[0][0], pictures[0][1]
    gap, columns = 6, min(args.columns, len(pictures))
    lines = (len(pictures) + columns - 1) // columns
    sheet_w, sheet_h = columns * width + (columns + 1) * gap, lines * height + (lines + 1) * gap
    sheet = [bytearray(b"\x20\x20\x24" * sheet_w) for _ in range(sheet_h)]
    for k, (w, h, rows) in enumerate(pictures):
        x0 = gap + (k % columns) * (width + gap)
        y0 = gap + (k // columns) * (height + gap)
        for y in range(min(h, height)):
            sheet[y0 + y][3 * x0:3 * (x0 + min(w, width))] = rows[y][:3 * min(w, width)]
    write_png(args.out, sheet_w, sheet_h, sheet)
    print(f"{args.out}: {len(pictures)} stages, {columns} a row")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
