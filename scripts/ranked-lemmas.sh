#!/bin/sh
# WordNet's lemmas ranked by their sense-tagged counts, most used first.
#
#   scripts/ranked-lemmas.sh [COUNT]
#
# Counts of cntlist.rev are summed per lemma (underscores as spaces); only
# lemmas of ASCII letters, spaces, hyphens and apostrophes are kept; ties
# go in alphabetical order. Prints the first COUNT lemmas (all without
# it), one a line. CNTLIST overrides /usr/share/wordnet/cntlist.rev.
set -eu
CNTLIST="${CNTLIST:-/usr/share/wordnet/cntlist.rev}"
awk '{ split($1, key, "%"); lemma = key[1]; gsub(/_/, " ", lemma);
       if (lemma ~ /^[A-Za-z][A-Za-z '"'"'-]*$/) count[lemma] += $3 }
     END { for (l in count) print count[l] "\t" l }' "$CNTLIST" |
    LC_ALL=C sort -t "$(printf '\t')" -k1,1nr -k2,2 | cut -f2 |
    if [ $# -gt 0 ]; then head -n "$1"; else cat; fi
