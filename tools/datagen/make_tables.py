#!/usr/bin/env python3
"""Generates the shipped data tables and text tables of the game.

The content lives in the modules beside this script (characters.py,
stage_list.py, sounds.py, servers.py, promotions.py and texts_*.py). This
script turns it into the CSV resources under data/ and the text id list
under docs/, after checking that the game will read every table back
exactly as intended.

    python3 tools/datagen/make_tables.py          # check, then write
    python3 tools/datagen/make_tables.py --check  # fail if the files are stale
"""

import argparse
import pathlib
import sys

sys.dont_write_bytecode = True  # keep the source folder free of caches
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

from checks import check_all  # noqa: E402
from csvformat import encode_table  # noqa: E402
from table_builders import build_tables  # noqa: E402
from text_id_list import render  # noqa: E402

REPO = pathlib.Path(__file__).resolve().parents[2]


def outputs(data_dir, docs_file):
    tables = build_tables()
    problems = check_all(tables)
    files = {data_dir / t.path: encode_table(t) for t in tables}
    files[docs_file] = render()
    return tables, problems, files


def stale_files(files):
    stale = []
    for path, content in files.items():
        if not path.exists() or path.read_bytes() != content.encode("utf-8"):
            stale.append(path)
    return stale


def write_files(files):
    for path, content in files.items():
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(content.encode("utf-8"))


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--data-dir", type=pathlib.Path, default=REPO / "data")
    parser.add_argument("--docs", type=pathlib.Path, default=REPO / "docs" / "text-ids.md")
    parser.add_argument("--check", action="store_true", help="only verify that the files on disk are current")
    args = parser.parse_args(argv)

    tables, problems, files = outputs(args.data_dir, args.docs)
    if problems:
        print("The tables are not fit to ship:", file=sys.stderr)
        for problem in problems:
            print("  " + problem, file=sys.stderr)
        return 1
    if args.check:
        stale = stale_files(files)
        for path in stale:
            print(f"out of date: {path} (run {pathlib.Path(__file__).name})", file=sys.stderr)
        return 1 if stale else 0
    write_files(files)
    for table in tables:
        print(f"{table.path}: {len(table.rows)} rows")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
