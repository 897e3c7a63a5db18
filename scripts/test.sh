#!/bin/sh
# Installs what is missing, builds everything with the tests and runs them, then
# builds the fuzz targets and gives each a short run.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
jobs="$(nproc 2>/dev/null || echo 2)"
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$jobs"
ctest --preset dev -j "$jobs"
# The fuzz targets (only they and what they need), built by clang with the
# sanitizers; ten seconds each, all at once, replay their seeds and fuzz a
# little (longer runs: docs/fuzzing.md).
./scripts/fuzz.sh 10
