#!/usr/bin/python3
"""Writes the hand-made word lists of data/tools/ (kept in git) from the sample texts:
list_NA27.txt and list_BHS.txt (each word with its marks, a blank, its count, in order of first
appearance) from the parsed NA27 text and the Hebrew text, and lxxmorph.txt (the Septuagint
parsing list: upper-case form, code with blanks, lemma) from the analytic Septuagint.

Run by hand after changing the sample texts:
    /usr/bin/python3 scripts/sample-data/word_lists.py data
"""
import os
import re
import sys

ROOT = sys.argv[1] if len(sys.argv) > 1 else "data"


def lines(rel):
    with open(os.path.join(ROOT, rel), "rb") as f:
        return f.read().decode("cp1252").splitlines()


def write(rel, out):
    with open(os.path.join(ROOT, rel), "wb") as f:
        for line in out:
            f.write(line.encode("cp1252") + b"\r\n")


def counted(words):
    counts = {}
    for w in words:
        counts[w] = counts.get(w, 0) + 1
    return ["%s %d" % (w, n) for w, n in counts.items()]


def na27_forms():
    for line in lines("modules/NA27/na27p.txt"):
        items = line.split(":", 1)[1].split(" ", 1)[1].strip()
        for item in re.findall(r"(\S+) \S+ \([^)]*\)", items):
            yield item


def bhs_words():
    for line in lines("modules/bhs/tm.txt"):
        for w in line.split(" ")[2:]:
            if w:
                yield w


# The Robinson codes of the analytic Septuagint as the parsing list writes them: blanks for
# hyphens, a noun's declension class after its "N".
DECLENSION = {"ouranos": "N2", "gh": "N1", "skotos": "N3", "abussos": "N2", "pneuma": "N3", "udwr": "N3",
              "fws": "N3", "hmera": "N1", "nuc": "N3", "espera": "N1", "yeos": "N2", "arch": "N1"}
LEMMAS = {"epoihsen": "poiew", "ouranon": "ouranos", "thn": "o", "ghn": "gh", "aoratov": "aoratos",
          "akataskeuastov": "akataskeuastos", "skotov": "skotos", "epanw": "epanw", "thv": "o",
          "abussou": "abussos", "pneuma": "pneuma", "yeou": "yeos", "epefereto": "epiferw", "tou": "o",
          "udatov": "udwr", "eipen": "legw", "genhyhtw": "ginomai", "eiden": "eidon", "oti": "oti",
          "kalon": "kalos", "diecwrisen": "diaxwrizw", "ana": "ana", "meson": "mesos", "fwtov": "fws",
          "skotouv": "skotos", "ekalesen": "kalew", "hmeran": "hmera", "nukta": "nuc", "espera": "espera",
          "prwi": "prwi", "hmera": "hmera", "mia": "eis"}


def to_list_letters(word):
    # The analytic text writes theta "y", chi "c" and a final sigma "v"; the list has Q, X, S.
    return word.replace("y", "q").replace("c", "x").replace("v", "s").upper()


def lxx_morph():
    out, seen = [], set()
    for line in lines("modules/LXX/lxxm.dat"):
        for form, code in re.findall(r"(\S+) (?:<\d+> )?\{([^}]*)\}", line):
            if form in seen or form not in LEMMAS:
                continue
            seen.add(form)
            lemma = LEMMAS[form]
            parts = code.split("-")
            if parts[0] == "N":
                parts[0] = DECLENSION.get(lemma, "N2")
            out.append("%s %s %s" % (to_list_letters(form), " ".join(parts), to_list_letters(lemma)))
    return out


write("tools/list_NA27.txt", counted(na27_forms()))
write("tools/list_BHS.txt", counted(bhs_words()))
write("tools/lxxmorph.txt", lxx_morph())
