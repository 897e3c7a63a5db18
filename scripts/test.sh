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
# The fuzz targets, built by clang with the sanitizers; ten seconds each, all at
# once, replay their seeds and fuzz a little (longer runs: docs/fuzzing.md).
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
LINECLAIM_FUZZ_NO_BUILD=1 ./scripts/fuzz.sh 10
