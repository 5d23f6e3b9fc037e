#!/bin/sh
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer
# into ./build-asan (or $LEXIVANE_ASAN_DIR) and runs the whole test suite
# there. Any sanitizer report fails the test that caused it. Uses the
# sample word lists, so the data steps stay quick under the sanitizers.
# Extra arguments go to the CMake configure step.
#
# lsan-suppressions.txt: the system's D-Bus library, loaded by the X11
# platform of the screenshot tests, leaks a buffer of its own.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
BUILD_DIR="${LEXIVANE_ASAN_DIR:-build-asan}"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DLEXIVANE_SANITIZE=ON -DLEXIVANE_SAMPLE_DATA=ON "$@"
cmake --build "$BUILD_DIR" --parallel 2
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-suppressions.txt"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir "$BUILD_DIR" --output-on-failure --parallel 2
