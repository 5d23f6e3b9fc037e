#!/bin/sh
# Compares lexivane-lookup of a Linux build and a Windows build (run under
# Wine) on the sample data, for every language of data/Languages.txt and
# both modes:
#   scripts/compare-windows-rows.sh LINUX_BUILD WINDOWS_BUILD SAMPLE_LISTS
# Each language's words are every headword of its sample list and the
# first one, two and three letters of each. JSON Lines must be the same
# bytes; text output the same once Windows' CRLF line ends are read as LF.
# Also checks that both compilers made byte-identical data files. Prints
# one line per language and mode; exits 1 on any difference.
set -eu
LINUX="$1/bin/lexivane-lookup"
WINDOWS="$2/bin/lexivane-lookup.exe"
LINUX_DATA="$1/sample-data"
WINDOWS_DATA="$2/sample-data"
LISTS="$3"
# The languages' names and definitions files, one language a line.
LANGUAGES=$(grep -v '^#' "$(dirname "$0")/../data/Languages.txt" | awk 'NF { print $1, $2 }')
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
status=0

files=$(echo "$LANGUAGES" | awk '{ print "Files/" $2 }')
for file in index.img $files; do
    if ! cmp -s "$LINUX_DATA/$file" "$WINDOWS_DATA/$file"; then
        echo "data differs: $file"
        status=1
    fi
done
[ $status -eq 0 ] &&
    echo "data files: index.img and $(echo "$files" | wc -l) definitions files byte-identical"

# The Windows build's output for the words into $WORK/windows, its line
# ends read as LF for text.
run_windows() {
    tr '\n' '\0' <"$WORK/words" |
        xargs -0 wine "$WINDOWS" --index "$WINDOWS_DATA/index.img" \
            --defs "$WINDOWS_DATA/Files/$file" $flag $json -- \
            >"$WORK/windows" 2>/dev/null || true
    if [ "$format" = text ]; then
        tr -d '\r' <"$WORK/windows" >"$WORK/windows.lf"
        mv "$WORK/windows.lf" "$WORK/windows"
    fi
}

for language in $(echo "$LANGUAGES" | cut -d' ' -f1); do
    file=$(echo "$LANGUAGES" | awk -v name="$language" '$1 == name { print $2 }')
    # The words, one a line: headwords (a tab ends them) and their prefixes.
    grep -v '^#' "$LISTS/$language.txt" | cut -f1 | grep -v '^$' |
        awk '{ print; print substr($0, 1, 1); print substr($0, 1, 2); print substr($0, 1, 3) }' |
        sort -u >"$WORK/words"
    count=$(wc -l <"$WORK/words")
    for mode in search exact; do
        flag=""
        [ "$mode" = exact ] && flag="--exact"
        for format in json text; do
            json=""
            [ "$format" = json ] && json="--json"
            # The words as arguments, one each, spaces and all.
            tr '\n' '\0' <"$WORK/words" |
                xargs -0 "$LINUX" --index "$LINUX_DATA/index.img" \
                    --defs "$LINUX_DATA/Files/$file" $flag $json -- \
                    >"$WORK/linux" 2>/dev/null || true
            run_windows
            rows=$(grep -c . "$WORK/linux" || true)
            again=""
            if ! cmp -s "$WORK/linux" "$WORK/windows"; then
                # Wine on a busy machine now and then fails to start a
                # program, which then prints nothing: one more run. A real
                # difference shows in both.
                again=" (on a second Wine run; the first gave $(grep -c . "$WORK/windows" || true) lines)"
                run_windows
            fi
            if cmp -s "$WORK/linux" "$WORK/windows"; then
                echo "$language $mode $format: $count words, $rows lines, identical$again"
            else
                echo "$language $mode $format: DIFFERENT"
                diff "$WORK/linux" "$WORK/windows" | head -n 10
                status=1
            fi
        done
    done
done
exit $status
