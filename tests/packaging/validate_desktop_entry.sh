#!/bin/sh
# validate_desktop_entry.sh FILE: the desktop entry passes desktop-file-validate
# (warnings fail too). Exit 77 (skipped) without the tool.
set -eu
file="$1"
if ! command -v desktop-file-validate >/dev/null 2>&1; then
    echo "desktop-file-validate is not installed (Debian: desktop-file-utils); skipped"
    exit 77
fi
out="$(desktop-file-validate "$file" 2>&1)" || { echo "$out"; exit 1; }
if [ -n "$out" ]; then
    echo "$out"
    exit 1
fi
echo "$file: valid"
