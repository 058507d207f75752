#!/usr/bin/env python3
"""What each search window must answer for a text and a word, computed from the data files alone.

Reads the verse files of the data folder directly, draws its own search words from the texts by
kind (a word that begins or ends another, a word after an elision, a verse's first and last word,
a word before punctuation, a word with a final letter, a lemma or a parsing code that the text
column lacks, a word the text lacks), and writes for every window and text the occurrences, the
verses and their references as a JSON file that the window test reads.

Usage: oracle.py DATA_FOLDER OUTPUT.json
"""
import json
import os
import re
import sys

# ---- files -------------------------------------------------------------------------------


def find(data, relative):
    """A data file whatever the letter case of its path (the data folder matches names so)."""
    here = data
    for part in relative.split("/"):
        names = {n.lower(): n for n in os.listdir(here)}
        if part.lower() not in names:
            return None
        here = os.path.join(here, names[part.lower()])
    return here


def lines(path):
    with open(path, "rb") as f:
        raw = f.read()
    for line in raw.split(b"\n"):
        line = line.rstrip(b"\r").replace(b"\0", b" ")
        if line.strip():
            yield line.decode("cp1252", errors="replace")


# A verse label: "Gen 1:1 text", "Gen-1-1-text" or "Gen 1-1 text"; the reference is "Gen 1:1".
LABELS = [
    re.compile(r"^(\S+) (\d+):(\d+) ?(.*)$"),
    re.compile(r"^([^-\s]+)-(\d+)-(\d+)-(.*)$"),
    re.compile(r"^(\S+) (\d+)-(\d+) ?(.*)$"),
]


def verses(path):
    """(reference, text column) for each verse line of a verse-per-line file."""
    out = []
    for line in lines(path):
        for label in LABELS:
            m = label.match(line)
            if m:
                out.append(("%s %s:%s" % (m.group(1), m.group(2), m.group(3)), m.group(4)))
                break
    return out


# ---- the scripts -------------------------------------------------------------------------

# Bwgrkn letters (j final sigma); every other sign is an accent, a breathing or punctuation.
GREEK = dict(zip("abgdezhqiklmnxoprsjtufcyw", "αβγδεζηθικλμνξοπρσςτυφχψω"))


def greek_bare(word):
    """A Bwgrkn word without accents, breathings, punctuation and letter case."""
    out = []
    for i, c in enumerate(word):
        low = c.lower()
        # "V" before a capital is the smooth breathing, never a letter.
        if c == "V":
            continue
        if low in GREEK:
            out.append(low)
    return "".join(out)


def greek_unicode(bare):
    return "".join(GREEK[c] for c in bare)


# Bwhebb: letters (capitals carry the dagesh), finals, holem and shureq waw; all else is a point,
# an accent or a mark. Sin and shin are one letter unpointed.
HEBREW = dict(zip("abgdhwzxjyklmns[pcqrfvt", "אבגדהוזחטיכלמנסעפצקרששת"))
HEBREW_FINALS = {"$": "ך", "!": "ן", "#": "ץ", "~": "ם", "@": "ף", "%": "ך", "^": "ך", "&": "ך"}


def hebrew_letter(c):
    if c in ("A", "W"):
        return "ו"
    if c in HEBREW_FINALS:
        return HEBREW_FINALS[c]
    # A capital is its letter with a dagesh ("E", "I", "U", "O" are points, as their small letters).
    return HEBREW.get(c.lower())


def hebrew_words(text):
    """The words of a Bwhebb verse in reading order, unpointed, in Unicode letters: the verse is
    stored last word first, each word last letter first; a maqqef ends a word."""
    out = []
    for token in reversed(text.split()):
        parts = re.split("[ƒ-]", token)
        for part in reversed(parts):
            letters = [hebrew_letter(c) for c in part]
            word = "".join(reversed([l for l in letters if l]))
            if word:
                out.append(word)
    return out


# ---- words of a modern text --------------------------------------------------------------

APOSTROPHES = "'’"


def latin_words(text):
    """(start, word) of each word: a run of letters that stands at the start, after a blank or after
    an elision's apostrophe ("l'abîme")."""
    out = []
    for m in re.finditer(r"[^\W\d_]+", text):
        before = text[m.start() - 1] if m.start() > 0 else " "
        if before == " " or before in APOSTROPHES:
            out.append((m.start(), m.group()))
    return out


# ---- the rules of the windows ------------------------------------------------------------


def answer(hits):
    """hits: (reference, occurrences) of each verse with at least one."""
    hits = [(r, n) for r, n in hits if n]
    return {"occurrences": sum(n for _, n in hits), "verses": len(hits), "references": [r for r, _ in hits]}


def begins_word_latin(vs, term):
    """Every word that begins with the term, letter case ignored."""
    t = term.lower()
    return answer([(r, sum(1 for _, w in latin_words(text) if w.lower().startswith(t))) for r, text in vs])


def whole_word_latin(vs, term):
    """Every word equal to the term, letter case ignored; a word is a run of letters."""
    t = term.lower()
    return answer([(r, sum(1 for w in re.findall(r"[^\W\d_]+", text) if w.lower() == t)) for r, text in vs])


