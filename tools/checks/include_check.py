#!/usr/bin/env python3
"""Keeps the floors of the source tree: which folder may include which.

    python3 tools/checks/include_check.py              # check the tree, exit 1 on a fault
    python3 tools/checks/include_check.py --table      # also print the folder-to-folder table
    python3 tools/checks/include_check.py --self-test  # prove the check bites on bad fixtures

Each fault is printed as file:line with the rule it breaks. The floors are
written down in docs/floors.md.
"""

import argparse
import collections
import pathlib
import re
import sys
import tempfile

REPO = pathlib.Path(__file__).resolve().parents[2]

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')

GAME = ("common", "linemap", "gamedata", "gameplay", "screens", "services", "frame", "content", "app")
TOP = ("content", "app")
CONTROLLERS = ("gameplay", "screens", "services", "frame")
MODELS = ("linemap", "gamedata")
BACKENDS = ("platform/sdl", "platform/headless")
# Outside src/: tests of the platform may reach its backends, and build-time
# tools (not shipped) may use SDL's image functions; the game's other tests and
# the benchmarks go through the platform like the game does.
SDL_ELSEWHERE = ("tests/platform/", "tools/")
SCANNED = ("src", "tests", "bench", "tools")
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".inl")


def folder_of(rel):
    """The floor a path under src/ belongs to: 'platform/sdl', 'linemap', ..."""
    parts = pathlib.PurePosixPath(rel).parts
    if not parts:
        return None
    if parts[0] == "platform" and len(parts) > 2 and parts[1] in ("sdl", "headless"):
        return "platform/" + parts[1]
    return parts[0]


def is_header(path):
    return path.suffix in (".h", ".hpp", ".inl")


def is_sdl(target):
    return target.startswith("SDL")  # <SDL.h>, <SDL_image.h>, <SDL2/SDL.h>


def faults_of(rel_file, source_folder, target, angled):
    """Rules broken by one include of a file under src/ (source_folder is its floor)."""
    header = is_header(pathlib.PurePosixPath(rel_file))
    if is_sdl(target):
        if source_folder not in BACKENDS:
            return ["SDL is included only by platform/sdl and platform/headless"]
        return []
    to = None if angled else folder_of(target)
    if to is None or (to not in GAME and not to.startswith("platform")):
        return []
    faults = []
    if source_folder.startswith("platform") and to in GAME:
        faults.append(f"platform/ knows nothing of the game, but includes {to}/")
    if source_folder == "platform" and to in BACKENDS:
        faults.append(f"the platform core is built without its backends, but includes {to}/")
    if source_folder in GAME and source_folder not in TOP and to in TOP:
        faults.append(f"{source_folder}/ sits below content/ and app/, but includes {to}/")
    if source_folder == "common" and to in GAME and to != "common":
        faults.append(f"common/ includes only platform/ and common/, but includes {to}/")
    if header and source_folder in MODELS and to in CONTROLLERS + TOP:
        faults.append(f"a {source_folder}/ header includes the higher floor {to}/ "
                      "(forward-declare here, include in the .cpp)")
    return faults


def source_files(root):
    for top in SCANNED:
        base = root / top
        if not base.is_dir():
            continue
        for path in sorted(base.rglob("*")):
            rel = path.relative_to(root).as_posix()
            if path.suffix in SOURCE_SUFFIXES and path.is_file():
                yield path, rel


def includes_of(path):
    text = path.read_text(encoding="utf-8", errors="replace")
    for number, line in enumerate(text.splitlines(), start=1):
        match = INCLUDE.match(line)
        if match:
            yield number, match.group(1) == "<", match.group(2)


def scan(root):
    """Returns (faults, table); faults are 'file:line: message' strings."""
    faults = []
    table = collections.Counter()  # (from floor, is header, to floor) -> count
    for path, rel in source_files(root):
        in_src = rel.startswith("src/")
        source_folder = folder_of(rel[len("src/"):]) if in_src else None
        for number, angled, target in includes_of(path):
            where = f"{rel}:{number}"
            if in_src:
                shown = f"<{target}>" if angled else f'"{target}"'
                for message in faults_of(rel, source_folder, target, angled):
                    faults.append(f"{where}: {message} (#include {shown})")
                to = None if angled else folder_of(target)
                if to and (to in GAME or to.startswith("platform")) and to != source_folder:
                    table[(source_folder, is_header(path), to)] += 1
            elif is_sdl(target) and not rel.startswith(SDL_ELSEWHERE):
                faults.append(f"{where}: SDL is included outside the backends, their tests and the tools "
                              f"(#include <{target}>)")
    return faults, table


