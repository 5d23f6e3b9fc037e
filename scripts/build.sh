#!/bin/sh
# Configures and builds Lexivane into ./build (or $LEXIVANE_BUILD_DIR).
# Extra arguments go to the CMake configure step.
set -eu
cd "$(dirname "$0")/.."
BUILD_DIR="${LEXIVANE_BUILD_DIR:-build}"
GEN=""
if command -v ninja >/dev/null 2>&1 && [ ! -f "$BUILD_DIR/Makefile" ]; then GEN="-G Ninja"; fi
# shellcheck disable=SC2086
cmake -S . -B "$BUILD_DIR" $GEN "$@"
cmake --build "$BUILD_DIR" --parallel
