#!/usr/bin/env python3
"""How often the first sense a reader meets is the main one.

    scripts/translation-quality.py BUILD_DIR [options] [LANGUAGE ...]

Looks every lemma of the gold set (tests/quality/first-sense-gold.tsv) up
with `lexivane-lookup --exact --json` in BUILD_DIR's data and compares the
first translation shown (the first alternative of the text up to its first
";") with the lemma's acceptable main translations. Prints per language,
for ranks 1-2,000 and beyond, and for each half of the gold set:

  precision  first alternative acceptable, among the lemmas with a text
  coverage   lemmas with a text, among all
  anywhere   an acceptable translation somewhere in the text, among those
             with a text

and per source (the label that ends a derived text, "direct" for none)
the precision of its texts. The gold set measures the data; nothing of it
may feed the import.

Options:
  --half A|B     only that half (A is the half rules are tuned on)
  --wrong        also list the lemmas whose first alternative is not
                 acceptable, with the first sense shown
  --first WORD   print the first sense of WORD in every language, as a
                 Markdown table row (may be given several times)
  --gold FILE    another gold file of the same columns
  --lists DIR    read the importer's word lists DIR/LANGUAGE.txt instead
                 of looking up BUILD_DIR's data (quicker while tuning)

The gold file: "#" lines are comments; each other line is rank, lemma,
half, part of speech and one column per language, each column the
acceptable first translations separated by "|".
"""

import json
import os
import re
import subprocess
import sys
import unicodedata

LISTS = None
LANGUAGES = ["German", "French", "Dutch", "Italian", "Spanish", "Portuguese"]
SOURCE_LABEL = re.compile(r"\s*(\[(?:via [A-Z][a-z]+|from [A-Za-z-]+)\])\s*$")
BRACKETS = re.compile(r"\[[^\]]*\]|\([^)]*\)|\{[^}]*\}|<[^>]*>")
# Parts of speech, genders and numbers the data writes beside a word.
GRAMMAR = {
    "n", "n.", "v", "v.", "vt", "vt.", "vi", "vi.", "vr", "vr.", "adj", "adj.", "adv",
    "adv.", "prep", "prep.", "conj", "conj.", "pron", "pron.", "interj", "interj.", "art",
    "art.", "num", "num.", "m", "f", "m/f", "f/m", "m/n", "n/m", "f/n", "pl", "sg", "pl.",
    "sg.", "m.", "f.", "nm", "nf", "a", "abbr", "abbr.", "phr", "phr.",
}
# Stand-ins for an object or a reflexive: "etw. erhalten", "se souvenir".
PLACEHOLDERS = {
    "etw.", "etw", "jdn.", "jdm.", "jds.", "jd.", "sich", "sth.", "sb.", "qc", "qc.",
    "qn", "qn.", "qqch", "qqch.", "qqn", "qqn.", "iem.", "iets", "zich", "se", "si", "s'",
    "algo", "alguien", "alguém", "to",
}
ARTICLES = {
    "der", "die", "das", "de", "het", "een", "le", "la", "les", "l'", "un", "une", "il",
    "lo", "gli", "uno", "una", "el", "los", "las", "o", "os", "as", "um", "uma", "ein",
    "eine",
}


def fold(text):
    text = unicodedata.normalize("NFC", text).replace("ĳ", "ij").replace("Ĳ", "IJ")
    return text.casefold().replace("’", "'")


def normalize(text):
    """An alternative's words, without labels, stand-ins and article."""
    text = BRACKETS.sub(" ", fold(text))
    text = re.sub(r"(?<=\w)-(se|si|lo|la)\b", "", text)  # "lembrar-se", "ricordarsi" kept
    words = [w.strip(".,;:!?\"") if w not in PLACEHOLDERS | GRAMMAR else w
             for w in text.split()]
    # "n./vt." and "jdn./etw." are labels and stand-ins joined by "/".
    words = [w for w in words if w
             and not all(part in PLACEHOLDERS or part + "." in PLACEHOLDERS
                         or part in GRAMMAR or part + "." in GRAMMAR
                         for part in w.split("/"))]
    if len(words) > 1 and words[0] in ARTICLES:
        words = words[1:]
    if words and words[0].startswith("l'") and len(words[0]) > 2:
        words[0] = words[0][2:]
    # Word order aside: "an etw. glauben" is "glauben an".
    return " ".join(sorted(words))


def split_text(text):
    """(senses as lists of alternatives, the source label or "direct")."""
    # A derived sense may lead a direct text: its label ends the sense.
    label = "direct"
    found = SOURCE_LABEL.search(text.split(";")[0])
    if found:
        label = found.group(1)
    found = SOURCE_LABEL.search(text)
    if found:
        text = text[: found.start()]
    senses = []
    for sense in text.split(";"):
        items = [normalize(item) for item in sense.split(",")]
        items = [item for item in items if item]
        if items:
            senses.append(items)
    return senses, label