def render_table(table):
    floors = ["platform", "platform/sdl", "platform/headless", *GAME]
    width = max(len(f) for f in floors) + 4
    lines = ["Includes between src/ folders (row includes column; h = from headers, cpp = from sources)",
             "from".ljust(width + 4) + "".join(f"{f.split('/')[-1][:9]:>10}" for f in floors)]
    for source in floors:
        for header, tag in ((True, "h"), (False, "cpp")):
            counts = [table.get((source, header, to), 0) for to in floors]
            if not any(counts):
                continue
            cells = "".join(f"{(str(c) if c else '.'):>10}" for c in counts)
            lines.append(f"{source:<{width}}{tag:<4}{cells}")
    return "\n".join(lines)


# A tiny tree with one deliberate fault per rule, and the places the check must name.
BAD_TREE = {
    "src/platform/world.h": '#pragma once\n#include "platform/object.h"\n#include "gameplay/Dot.h"\n',
    "src/platform/sdl/window.cpp": '#include <SDL.h>\n#include "platform/world.h"\n',
    "src/platform/audio.cpp": '#include <vector>\n#include <SDL_mixer.h>\n#include "platform/sdl/window.h"\n',
    "src/common/Ids.h": '#pragma once\n#include "platform/math.h"\n#include "linemap/GameMap.h"\n',
    "src/linemap/GameMap.h": '#pragma once\n#include "common/Ids.h"\n#include "gamedata/Info.h"\n'
                             '#include "gameplay/Stage.h"\n',
    "src/linemap/GameMap.cpp": '#include "linemap/GameMap.h"\n#include "gameplay/Stage.h"\n',
    "src/gamedata/Info.h": '#pragma once\n#include "screens/Lobby.h"\n',
    "src/gameplay/Stage.cpp": '#include "screens/Lobby.h"\n#include "content/Prefabs.h"\n',
    "src/frame/Boot.cpp": '#include "app/WindowMode.h"\n',
    "src/app/main.cpp": '#include <SDL.h>\n#include "content/Prefabs.h"\n#include "SDL2/SDL_ttf.h"\n',
    "tests/platform/SdlTest.cpp": '#include <SDL.h>\n',
    "tests/gameplay/StageTest.cpp": '#include <SDL.h>\n',
    "tools/icons/png.cpp": '#include <SDL_image.h>\n#include "platform/headless/offscreen_renderer.h"\n',
    "bench/frame_bench.cpp": '#include <SDL.h>\n',
}
BAD_EXPECTED = {
    "src/platform/world.h:3", "src/platform/audio.cpp:2", "src/platform/audio.cpp:3", "src/common/Ids.h:3", "src/linemap/GameMap.h:4",
    "src/gamedata/Info.h:2", "src/gameplay/Stage.cpp:2", "src/frame/Boot.cpp:1", "src/app/main.cpp:1", "src/app/main.cpp:3",
    "tests/gameplay/StageTest.cpp:1", "bench/frame_bench.cpp:1",
}


def self_test():
    with tempfile.TemporaryDirectory() as tmp:
        root = pathlib.Path(tmp)
        for rel, text in BAD_TREE.items():
            (root / rel).parent.mkdir(parents=True, exist_ok=True)
            (root / rel).write_text(text, encoding="utf-8")
        faults, table = scan(root)
        named = {":".join(f.split(":")[:2]) for f in faults}
        problems = [f"not reported: {w}" for w in sorted(BAD_EXPECTED - named)]
        problems += [f"reported but allowed: {w}" for w in sorted(named - BAD_EXPECTED)]
        if table.get(("linemap", False, "gameplay")) != 1:
            problems.append("the table does not count linemap/ sources including gameplay/")
    if problems:
        print("include check self-test FAILED:", *problems, sep="\n  ", file=sys.stderr)
        return 1
    print(f"include check self-test: all {len(BAD_EXPECTED)} deliberate faults reported, nothing else")
    return 0


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--root", type=pathlib.Path, default=REPO, help="tree to check (default: this repository)")
    parser.add_argument("--table", action="store_true", help="print the folder-to-folder include table")
    parser.add_argument("--self-test", action="store_true", help="check a fixture tree with deliberate faults")
    args = parser.parse_args(argv)
    if args.self_test:
        return self_test()
    faults, table = scan(args.root)
    if args.table:
        print(render_table(table))
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        print(f"include check: {len(faults)} include(s) break the floors in docs/floors.md", file=sys.stderr)
        return 1
    print("include check: every include keeps to its floor")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
