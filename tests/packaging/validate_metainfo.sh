#!/bin/sh
# validate_metainfo.sh FILE VERSION: the AppStream metainfo validates (offline:
# nothing may reach the network) and its newest release is the project's version.
# Exit 77 (skipped) without appstreamcli.
set -eu
file="$1"
version="$2"
if ! command -v appstreamcli >/dev/null 2>&1; then
    echo "appstreamcli is not installed (Debian: appstream); skipped"
    exit 77
fi
appstreamcli validate --no-net --explain "$file"
# Releases are listed newest first.
newest="$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$file" | head -n 1)"
if [ "$newest" != "$version" ]; then
    echo "$file: newest release is '$newest' but the project is at $version; add a <release> for it"
    exit 1
fi