def contains_latin(vs, term):
    """Every place of the term in the text column, letter case ignored."""
    t = term.lower()
    return answer([(r, text.lower().count(t)) for r, text in vs])


def whole_word_greek(vs, term_bare, forms=None):
    forms = forms or (lambda text: text.split())
    return answer([(r, sum(1 for w in forms(text) if greek_bare(w) == term_bare)) for r, text in vs])


def begins_word_hebrew(vs, term):
    def fold(s):
        return s.replace("שׁ", "ש").replace("שׂ", "ש")
    t = fold(term)
    return answer([(r, sum(1 for w in hebrew_words(text) if fold(w).startswith(t))) for r, text in vs])


def parsed_forms(text):
    """The forms of a parsed line (form, lemma, "(code)" for each word): the text column only."""
    tokens = text.split()
    return [tokens[i] for i in range(0, len(tokens), 3)]


# ---- search words drawn from a text ------------------------------------------------------


def beginners_and_enders(vocab):
    """The words that begin a longer word of the vocabulary, and those that end one (and do not
    also begin it)."""
    begins, ends = set(), set()
    for o in vocab:
        for n in range(2, len(o)):
            if o[:n] in vocab:
                begins.add(o[:n])
            if o[-n:] in vocab and not o.startswith(o[-n:]):
                ends.add(o[-n:])
    return begins, ends


def taker(kinds):
    """Records the first word drawn of each kind into kinds."""

    def take(kind, word):
        if not word:
            return
        # Of the words that end another, the longest: the one most easily taken for another's start.
        if kind == "word that ends another" and kind in kinds and len(word) > len(kinds[kind]):
            kinds[kind] = word
        kinds.setdefault(kind, word)

    return take


def take_affixes(take, word, begins, ends, shortest):
    """Takes a word of at least shortest letters that begins or ends another word."""
    if len(word) >= shortest and word in begins:
        take("word that begins another", word)
    if len(word) >= shortest and word in ends:
        take("word that ends another", word)


def draw_latin(vs):
    """Words of a French, English or Latin text by kind, drawn in file order."""
    words = [(w, r, text, start) for r, text in vs for start, w in latin_words(text)]
    vocab = {}
    for w, _, _, _ in words:
        vocab.setdefault(w.lower(), w)
    lower = set(vocab)
    begins, ends = beginners_and_enders(lower)
    kinds = {}

    take = taker(kinds)

    first_r, first_text = vs[0]
    first = latin_words(first_text)
    take("first word of a verse", first[0][1])
    take("last word of a verse", first[-1][1])
    for w, r, text, start in words:
        end = start + len(w)
        if len(w) >= 3 and end < len(text) and text[end] in ",~;:!?" and end + 1 < len(text):
            take("word before punctuation", w)
        before = text[start - 1] if start else " "
        if before in APOSTROPHES and len(w) >= 3:
            take("word after an elision", w)
        wl = w.lower()
        if len(wl) >= 4 and wl in begins:
            take("word that begins another", w)
        if len(wl) >= 3 and wl in ends:
            take("word that ends another", w)
    # Absent: the longest word with its first letter doubled, checked against the whole text.
    longest = max(lower, key=lambda w: (len(w), w))
    absent = longest[0] + longest
    if not any(absent in text.lower() for _, text in vs):
        take("word absent from the text", absent)
    return kinds


def draw_greek(forms):
    """Bare Greek forms by kind; forms: (reference, [word, ...]) in file order."""
    kinds = {}
    bare = [(greek_bare(w), r) for r, ws in forms for w in ws]
    vocab = {b for b, _ in bare if b}
    begins, ends = beginners_and_enders(vocab)

    take = taker(kinds)

    take("first word of a verse", greek_bare(forms[0][1][0]))
    take("last word of a verse", greek_bare(forms[0][1][-1]))
    for r, ws in forms:
        for w in ws:
            b = greek_bare(w)
            if not b:
                continue
            if w[-1] in "(\\)" and len(b) >= 3:
                take("word before punctuation", b)
            if b.endswith("j") and len(b) >= 4:
                take("word with a final letter", b)
            take_affixes(take, b, begins, ends, 3)
    longest = max(vocab, key=lambda w: (len(w), w))
    take("word absent from the text", longest[0] + longest)
    return kinds


def draw_hebrew(vs):
    kinds = {}
    words = [w for _, text in vs for w in hebrew_words(text)]
    vocab = set(words)
    begins, ends = beginners_and_enders(vocab)

    take = taker(kinds)

    first = hebrew_words(vs[0][1])
    take("first word of a verse", first[0])
    take("last word of a verse", first[-1])
    for w in words:
        if w[-1] in "ךןץםף" and len(w) >= 3:
            take("word with a final letter", w)
        take_affixes(take, w, begins, ends, 2)
    longest = max(vocab, key=lambda w: (len(w), w))
    take("word absent from the text", longest + longest[-1])
    return kinds


