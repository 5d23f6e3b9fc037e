#!/bin/sh
# Builds the benchmarks with the full dictionaries into build-bench (or
# $LEXIVANE_BENCH_DIR) and runs them: the engine's word search beside its
# in-memory and SQLite baselines; the lookup tool as a whole process beside
# look(1) over a sorted file of the same entries; the suggestions offered
# when a word lists nothing (time, memory, and the share of the typed words
# of bench/suggestion-words.txt whose wanted headword comes among the first
# three); then, when the window is built, the window's keystroke, start
# and memory figures, once on the machine as it is and once more with one
# core kept busy by a spinning process. Arguments go to the search benchmark (for example --lang French
# or --benchmark_filter=con).
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh bench
BUILD_DIR="${LEXIVANE_BENCH_DIR:-build-bench}"
GEN=""
if command -v ninja >/dev/null 2>&1 && [ ! -f "$BUILD_DIR/Makefile" ]; then GEN="-G Ninja"; fi
# shellcheck disable=SC2086
cmake -S . -B "$BUILD_DIR" $GEN -DCMAKE_BUILD_TYPE=Release -DLEXIVANE_BENCH=ON -DLEXIVANE_SAMPLE_DATA=OFF
cmake --build "$BUILD_DIR" --parallel 2 --target lexivane-search-bench lexivane-process-bench lexivane-lookup \
    lexivane-suggest-bench
echo "Load before the benchmarks: $(uptime)"
OUT="$BUILD_DIR/bench/search-bench.txt"
"$BUILD_DIR/bin/lexivane-search-bench" --benchmark_color=false "$@" | tee "$OUT"
WORST=$(sed -n 's/^Worst 3-letter prefix: "\([a-z]*\)".*/\1/p' "$OUT")

# look(1) reads the German word list's entries, one headword<TAB>translation
# a line, sorted byte by byte as look compares them.
LOOK_FILE="$BUILD_DIR/bench/German.look"
grep -v -e '^#' -e '^$' "$BUILD_DIR/wordlists/German.txt" | LC_ALL=C sort >"$LOOK_FILE"
echo
LC_ALL=C "$BUILD_DIR/bin/lexivane-process-bench" "$BUILD_DIR/bin/lexivane-lookup" "$LOOK_FILE"
echo
"$BUILD_DIR/bin/lexivane-suggest-bench" || true

if cmake --build "$BUILD_DIR" --parallel 2 --target lexivane-window-bench >/dev/null 2>&1; then
    echo
    echo "Window, machine as it is: $(uptime)"
    # shellcheck disable=SC2086
    QT_QPA_PLATFORM=offscreen "$BUILD_DIR/bin/lexivane-window-bench" $WORST
    sh -c 'while :; do :; done' &
    BUSY=$!
    trap 'kill "$BUSY" 2>/dev/null || true' EXIT INT TERM
    echo
    echo "Window, one core kept busy by process $BUSY: $(uptime)"
    # shellcheck disable=SC2086
    QT_QPA_PLATFORM=offscreen "$BUILD_DIR/bin/lexivane-window-bench" --one-core-busy $WORST
    kill "$BUSY"
    trap - EXIT INT TERM
else
    echo "bench.sh: the window is not built (LEXIVANE_UI off or Qt missing); window figures skipped"
fi
