#!/bin/sh
# How many of the most frequent English words each language translates.
#
#   scripts/everyday-coverage.sh BUILD_DIR [LANGUAGE ...]
#
# The words are WordNet's lemmas ranked by their sense-tagged counts
# (scripts/ranked-lemmas.sh). A word counts as found when
# `lexivane-lookup --exact WORD` gives it a non-empty text in BUILD_DIR's
# data. Prints the share found among ranks 1-2,000 and 2,001-5,000 per
# language (all seven without LANGUAGE); with MISSING=N in the
# environment also the first N words missing of each range.
set -eu
BUILD="${1:?usage: $0 BUILD_DIR [LANGUAGE ...]}"
shift
[ $# -gt 0 ] || set -- English German French Dutch Italian Spanish Portuguese
LOOKUP="$BUILD/bin/lexivane-lookup"
INDEX="$BUILD/data/index.img"
FILES="$BUILD/bin/Files"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

scripts_dir=$(dirname "$0")
"$scripts_dir/ranked-lemmas.sh" 5000 >"$WORK/words"

printf '%-11s %14s %18s\n' language "ranks 1-2,000" "ranks 2,001-5,000"
for language in "$@"; do
    # One JSON line a word, in order; found when some result's text is not empty.
    tr '\n' '\0' <"$WORK/words" |
        xargs -0 "$LOOKUP" --index "$INDEX" --defs "$FILES/$language.dat" --exact --json \
            >"$WORK/$language.json"
    paste "$WORK/words" "$WORK/$language.json" | awk -F '\t' -v language="$language" \
        -v missing="${MISSING:-0}" '
        { found = $2 ~ /\["([^"\\]|\\.)*", "([^"\\]|\\.)+"\]/
          band = NR <= 2000 ? 1 : 2
          total[band]++; hits[band] += found
          if (!found && shown[band]++ < missing) lost[band] = lost[band] " " $1 "," }
        END { printf "%-11s %13.1f%% %17.1f%%\n", language,
                  100 * hits[1] / total[1], 100 * hits[2] / total[2]
              if (missing > 0) { print "  missing 1-2,000:" lost[1]
                                 print "  missing 2,001-5,000:" lost[2] } }'
done
