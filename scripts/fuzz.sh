#!/bin/sh
# Builds the libFuzzer harnesses and runs each for the given number of
# seconds (default 600), one after another on one core:
#   scripts/fuzz.sh [SECONDS] [HARNESS ...]
# HARNESS is translate, packedtext, wordlist or compile (default: all).
# Builds into ./build-fuzz (or $LEXIVANE_FUZZ_DIR). Seeds come from the
# sample data; what a run learns is kept in build-fuzz/corpus/HARNESS, a
# finding lands in build-fuzz/findings/HARNESS and fails the script.
# Each run's log, with libFuzzer's cov/ft/exec/s figures, is in
# build-fuzz/logs/HARNESS/fuzz-0.log.
set -eu
cd "$(dirname "$0")/.."
SECONDS_EACH="${1:-600}"
[ $# -gt 0 ] && shift
HARNESSES="${*:-translate packedtext wordlist compile}"
BUILD_DIR="${LEXIVANE_FUZZ_DIR:-build-fuzz}"
mkdir -p "$BUILD_DIR"
BUILD_DIR="$(cd "$BUILD_DIR" && pwd)"

# The slowest lookup the format allows stores 10000 results (the 10001st
# fails), each an entry record of two 255-character texts of one character
# per word. Built by hand, it takes about 0.5 s of CPU under the sanitizers
# (11 s of wall time on a machine loaded fourteen-fold). A lookup slower
# than this bound has escaped the counts in its data.
LOOKUP_TIMEOUT=30

CC=clang CXX=clang++ cmake -S . -B "$BUILD_DIR" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DLEXIVANE_SANITIZE=ON -DLEXIVANE_FUZZ=ON \
    -DLEXIVANE_SAMPLE_DATA=ON -DLEXIVANE_UI=OFF >/dev/null
cmake --build "$BUILD_DIR" --parallel 2 --target \
    lexivane-fuzz-translate lexivane-fuzz-packedtext lexivane-fuzz-wordlist lexivane-fuzz-compile \
    lexivane-make-fuzz-seeds lexivane_sample_data

SEEDS="$BUILD_DIR/seeds"
rm -rf "$SEEDS"
"$BUILD_DIR/bin/lexivane-make-fuzz-seeds" "$BUILD_DIR/sample-data" data/sample "$SEEDS"

max_len() {
    case "$1" in
        translate) echo 262144 ;;
        packedtext) echo 1024 ;;
        wordlist) echo 16384 ;;
        compile) echo 4096 ;;
    esac
}

# The compile harness starts from the word-list seeds.
seeds_of() {
    case "$1" in
        compile) echo "$SEEDS/wordlist" ;;
        *) echo "$SEEDS/$1" ;;
    esac
}

status=0
for harness in $HARNESSES; do
    corpus="$BUILD_DIR/corpus/$harness"
    findings="$BUILD_DIR/findings/$harness"
    work="$BUILD_DIR/logs/$harness"
    log="$work/fuzz-0.log"
    mkdir -p "$corpus" "$findings" "$work"
    rm -f "$log"
    echo "== $harness: $SECONDS_EACH s"
    # -jobs=1 keeps to one process on one core; libFuzzer then writes the
    # run's log to fuzz-0.log in the current folder.
    if (cd "$work" && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
        "$BUILD_DIR/bin/lexivane-fuzz-$harness" \
        -max_total_time="$SECONDS_EACH" -timeout="$LOOKUP_TIMEOUT" -rss_limit_mb=2048 \
        -max_len="$(max_len "$harness")" -jobs=1 -workers=1 -print_final_stats=1 \
        -artifact_prefix="$findings/" "$corpus" "$(seeds_of "$harness")" >/dev/null 2>&1) &&
        ! grep -qE 'ERROR: libFuzzer|SUMMARY: (Address|UndefinedBehavior)Sanitizer' "$log"; then
        grep -E '^#[0-9]+.*cov:' "$log" | tail -n 1
        grep -E 'stat::(number_of_executed_units|average_exec_per_sec|slowest_unit_time_sec|peak_rss_mb)' "$log"
    else
        status=1
        echo "finding in $harness; see $log and $findings" >&2
        tail -n 40 "$log" >&2
    fi
done
exit $status
