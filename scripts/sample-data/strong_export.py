#!/usr/bin/python3
"""Exports Strong's Greek and Hebrew dictionaries (SWORD modules of the Debian packages
sword-dict-strongs-greek and sword-dict-strongs-hebrew, through mod2imp) into the program's
Strong lexicon files. The KJV renderings of each word stand in for the French ones, and the
occurrence counts are counted in modules/KJV/kjv-strong.txt (made by sword_export.py first).

Usage: strong_export.py DATA_FOLDER
"""
import collections
import html
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sword_export  # noqa: E402

ENTRY_RE = re.compile(r"^\$\$\$0*(\d+)\s*$")
WRITING_RE = re.compile(r'<orth type="writing">([^<]*)</orth>')
HEBREW_ORTH_RE = re.compile(r"<orth>([^<]*)</orth>")
TRANS_RE = re.compile(r'<orth rend="bold" type="trans">(.*?)</orth>', re.S)
PRON_RE = re.compile(r'<pron rend="italic">(.*?)</pron>', re.S)
DEF_RE = re.compile(r"<def>(.*?)</def>", re.S)
TAG_RE = re.compile(r"<[^>]*>")
TAG_COUNT_RE = re.compile(r"<(\d+)>")

# OLB Hebrew letters (finals as capitals), as the BHS+ text writes them.
OLB = {"א": "a", "ב": "b", "ג": "g", "ד": "d", "ה": "h", "ו": "w", "ז": "z", "ח": "x",
       "ט": "j", "י": "y", "כ": "k", "ך": "K", "ל": "l", "מ": "m", "ם": "M", "נ": "n",
       "ן": "N", "ס": "o", "ע": "e", "פ": "p", "ף": "P", "צ": "u", "ץ": "U", "ק": "q",
       "ר": "r", "ש": "s", "ת": "t"}

GREEK_COUNT = 5624
HEBREW_COUNT = 8674


def plain(markup):
    text = TAG_RE.sub(" ", markup.replace("<lb/>", " "))
    text = html.unescape(text).replace("{", "").replace("}", "")
    return re.sub(r"\s+", " ", text).strip()


def olb(hebrew):
    """The word in OLB letters, last letter first (display order)."""
    return " ".join("".join(OLB[c] for c in reversed(w) if c in OLB) for w in reversed(hebrew.split()))


def records(raw):
    number, body = None, []
    for line in raw.split("\n"):
        m = ENTRY_RE.match(line)
        if m:
            if number:
                yield number, "\n".join(body)
            number, body = int(m.group(1)), []
        elif line.startswith("$$$"):
            if number:
                yield number, "\n".join(body)
            number, body = None, []
        elif number is not None:
            body.append(line)
    if number:
        yield number, "\n".join(body)


def renderings(definition, separator):
    """The KJV renderings at the end of a definition, as one comma list without ";"."""
    at = definition.rfind(separator)
    words = definition[at + len(separator):] if at >= 0 else ""
    words = words.split(". ")[0]  # a following "Compare ..." or "See ..." is no rendering
    words = re.sub(r"[;\d]", "", words).replace(" X ", " ").strip(" .")
    return re.sub(r"\s+", " ", words).strip() or "?"


def count_tags(path):
    greek, hebrew = collections.Counter(), collections.Counter()
    with open(path, "rb") as f:
        for line in f:
            for tag in TAG_COUNT_RE.findall(line.decode("cp1252", errors="replace")):
                (hebrew if tag.startswith("0") else greek)[int(tag)] += 1
    return greek, hebrew


def no_leading_o(field):
    return field[:1].lower() + field[1:] if field.startswith("O") else field


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "data"
    modules = {}
    for abbreviation, package in (("StrongsGreek", "greek"), ("StrongsHebrew", "hebrew")):
        module = sword_export.find_module(abbreviation)
        if module is None:
            sys.stderr.write("make-sample-data: the SWORD module %s is not installed "
                             "(Debian package sword-dict-strongs-%s)\n" % (abbreviation, package))
            return 1
        modules[abbreviation] = module
    greek_counts, hebrew_counts = count_tags(os.path.join(root, "modules/KJV/kjv-strong.txt"))

    path = lambda rel: os.path.join(root, rel)  # noqa: E731
    greek = {n: body for n, body in records(sword_export.export_raw(modules["StrongsGreek"]))
             if 1 <= n <= GREEK_COUNT}
    nstrong, definitions, sgf, thayer = [], [], [], []
    for n in range(1, GREEK_COUNT + 1):
        body = greek.get(n, "")
        writing = WRITING_RE.search(body)
        lemma = writing.group(1).replace("*", "") if writing else ""
        trans = plain(TRANS_RE.search(body).group(1)) if TRANS_RE.search(body) else ""
        pron = plain(PRON_RE.search(body).group(1)) if PRON_RE.search(body) else ""
        definition = plain(" ".join(DEF_RE.findall(body))) or plain(body)
        words = renderings(re.sub(r":\s*--", ":--", definition), ":--")
        count = greek_counts.get(n, 0)
        nstrong.append("%d;%s" % (n, lemma))
        definitions.append("%d;%s; %d" % (n, words, count))
        sgf += ["%05d" % n, "%s \\%s\\n" % (trans, pron), definition, "LSG - %s; %d" % (words, count)]
        fields = [trans.lower(), definition.replace('"', "'")]
        thayer.append("O" * (5 - len(str(n))) + str(n).replace("0", "O") + ","
                      + ",".join('"%s"' % no_leading_o(f) for f in fields))
    sword_export.write_lines(path("lex/nstrong.txt"), nstrong)
    sword_export.write_lines(path("lex/StrongNTfr.txt"), definitions)
    sword_export.write_lines(path("modules/Strong/sgf.dat"), sgf)
    sword_export.write_lines(path("modules/Thayer/thayer.txt"), thayer)
    del greek

    hebrew = {n: body for n, body in records(sword_export.export_raw(modules["StrongsHebrew"]))
              if 1 <= n <= HEBREW_COUNT}
    nstrongot, lst, definitions, shf = [], [], [], []
    for n in range(1, HEBREW_COUNT + 1):
        body = hebrew.get(n, "")
        orth = HEBREW_ORTH_RE.search(body)
        word = olb(orth.group(1)) if orth else ""
        trans = plain(TRANS_RE.search(body).group(1)) if TRANS_RE.search(body) else ""
        pron = plain(PRON_RE.search(body).group(1)) if PRON_RE.search(body) else ""
        definition = plain(" ".join(DEF_RE.findall(body))) or plain(body)
        words = renderings(definition, " - ")
        count = hebrew_counts.get(n, 0)
        nstrongot.append("{%d}%s" % (n, word))
        lst += ["Word: %s Pronunc: %s" % (word.replace(" ", "-"), pron), "Strong: #H%d %s" % (n, trans)]
        definitions.append("%d;%s; %d" % (n, words, count))
        shf += ["%05d" % n, "%s \\%s\\n" % (trans, pron), definition, "LSG - %s; %d" % (words, count)]
        if "primitive root" in definition.lower():
            shf.append("\\\\ TWOT ; v")
    sword_export.write_lines(path("lex/nstrongot.txt"), nstrongot)
    sword_export.write_lines(path("lex/lststrongheb.txt"), lst)
    sword_export.write_lines(path("lex/StrongATfr.txt"), definitions)
    sword_export.write_lines(path("modules/Strong/shf.dat"), shf)
    print("make-sample-data: Strong lexicons: %d Greek and %d Hebrew numbers"
          % (GREEK_COUNT, HEBREW_COUNT))
    return 0


if __name__ == "__main__":
    sys.exit(main())
