#!/bin/sh
# Builds the benchmarks with the full dictionaries into build-bench (or
# $LEXIVANE_BENCH_DIR) and runs them: the engine's word search beside its
# in-memory and SQLite baselines, then, when the window is built, the
# window's keystroke, start and memory figures. Arguments go to the search
# benchmark (for example --lang French or --benchmark_filter=con).
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh bench
BUILD_DIR="${LEXIVANE_BENCH_DIR:-build-bench}"
GEN=""
if command -v ninja >/dev/null 2>&1 && [ ! -f "$BUILD_DIR/Makefile" ]; then GEN="-G Ninja"; fi
# shellcheck disable=SC2086
cmake -S . -B "$BUILD_DIR" $GEN -DCMAKE_BUILD_TYPE=Release -DLEXIVANE_BENCH=ON -DLEXIVANE_SAMPLE_DATA=OFF
cmake --build "$BUILD_DIR" --parallel 2 --target lexivane-search-bench
OUT="$BUILD_DIR/bench/search-bench.txt"
"$BUILD_DIR/bin/lexivane-search-bench" --benchmark_color=false "$@" | tee "$OUT"
WORST=$(sed -n 's/^Worst 3-letter prefix: "\([a-z]*\)".*/\1/p' "$OUT")
if cmake --build "$BUILD_DIR" --parallel 2 --target lexivane-window-bench >/dev/null 2>&1; then
    # shellcheck disable=SC2086
    QT_QPA_PLATFORM=offscreen "$BUILD_DIR/bin/lexivane-window-bench" $WORST
else
    echo "bench.sh: the window is not built (LEXIVANE_UI off or Qt missing); window figures skipped"
fi