def read_gold(path):
    rows = []
    with open(path, encoding="utf-8") as gold:
        for line in gold:
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            cells = line.split("\t")
            if len(cells) != 4 + len(LANGUAGES):
                sys.exit(f"{path}: {cells[:2]}: {len(cells)} columns, not {4 + len(LANGUAGES)}")
            rank, lemma, half, pos = cells[:4]
            accepted = {}
            for language, cell in zip(LANGUAGES, cells[4:]):
                accepted[language] = {normalize(word) for word in cell.split("|") if word.strip()}
            rows.append({"rank": int(rank), "lemma": lemma, "half": half, "pos": pos,
                         "accepted": accepted})
    return rows


def read_list(folder, language, words):
    """The text of each word in a word list the importer wrote."""
    texts = {}
    with open(os.path.join(folder, language + ".txt"), encoding="utf-8") as lines:
        for line in lines:
            if line.startswith("#") or "\t" not in line:
                continue
            headword, text = line.rstrip("\n").split("\t", 1)
            texts.setdefault(headword.casefold(), text)
    return [texts.get(word.casefold(), "") for word in words]


def look_up(build, language, words):
    """The text of each word (exact headword), "" where there is none."""
    if LISTS:
        return read_list(LISTS, language, words)
    lookup = os.path.join(build, "bin", "lexivane-lookup")
    command = [lookup, "--index", os.path.join(build, "data", "index.img"), "--defs",
               os.path.join(build, "bin", "Files", language + ".dat"), "--exact", "--json"]
    result = subprocess.run(command + words, capture_output=True, text=True)
    lines = result.stdout.splitlines()
    if len(lines) != len(words):
        sys.exit(f"{language}: {len(lines)} answers for {len(words)} words: {result.stderr}")
    texts = []
    for word, line in zip(words, lines):
        # An exact lookup of a phrase lists every headword of its length
        # that begins with its first word: take the phrase's own row.
        rows = json.loads(line)["results"] if line.strip() else []
        texts.append(next((text for headword, text in rows
                           if text and headword.casefold() == word.casefold()), ""))
    return texts


class Count:
    def __init__(self):
        self.total = self.shown = self.first = self.anywhere = 0

    def add(self, shown, first, anywhere):
        self.total += 1
        self.shown += shown
        self.first += first
        self.anywhere += anywhere

    @staticmethod
    def share(part, whole):
        return f"{100 * part / whole:5.1f} %" if whole else "    - "

    def cells(self):
        return (f"{self.share(self.first, self.shown)} ({self.first:3}/{self.shown:3})",
                self.share(self.shown, self.total), self.share(self.anywhere, self.shown))


def main():
    args = sys.argv[1:]
    if not args or args[0].startswith("-"):
        sys.exit(__doc__)
    build, args = args[0], args[1:]
    gold_path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                             "quality", "first-sense-gold.tsv")
    half, wrong, firsts, languages = None, False, [], []
    while args:
        arg = args.pop(0)
        if arg == "--half":
            half = args.pop(0)
        elif arg == "--wrong":
            wrong = True
        elif arg == "--first":
            firsts.append(args.pop(0))
        elif arg == "--gold":
            gold_path = args.pop(0)
        elif arg == "--lists":
            global LISTS
            LISTS = args.pop(0)
        elif arg in LANGUAGES:
            languages.append(arg)
        else:
            sys.exit(f"unknown argument {arg!r}; languages: {' '.join(LANGUAGES)}")
    languages = languages or LANGUAGES

    if firsts:
        print("| word | " + " | ".join(languages) + " |")
        print("|---" * (len(languages) + 1) + "|")
        texts = {language: look_up(build, language, firsts) for language in languages}
        for i, word in enumerate(firsts):
            cells = [texts[language][i].split(";")[0].strip() or "(empty)"
                     for language in languages]
            print(f"| {word} | " + " | ".join(cells) + " |")
        return

    rows = [row for row in read_gold(gold_path) if half is None or row["half"] == half]
    words = [row["lemma"] for row in rows]
    print(f"{len(rows)} lemmas" + (f", half {half}" if half else ""))
    print(f"{'language':11} {'ranks':>11}  {'precision':>17}  {'coverage':>8}  {'anywhere':>8}")
    misses = []
    for language in languages:
        texts = look_up(build, language, words)
        bands = {"1-2,000": Count(), "2,001-8,000": Count()}
        sources = {}
        for row, text in zip(rows, texts):
            senses, label = split_text(text)
            accepted = row["accepted"][language]
            shown = bool(senses)
            first = shown and senses[0][0] in accepted
            anywhere = shown and any(item in accepted for sense in senses for item in sense)
            bands["1-2,000" if row["rank"] <= 2000 else "2,001-8,000"].add(shown, first, anywhere)
            if shown:
                sources.setdefault(label, Count()).add(shown, first, anywhere)
                if not first:
                    misses.append((language, row["lemma"], text.split(";")[0].strip()))
        for band, count in bands.items():
            precision, coverage, anywhere = count.cells()
            print(f"{language:11} {band:>11}  {precision:>17}  {coverage:>8}  {anywhere:>8}")
        for label, count in sorted(sources.items(), key=lambda item: -item[1].shown):
            print(f"{'':11} {'':>11}  {count.cells()[0]:>17}  {label}")
    if wrong:
        print()
        for language, lemma, first in misses:
            print(f"{language}\t{lemma}\t{first}")


if __name__ == "__main__":
    main()
