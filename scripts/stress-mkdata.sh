#!/bin/bash
# A manual stress test of lexivane-mkdata's output set (not part of the
# test suite: it takes an hour of CPU on the full data).
#
#   scripts/stress-mkdata.sh kill  RUNS MKDATA WORDLISTS WORK   # SIGKILL, then SIGTERM
#   scripts/stress-mkdata.sh race  PAIRS MKDATA WORDLISTS WORK  # two runs at once
#
# TERMS (default RUNS) sets the number of SIGTERM runs apart.
#
# WORDLISTS is a folder of <Language>.txt word lists (the full data: the
# build's wordlists/ folder). Two sets are compiled from them, "old" as
# they are and "new" with one more headword in every list, so that every
# file of one set differs from the other's.
#
# kill: RUNS times, a run that switches the folder to the other set is sent
# SIGKILL, then (TERMS times) SIGTERM, at a random moment of its run. After each, every file is classed as the old set's, the new set's
# or neither; the folder as old, new, mixed with the run's switch note
# (which the next run completes) or mixed without one (a fault), and its
# temporary files are counted. Every 10 runs and at the end a run is let
# finish and must leave the whole set and nothing else.
#
# race: PAIRS times, two runs into one folder, the second started a random
# moment in the first half of the first one's run, each writing another set. The folder must end as
# one whole set, with every run either done or refused.
set -u
MODE=$1 COUNT=$2 MKDATA=$3 LISTS=$4 WORK=$5
mkdir -p "$WORK"
OUT="$WORK/out"

make_set() {  # make_set NAME EXTRA-LINE
    mkdir -p "$WORK/$1.lists"
    for list in "$LISTS"/*.txt; do
        { cat "$list"; printf '%s\n' "$2"; } >"$WORK/$1.lists/$(basename "$list")"
    done
    args=()
    for list in "$WORK/$1.lists"/*.txt; do args+=("$(basename "$list" .txt)=$list"); done
    printf '%s\n' "${args[@]}" >"$WORK/$1.args"
    "$MKDATA" --out "$WORK/$1.set" "${args[@]}" >/dev/null || exit 1
    (cd "$WORK/$1.set" && sha256sum -- * | sort -k2) >"$WORK/$1.sums"
}

run_args() { mapfile -t ARGS <"$WORK/$1.args"; }

# old | new | mixed-noted | mixed | missing
classify() {
    local sums
    sums=$(cd "$OUT" && for name in $(awk '{print $2}' "$WORK/old.sums"); do
        if [ -f "$name" ]; then sha256sum -- "$name"; else echo "missing $name"; fi
    done | sort -k2)
    if grep -q '^missing' <<<"$sums"; then echo missing
    elif [ "$sums" = "$(cat "$WORK/old.sums")" ]; then echo old
    elif [ "$sums" = "$(cat "$WORK/new.sums")" ]; then echo new
    elif [ -e "$OUT/.lexivane-replace" ]; then echo mixed-noted
    else echo mixed
    fi
}

leftovers() { find "$OUT" -maxdepth 1 -name '*.tmp-*' | wc -l; }

[ -f "$WORK/old.sums" ] || make_set old ""
[ -f "$WORK/new.sums" ] || make_set new "zzzstress	stress"
rm -rf "$OUT"
run_args old
"$MKDATA" --out "$OUT" "${ARGS[@]}" >/dev/null || exit 1
start=$(date +%s.%N)
run_args new
"$MKDATA" --out "$OUT" "${ARGS[@]}" >/dev/null || exit 1
RUNTIME=$(echo "$(date +%s.%N) - $start" | bc)
echo "one run: ${RUNTIME}s"

declare -A tally
# Each outcome is also printed as it comes, so that a loop cut short still
# tells what it saw.
note() { tally[$1]=$(( ${tally[$1]:-0} + 1 )); echo "  - $1"; }
report() {  # (an empty array counts as unset under set -u)
    local key
    set +u
    while IFS= read -r key; do
        [ -n "$key" ] && echo "  $key: ${tally[$key]}"
    done < <(printf '%s\n' "${!tally[@]}" | sort)
    set -u
}

finish_clean() {  # a whole run, then the set must be whole and alone
    run_args "$1"
    "$MKDATA" --out "$OUT" "${ARGS[@]}" >/dev/null || { note "finishing run failed"; return; }
    [ "$(classify)" = "$1" ] || note "finishing run left $(classify)"
    [ "$(leftovers)" -eq 0 ] && [ ! -e "$OUT/.lexivane-replace" ] || note "finishing run left files"
    note "finishing runs clean"
}

if [ "$MODE" = kill ]; then
    set=old
    for signal in KILL TERM; do
        runs=$COUNT
        [ $signal = TERM ] && runs=${TERMS:-$COUNT}
        for ((k = 1; k <= runs; k++)); do
            run_args $set
            delay=$(awk -v max="$RUNTIME" -v seed="$RANDOM$k" 'BEGIN { srand(seed); printf "%.3f", rand() * max }')
            "$MKDATA" --out "$OUT" "${ARGS[@]}" >/dev/null 2>&1 &
            pid=$!
            sleep "$delay"
            kill -s $signal $pid 2>/dev/null
            wait $pid 2>/dev/null
            status=$?
            state=$(classify)
            note "$signal: $state"
            [ $status -eq 0 ] && note "$signal: run ended before the signal"
            [ "$(leftovers)" -gt 0 ] && note "$signal: temporary files left"
            if [ $signal = TERM ] && { [ "$(leftovers)" -gt 0 ] || [ -e "$OUT/.lexivane-replace" ]; }; then
                note "TERM: not cleaned up"
            fi
            [ "$state" = new ] && set=old || set=new
            if (( k % 10 == 0 )); then finish_clean $set; [ $set = new ] && set=old || set=new; fi
        done
        echo "$signal done"; report
    done
    finish_clean $set
elif [ "$MODE" = race ]; then
    for ((k = 1; k <= COUNT; k++)); do
        delay=$(awk -v max="$RUNTIME" -v seed="$RANDOM$k" 'BEGIN { srand(seed); printf "%.3f", rand() * max / 2 }')
        run_args old
        "$MKDATA" --out "$OUT" "${ARGS[@]}" >/dev/null 2>"$WORK/first.err" &
        first=$!
        sleep "$delay"
        run_args new
        "$MKDATA" --out "$OUT" "${ARGS[@]}" >/dev/null 2>"$WORK/second.err"
        second=$?
        wait $first
        first=$?
        note "final: $(classify)"
        note "exits: $first $second"
        grep -q "another run is writing there" "$WORK/second.err" "$WORK/first.err" && note "refused with the message"
        [ "$(leftovers)" -gt 0 ] && note "temporary files left"
    done
fi
report