# ---- the windows -------------------------------------------------------------------------

# The list concordance (Ctrl+Z): texts it scans itself, each word sought at the beginning of a word.
LIST_TEXTS = {
    "LSG": "modules/LSG/lsgfr.txt",
    "Darby": "modules/Darby/darby.txt",
    "JER": "modules/JER/jer.txt",
    "TOB": "modules/TOB/tob.txt",
    "BFC": "modules/BFC/bfc.txt",
    "Vulgate": "modules/Vg/vulgate.txt",
    "ASV": "modules/ASV/asv.txt",
    "KJV": "modules/KJV/kjv.txt",
    "WEB": "modules/WEB/web.txt",
    "YLT": "modules/YLT/ylt.txt",
    "BBE": "modules/BBE/bbe.txt",
    "DR": "modules/DR/dr.txt",
    "WBST": "modules/Webster/webster.txt",
    "JPS": "modules/JPS/jps.txt",
}

# The concordance page (F8 and the search box's prefixes): the term anywhere in the text column.
PAGE_TEXTS = {"LSG": ("modules/LSG/lsgfr.txt", "lsg "), "Vulgate": ("modules/Vg/vulgate.txt", "vul ")}


def cases(data):
    out = []

    def add(window, version, kind, typed, result, **extra):
        case = {"window": window, "version": version, "kind": kind, "typed": typed}
        case.update(result)
        case.update(extra)
        out.append(case)

    for version, rel in LIST_TEXTS.items():
        vs = verses(find(data, rel))
        for kind, word in draw_latin(vs).items():
            add("list", version, kind, word, begins_word_latin(vs, word))
    for version, (rel, prefix) in PAGE_TEXTS.items():
        vs = verses(find(data, rel))
        for kind, word in draw_latin(vs).items():
            result = contains_latin(vs, word)
            add("page", version, kind, word, result)
            add("searchbox", version, kind, prefix + word, result)

    # The multi-criteria search (Ctrl+M), all words over the whole Bible: the word as a whole word.
    lsg = verses(find(data, "modules/LSG/lsgfr.txt"))
    for kind, word in draw_latin(lsg).items():
        add("multi", "LSG", kind, word, whole_word_latin(lsg, word))

    # Greek: whole words, accents and letter case set aside; typed unaccented in Greek letters.
    na27 = verses(find(data, "modules/NA27/na27.txt"))
    for kind, bare in draw_greek([(r, t.split()) for r, t in na27]).items():
        result = whole_word_greek(na27, bare)
        for window in ("list", "page"):
            add(window, "NA27", kind, greek_unicode(bare), result)
        add("searchbox", "NA27", kind, "na " + bare, result)
    # The Septuagint: the list reads the parsed text (forms only), the page the plain text.
    lxx = verses(find(data, "modules/LXX/lxx.txt"))
    lxxt = verses(find(data, "modules/LXX/lxxt.txt"))
    lxx_kinds = draw_greek([(r, parsed_forms(t)) for r, t in lxx])
    # A lemma and a parsing code of the parsed text that its forms lack.
    forms = {greek_bare(w) for _, t in lxx for w in parsed_forms(t)}
    for _, t in lxx:
        tokens = t.split()
        for i in range(1, len(tokens), 3):
            lemma = greek_bare(tokens[i])
            if lemma and lemma not in forms and "lemma not in the text" not in lxx_kinds:
                lxx_kinds["lemma not in the text"] = lemma
        for i in range(2, len(tokens), 3):
            code = tokens[i].strip("()")
            if code.isalpha() and greek_bare(code) == code and code not in forms and "parsing code" not in lxx_kinds:
                lxx_kinds["parsing code"] = code
    for kind, bare in lxx_kinds.items():
        add("list", "LXX", kind, greek_unicode(bare), whole_word_greek(lxx, bare, parsed_forms))
        page = whole_word_greek(lxxt, bare)
        add("page", "LXX", kind, greek_unicode(bare), page)
        add("searchbox", "LXX", kind, "lxx " + bare, page)

    # Hebrew: typed without points, sought at the beginning of a word by its letters.
    bhs = verses(find(data, "modules/BHSv/wtt.txt"))
    for kind, word in draw_hebrew(bhs).items():
        result = begins_word_hebrew(bhs, word)
        add("list", "BHS", kind, word, result)
        add("page", "BHS", kind, word, result)
    tm = verses(find(data, "modules/bhs/tm.txt"))
    for kind, word in draw_hebrew(tm).items():
        result = begins_word_hebrew(tm, word)
        add("page", "TM*", kind, word, result)
        add("searchbox", "TM*", kind, "tm " + word, result)
    return out


def main(argv):
    if len(argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    data, target = argv[1], argv[2]
    result = cases(data)
    os.makedirs(os.path.dirname(os.path.abspath(target)), exist_ok=True)
    with open(target, "w", encoding="utf-8") as f:
        json.dump({"cases": result}, f, ensure_ascii=False, indent=1)
    print("oracle: %d answers for %d windows written to %s" % (
        len(result), len({c["window"] for c in result}), target))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
