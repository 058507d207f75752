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
import unicodedata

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
# An opening bracket or quotation mark: a word begins after it as after a blank.
OPENING = '([{"“‘«'
# A hyphen joins two words ("au-dessus"): the second begins after it as after a blank.
HYPHEN = "-"


def latin_words(text):
    """(start, word) of each word: a run of letters that stands at the start, after a blank, after
    an opening bracket or quotation mark ("(which"), after a hyphen ("au-dessus") or after an
    elision's apostrophe ("l'abîme")."""
    out = []
    for m in re.finditer(r"[^\W\d_]+", text):
        before = text[m.start() - 1] if m.start() > 0 else " "
        if before == " " or before in APOSTROPHES or before in OPENING or before in HYPHEN:
            out.append((m.start(), m.group()))
    return out


# ---- the rules of the windows ------------------------------------------------------------


def answer(hits):
    """hits: (reference, occurrences) of each verse with at least one."""
    hits = [(r, n) for r, n in hits if n]
    return {"occurrences": sum(n for _, n in hits), "verses": len(hits), "references": [r for r, _ in hits]}


def begins_word_latin(vs, term):
    """Every verse with a word that begins with the term, letter case ignored; in each, the words
    that begin with it in the letter case typed, at least one."""
    t = term.lower()

    def count(text):
        words = [w for _, w in latin_words(text)]
        if not any(w.lower().startswith(t) for w in words):
            return 0
        return max(1, sum(1 for w in words if w.startswith(term)))

    return answer([(r, count(text)) for r, text in vs])


def begins_word_folded(vs, term):
    """Every word that begins with the term, letter case ignored (the NET's concordance)."""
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


def whole_word_hebrew_verses(vs, term):
    """Every verse with a word equal to the unpointed term (sin and shin as one letter); the
    windows that answer so count passages, not occurrences (-1: none shown)."""
    def fold(s):
        return s.replace("שׁ", "ש").replace("שׂ", "ש")
    t = fold(term)
    result = answer([(r, 1 if any(fold(w) == t for w in hebrew_words(text)) else 0) for r, text in vs])
    result["occurrences"] = -1
    return result


def contains_hebrew_letters(vs, term):
    """Every occurrence of the unpointed term inside the words of each verse (sin and shin as one
    letter); a word is stored last letter first, so it is sought from its stored end."""
    def fold(s):
        return s.replace("שׁ", "ש").replace("שׂ", "ש")[::-1]
    t = fold(term)
    return answer([(r, sum(fold(w).count(t) for w in hebrew_words(text))) for r, text in vs])


def contains_stripped_greek(vs, term_bare):
    """Every occurrence of the bare term in each verse stripped of the Bwgrkn signs, lower-cased."""
    return answer([(r, "".join(c for c in text if c not in BWGRKN_SIGNS).lower().count(term_bare)) for r, text in vs])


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
        if before in OPENING and len(w) >= 3:
            take("word after an opening bracket or quote", w)
        if before in HYPHEN and len(w) >= 3:
            take("word after a hyphen", w)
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
    # The most frequent form with an occurrence written with the "+" sign (a breathing with the
    # circumflex: "h+n" and "+Hn" are both "hn"), with the "=" sign (the circumflex alone: "fw=j"
    # is "fwj"), and that with one written with a capital letter (the "V" breathing aside).
    frequency = {}
    for b, _ in bare:
        frequency[b] = frequency.get(b, 0) + 1
    for kind, marked in (("word written with a +", lambda w: "+" in w),
                         ("word written with a =", lambda w: "=" in w),
                         ("word written with a capital", lambda w: any(c.isupper() and c != "V" for c in w))):
        found = {greek_bare(w) for _, ws in forms for w in ws if marked(w) and len(greek_bare(w)) >= 2}
        if found:
            take(kind, max(found, key=lambda b: (frequency[b], b)))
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


# ---- the counts of the dictionaries -------------------------------------------------------


def parsed_items(text):
    """(form, lemma) of each item of a parsed line: "form lemma (code)" after its label."""
    tokens = text.split()
    return [(tokens[i], tokens[i + 1]) for i in range(0, len(tokens) - 2, 3)]


def greek_dictionary_count(vs, term_bare):
    """The Greek dictionary's count: the items of the parsed text whose form or lemma is the word,
    accents set aside; a verse is listed once."""
    return answer([(r, sum(1 for f, l in parsed_items(text) if term_bare in (greek_bare(f), greek_bare(l))))
                   for r, text in vs])


def olb_words(path):
    """(Strong number, word, line) of every tagged word of the OLB text, in file order."""
    out = []
    for index, line in enumerate(lines(path)):
        number = None
        for token in line.split():
            m = re.match(r"^<0*(\d+)>$", token)
            if m:
                number = m.group(1)
            elif number and not token.startswith("("):
                out.append((number, token, index))
    return out


def neg_tags(path):
    """(reference, [Hebrew Strong numbers]) of each verse of the tagged French text: a Hebrew
    number is written with a leading zero ("<0430>"), a Greek one without ("<3056>")."""
    out = []
    for line in lines(path):
        m = re.match(r"^(\S+) (\d+)-(\d+) (.*)$", line)
        if m:
            numbers = [n.lstrip("0") for n in re.findall(r"<(0\d+)>", m.group(4))]
            out.append(("%s %s:%s" % (m.group(1), m.group(2), m.group(3)), numbers))
    return out


def hebrew_dictionary_count(words, tags, term):
    """The Hebrew dictionary's count: the Strong number that the OLB text first gives the word,
    counted in the French text that carries the numbers; no number, nothing counted."""
    number = next((n for n, w, _ in words if w == term), None)
    return answer([(r, numbers.count(number) if number else 0) for r, numbers in tags])


def draw_olb(words):
    """OLB words by kind; each is stored last letter first, so a word "begins" another when it
    ends the stored string."""
    kinds = {}
    take = taker(kinds)
    vocab = {w for _, w, _ in words}
    reading = {w[::-1] for w in vocab}
    begins, ends = beginners_and_enders(reading)
    take("first word of a verse", words[0][1])
    take("last word of a verse", [w for _, w, line in words if line == words[0][2]][-1])
    for w in sorted(vocab):
        if w[0] in "MNKPU" and len(w) >= 3:
            take("word with a final letter", w)
    for _, w, _ in words:
        take_affixes(take, w[::-1], begins, ends, 2)
    for kind in ("word that begins another", "word that ends another"):
        if kind in kinds:
            kinds[kind] = kinds[kind][::-1]
    longest = max(vocab, key=lambda w: (len(w), w))
    take("word absent from the text", longest[0] + longest)
    return kinds


# ---- the corpora -------------------------------------------------------------------------

# Bwgrkn accents, breathings and punctuation, deleted before a stripped comparison.
BWGRKN_SIGNS = ",/`=.ÅÈÎÐ&v|V<;\\[]-~+_"


def records(path, strip=None):
    """(reference, text) of each record of a corpus file: a label line "Key 1:1 text" and the
    lines that carry it on, joined by a blank."""
    def stripped(text):
        return "".join(c for c in text if c not in strip) if strip else text

    out = []
    for line in lines(path):
        m = re.match(r"^(\S+) (\d+):(\d+) (.*)$", line)
        if m:
            out.append(["%s %s:%s" % (m.group(1), m.group(2), m.group(3)), stripped(m.group(4))])
        elif out:
            out[-1][1] += " " + stripped(line.strip())
    return [tuple(r) for r in out]


def begins_word_exact(vs, term):
    """Every word that begins with the term, letter case as typed."""
    return answer([(r, sum(1 for w in text.split() if w.startswith(term))) for r, text in vs])


def whole_word_exact(vs, term):
    return answer([(r, text.split().count(term)) for r, text in vs])


def draw_corpus(vs, letters):
    """Words of a corpus by kind, drawn in file order; letters: the characters a word is made of."""
    kinds = {}
    take = taker(kinds)
    word = re.compile("^[%s]+$" % re.escape(letters))
    vocab = {w for _, t in vs for w in t.split() if word.match(w)}
    begins, ends = beginners_and_enders(vocab)
    first = [w for w in vs[0][1].split()]
    take("first word of a verse", first[0] if word.match(first[0]) else None)
    take("last word of a verse", first[-1] if word.match(first[-1]) else None)
    for _, t in vs:
        for w in t.split():
            if word.match(w):
                take_affixes(take, w, begins, ends, 3)
            elif len(w) > 3 and w[-1] in ",.;:!?()\\" and word.match(w[:-1]):
                take("word before punctuation", w[:-1])
    longest = max(vocab, key=lambda w: (len(w), w))
    take("word absent from the text", longest[0] + longest)
    return kinds


def continuation_first_words(path, strip=None):
    """The first word of each line that carries a record on."""
    out = []
    for line in lines(path):
        if not re.match(r"^(\S+) (\d+):(\d+) ", line) and line.split():
            word = line.split()[0]
            out.append("".join(c for c in word if c not in strip) if strip else word)
    return out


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
    "NET": "modules/NET/net.txt",
}
# The texts whose concordance counts every word begun whatever its letter case.
FOLDED_LIST_TEXTS = {"NET"}
# Texts whose verses run onto further lines: a verse is its label line and the lines after it.
RECORD_LIST_TEXTS = {"DIAGLOTT": "modules/Diaglott/Diaglott.txt"}

# The concordance page (F8 and the search box's prefixes): the term anywhere in the text column.
PAGE_TEXTS = {"LSG": ("modules/LSG/lsgfr.txt", "lsg "), "Vulgate": ("modules/Vg/vulgate.txt", "vul ")}


def cases(data):
    out = []

    def add(window, version, kind, typed, result, **extra):
        case = {"window": window, "version": version, "kind": kind, "typed": typed}
        case.update(result)
        case.update(extra)
        out.append(case)

    list_texts = [(v, verses(find(data, rel))) for v, rel in LIST_TEXTS.items()]
    list_texts += [(v, records(find(data, rel))) for v, rel in RECORD_LIST_TEXTS.items()]
    for version, vs in list_texts:
        for kind, word in draw_latin(vs).items():
            rule = begins_word_folded if version in FOLDED_LIST_TEXTS else begins_word_latin
            add("list", version, kind, word, rule(vs, word), counts=version + " text, words begun", term=word)
        # A comma typed: every comma of the text column (the texts that write "," as "~" too).
        add("list", version, "a comma", ",", answer([(r, text.count(",") + text.count("~")) for r, text in vs]),
            counts=version + " text, commas", term=",")
    for version, (rel, prefix) in PAGE_TEXTS.items():
        vs = verses(find(data, rel))
        for kind, word in draw_latin(vs).items():
            result = contains_latin(vs, word)
            add("page", version, kind, word, result, counts=version + " text, anywhere", term=word)
            add("searchbox", version, kind, prefix + word, result, counts=version + " text, anywhere", term=word)

    # The multi-criteria search (Ctrl+M), all words over the whole Bible: the word as a whole word.
    lsg = verses(find(data, "modules/LSG/lsgfr.txt"))
    for kind, word in draw_latin(lsg).items():
        add("multi", "LSG", kind, word, whole_word_latin(lsg, word), counts="LSG text, whole words", term=word)

    # Greek: whole words, accents and letter case set aside; typed unaccented in Greek letters.
    na27 = verses(find(data, "modules/NA27/na27.txt"))
    for kind, bare in draw_greek([(r, t.split()) for r, t in na27]).items():
        result = whole_word_greek(na27, bare)
        for window in ("list", "page"):
            add(window, "NA27", kind, greek_unicode(bare), result, counts="NA27 text, whole words", term=greek_unicode(bare))
        add("searchbox", "NA27", kind, "na " + bare, result, counts="NA27 text, whole words", term=greek_unicode(bare))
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
        term = greek_unicode(bare)
        add("list", "LXX", kind, term, whole_word_greek(lxx, bare, parsed_forms), counts="LXX parsed text, forms", term=term)
        page = whole_word_greek(lxxt, bare)
        add("page", "LXX", kind, term, page, counts="LXX text, whole words", term=term)
        add("searchbox", "LXX", kind, "lxx " + bare, page, counts="LXX text, whole words", term=term)

    # Hebrew: typed without points, sought at the beginning of a word by its letters.
    bhs = verses(find(data, "modules/BHSv/wtt.txt"))
    for kind, word in draw_hebrew(bhs).items():
        result = begins_word_hebrew(bhs, word)
        add("list", "BHS", kind, word, result, counts="BHS text, words begun", term=word)
        add("page", "BHS", kind, word, result, counts="BHS text, words begun", term=word)
    tm = verses(find(data, "modules/bhs/tm.txt"))
    for kind, word in draw_hebrew(tm).items():
        result = begins_word_hebrew(tm, word)
        add("page", "TM*", kind, word, result, counts="TM text, words begun", term=word)
        add("searchbox", "TM*", kind, "tm " + word, result, counts="TM text, words begun", term=word)
    # The multi-criteria search (Ctrl+M) over the Old Testament, and the bottom bar's statistics
    # that run it: whole words, compared by their letters.
    for kind, word in draw_hebrew(tm).items():
        result = whole_word_hebrew_verses(tm, word)
        add("multi", "TM*", kind, word, result, counts="TM text, whole words", term=word)
        add("stats", "TM*", kind, "tm " + word, result, counts="TM text, whole words", term=word)

    # The bottom bar's results button: the verses whose text holds the word anywhere, every
    # occurrence counted; under TM and BHS the Masoretic text's word typed without points is
    # compared by its letters, under LXX the Septuagint's without accents and breathings.
    for kind, word in draw_hebrew(tm).items():
        result = contains_hebrew_letters(tm, word)
        for version in ("TM", "BHS"):
            add("resultlist", version, kind, word, result, counts="TM text, letters anywhere", term=word)
    for kind, bare in draw_greek([(r, t.split()) for r, t in lxxt]).items():
        term = greek_unicode(bare)
        add("resultlist", "LXX", kind, term, contains_stripped_greek(lxxt, bare), counts="LXX text, anywhere", term=term)
    # A Greek word typed with its accents and breathing: sought without them.
    light = [w for _, t in lxxt for w in t.split() if greek_bare(w) == "fwj" and w != "fwj"]
    if light:
        add("resultlist", "LXX", "word typed with its accents", "φῶς", contains_stripped_greek(lxxt, "fwj"),
            counts="LXX text, anywhere", term=greek_unicode("fwj"))

    # The corpora of the list concordance: each record (with the lines that carry it on) is one
    # verse; a word is sought at the beginning of a word, letter case as typed; the Greek of the
    # Apostolic Fathers and of Josephus with accents and breathings set aside on both sides.
    for version, rel, strip in (("ANF", "modules/ANF/ANF.txt", None),
                                ("APF-G", "modules/APF/apfg.txt", BWGRKN_SIGNS),
                                ("APF-E", "modules/APF/ape.txt", None),
                                ("Lightfoot", "modules/APF/Lightfoot.txt", None),
                                ("Flavius Josèphe", "modules/JOS/jos.txt", BWGRKN_SIGNS),
                                ("Flavius Josèphe - En", "modules/JOS/joe.txt", None)):
        path = find(data, rel)
        vs = records(path, strip)
        letters = "abgdezhqiklmnxoprsjtufcywABGDEZHQIKLMNXOPRSJTUFCYW" if strip else "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
        kinds = draw_corpus(vs, letters)
        carried = [w for w in continuation_first_words(path, strip) if re.match("^[%s]{3,}$" % letters, w)]
        if carried:
            kinds["first word of a carried-on line"] = carried[0]
        for kind, word in kinds.items():
            add("list", version, kind, word, begins_word_exact(vs, word), counts=version + " text, words begun", term=word)
    # Tischendorf+: a word sought at the beginning of a word, accents and breathings as the text
    # writes them; its Greek code writes the acute accent "~" (its reader shows it ","), so a word
    # typed with an acute accent is that word of the file. Drawn: the first word of letters and
    # acute accents alone, typed in Greek letters with its accent.
    tis = records(find(data, "modules/TIS/tis.txt"))
    acute = next((w for _, t in tis for w in t.split() if "~" in w and re.match(r"^[abgdezhqiklmnxoprsjtufcyw~]+$", w)), None)
    if acute:
        typed = unicodedata.normalize("NFC", "".join("\u0301" if c == "~" else GREEK[c] for c in acute))
        add("list", "Tischendorf+", "word with an acute accent", typed, begins_word_exact(tis, acute),
            counts="Tischendorf+ text, words begun", term=typed)
    # Homer and Hesiod: whole words, the signs and the stops of the SPIonic code set aside.
    hh = records(find(data, "modules/HH/hhj.txt"), "^/\\=()+,:.;")
    for kind, word in draw_corpus(hh, "abgdezhqiklmnxoprstufcyw").items():
        add("list", "Homère / Hésiode", kind, word, whole_word_exact(hh, word), counts="Homer and Hesiod, words", term=word)

    # The Greek dictionary (Ctrl+G): the parsed text's items whose form or lemma is the word.
    whm = verses(find(data, "modules/WHpars/whm.txt"))
    whm_kinds = draw_greek([(r, [w for item in parsed_items(t) for w in item]) for r, t in whm])
    for kind, bare in whm_kinds.items():
        add("greekdict", "WH", kind, greek_unicode(bare), greek_dictionary_count(whm, bare),
            counts="WH parsed text, items of the form or lemma", term=greek_unicode(bare))
    # The Hebrew dictionary (Ctrl+H): the number of the word, counted in the tagged French text.
    olb = olb_words(find(data, "modules/bhs/olb.txt"))
    neg = neg_tags(find(data, "modules/NEG/neg.txt"))
    for kind, word in draw_olb(olb).items():
        add("hebdict", "OLB", kind, word, hebrew_dictionary_count(olb, neg, word),
            counts="NEG, the Strong number of the OLB word", term=word)

    # Zarudov (Ctrl+S), then « Voir toutes les formes de ce mot »: the Morph Glossor lists the forms
    # of the typed form's lemma in the parsed New Testament (each once) and, for the form it
    # selects, its occurrences and verses in the text; the forms are given with their answers.
    na27p = verses(find(data, "modules/NA27/na27p.txt"))
    items = [(greek_bare(f), l) for _, t in na27p for f, l in parsed_items(t)]
    morph_kinds = draw_greek([(r, [f for f, _ in parsed_items(t)]) for r, t in na27p])
    morph_kinds.pop("word absent from the text", None)  # Zarudov asks what to do instead
    # The window lists a lemma's forms as written (καί and καὶ apart), which these bare forms do not
    # tell apart: the kinds drawn for their marks are counted by the other windows.
    morph_kinds.pop("word written with a +", None)
    morph_kinds.pop("word written with a =", None)
    morph_kinds.pop("word written with a capital", None)
    for kind, bare in morph_kinds.items():
        lemma = next(l for f, l in items if f == bare)
        forms = sorted({f for f, l in items if l == lemma})
        per_form = {f: whole_word_greek(na27, f) for f in forms}
        add("morph", "NA27", kind, bare, {"forms": per_form}, counts="NA27 text, whole words", term=greek_unicode(bare))

    # The analysis window's passages: a verse of each text, and passages that the text lacks (the
    # verse after the chapter's last, verse 999, verse 0, chapter 999).
    for version, rel in (("LSG", "modules/LSG/lsgfr.txt"), ("KJV", "modules/KJV/kjv.txt"),
                         ("Darby", "modules/Darby/darby.txt"), ("Vulgate", "modules/Vg/vulgate.txt"),
                         ("NA27", "modules/NA27/na27.txt")):
        vs = verses(find(data, rel))
        held = {}
        for r, text in vs:
            key, place = r.split(" ")
            chapter, verse = (int(n) for n in place.split(":"))
            if key in FRENCH_BOOKS:
                held.setdefault((FRENCH_BOOKS[key], chapter, verse), text)
        book, chapter, verse = min(held, key=lambda p: (p[0] != "Jean", p[1], p[2]))
        last = max(v for b, c, v in held if (b, c) == (book, chapter))
        for kind, c, v in (("first verse of a chapter", chapter, verse), ("verse after the chapter's last", chapter, last + 1),
                           ("verse 999", chapter, 999), ("verse 0", chapter, 0), ("chapter 999", 999, 1)):
            text = held.get((book, c, v))
            words = latin_words(text) if text and version != "NA27" else []
            out.append({"window": "passage", "version": version, "kind": kind, "book": book, "chapter": c,
                        "verse": v, "present": text is not None, "first word": words[0][1] if words else ""})

    westminster_cases(data, add)
    root_cases(data, add)
    query_cases(data, add)
    talmud_cases(data, add)
    absent_passage_cases(data, out)
    return out


# The French names of the books that the sample texts hold, by their keys in the files.
FRENCH_BOOKS = {"Gen": "Genèse", "Joh": "Jean", "Jea": "Jean", "Mat": "Matthieu"}


# ---- the windows reached by their own gestures ---------------------------------------------

# OLB letters (the Hebrew dictionary's word key, stored last letter first) as Unicode letters.
OLB = dict(zip("abgdhwzxjykKlmMnNoepPuUqrst", "אבגדהוזחטיככלממננסעפפצצקרשת"))
OLB_FINAL = {"K": "ך", "M": "ם", "N": "ן", "P": "ף", "U": "ץ"}


def olb_reading(word):
    return "".join(OLB_FINAL.get(c) or OLB.get(c, "") for c in reversed(word))


def westminster_cases(data, add):
    """The Westminster window lists a verse's words; a click on one shows the Hebrew dictionary's
    count of that word: its Strong number in the OLB text, counted in the tagged French text."""
    olb = olb_words(find(data, "modules/bhs/olb.txt"))
    neg = neg_tags(find(data, "modules/NEG/neg.txt"))
    by_reading = {}
    for _, w, _ in olb:
        by_reading.setdefault(olb_reading(w), w)
    wtt = verses(find(data, "modules/BHSv/wtt.txt"))
    kinds = {}
    take = taker(kinds)
    # Each token of the verse (a maqqef joins two words into one token, kept out) with its verse.
    tokens = []
    for r, text in wtt:
        for token in reversed(text.split()):
            if "ƒ" in token or "-" in token:
                continue
            letters = hebrew_words(token)
            if len(letters) == 1:
                tokens.append((r, token, letters[0]))
    vocab = {w for _, _, w in tokens}
    begins, ends = beginners_and_enders(vocab)
    picked = {}
    first = [t for t in tokens if t[0] == wtt[0][0]]
    picked["first word of a verse"] = first[0]
    picked["last word of a verse"] = first[-1]
    for t in tokens:
        w = t[2]
        if w[-1] in "ךןץםף" and len(w) >= 3:
            picked.setdefault("word with a final letter", t)
        if w in begins and len(w) >= 2:
            picked.setdefault("word that begins another", t)
        if w in ends and len(w) >= 2:
            picked.setdefault("word that ends another", t)
        if w[0] == "ו" and w[1:] in vocab:
            picked.setdefault("word after a prefix", t)
    # Two words joined by a maqqef are one token of the list and two lemmas: the word read first
    # goes with the first lemma, the word read last with the last one (selected with the token).
    # A token whose two words have different answers is taken first, so that one cannot pass for
    # the other.
    joined = []
    for r, text in wtt:
        for token in reversed(text.split()):
            words = hebrew_words(token)
            if "ƒ" in token and len(words) == 2 and all(by_reading.get(x) for x in words):
                counts = [hebrew_dictionary_count(olb, neg, by_reading[x]) for x in words]
                joined.append((counts[0] == counts[1], r, token, words))
    if joined:
        _, r, token, words = min(joined, key=lambda j: j[0])
        picked["word before a maqqef"] = (r, token, words[0])
        picked["word after a maqqef"] = (r, token, words[1])
    for kind, (r, token, w) in picked.items():
        key = by_reading.get(w)
        result = hebrew_dictionary_count(olb, neg, key) if key else answer([])
        book, place = r.split(" ")
        chapter, verse = place.split(":")
        add("westminster", "BHS", kind, token, result, counts="NEG, the Strong number of the OLB word",
            term=key or w, book=FRENCH_BOOKS[book], chapter=chapter, verse=verse,
            lemma="first" if kind == "word before a maqqef" else "last")


def bwhebb_letters(word):
    """A Bwhebb word as the root finder compares it: its letters only, small, as stored."""
    out = []
    for c in word:
        if c in ("A", "W"):
            out.append("w")
        elif c in HEBREW_FINALS or c == "+":
            out.append(c)
        elif c.lower() in HEBREW:
            out.append(c.lower())
    return "".join(out)


def root_cases(data, add):
    """The root finder: the words of the Greek or Hebrew word list that begin with, contain or end
    with the letters typed, in the list's order; Hebrew is stored last letter first, so a word
    that begins with the letters (as read) ends with them as stored."""
    def listed(rel):
        out = []
        for line in lines(find(data, rel)):
            if " " in line.strip():
                out.append(line.strip().split(" ")[0])
        return out

    greek = listed("tools/list_NA27.txt")
    # Letters compared as typed, capitals apart (the list's "VEn" is "En").
    def cased(w):
        return "".join(c for c in w if c.lower() in GREEK and c != "V")
    bare = [(w, cased(w)) for w in greek]
    vocab = {b for _, b in bare}
    begins, ends = beginners_and_enders(vocab)
    rows = {}
    rows[("word that begins another", "... commence par")] = min((b for b in begins if len(b) >= 3), default=None)
    rows[("word that ends another", "... se termine par")] = min((b for b in ends if len(b) >= 2), default=None)
    rows[("first word of the list", "... commence par")] = bare[0][1].lower()
    rows[("final letter", "... se termine par")] = "j"
    longest = max(vocab, key=lambda w: (len(w), w))
    rows[("inside a word", "... contient")] = longest[1:4]
    rows[("letters absent from the list", "... contient")] = longest[0] + longest
    tests = {"... commence par": str.startswith, "... contient": lambda w, s: s in w, "... se termine par": str.endswith}
    # « nbr occ »: a listed word's number of occurrences, counted in the text the list stands for
    # (the forms of the parsed NA27, the words of the Masoretic text), not read from the list.
    na27_forms = [f for _, t in verses(find(data, "modules/NA27/na27p.txt")) for f in parsed_forms(t)]
    tm_words = [w for _, t in verses(find(data, "modules/bhs/tm.txt")) for w in t.split(" ") if w]

    def numbered(words, text_words):
        return {w: ("Hapax" if n == 1 else "%d instances" % n) for w in words for n in [text_words.count(w)]}

    for (kind, mode), root in rows.items():
        if not root:
            continue
        words = [w for w, b in bare if tests[mode](b, root)]
        add("root", "Grec", kind, root, {"occurrences": len(words), "verses": len(words), "references": words},
            counts="NA27 word list, " + mode, term=root, mode=mode, numbers=numbered(words, na27_forms))

    hebrew = listed("tools/list_BHS.txt")
    # Compared as read (first letter first), sin and shin apart as the list writes them.
    reading = [(w, bwhebb_letters(w)[::-1]) for w in hebrew]
    vocab = {r for _, r in reading if r}
    begins, ends = beginners_and_enders(vocab)
    rows = {}
    clean = lambda xs: sorted(x for x in xs if "v" not in x and "f" not in x and len(x) >= 2)
    rows[("word that begins another", "... commence par")] = (clean(begins) or [None])[0]
    rows[("word that ends another", "... se termine par")] = (clean(ends) or [None])[0]
    rows[("final letter", "... se termine par")] = "~"
    rows[("first letters of the list's first word", "... commence par")] = reading[0][1][:2]
    rows[("letters absent from the list", "... contient")] = "qqq"
    for (kind, mode), root in rows.items():
        if not root:
            continue
        words = [w for w, r in reading if tests[mode](r, root)]
        # Typed as the box holds it: as stored, last letter first.
        add("root", "Hébreu", kind, root[::-1], {"occurrences": len(words), "verses": len(words), "references": words},
            counts="BHS word list, " + mode, term=root, mode=mode, numbers=numbered(words, tm_words))


def query_cases(data, add):
    """The query window on NA27: a word stands for its lemma (the lemma of the word's first
    occurrence as a form); a verse is listed once for each line that holds an item of the lemma
    (of the code, when one is given); "*@code" every item of that code, "*@n*" every code that
    begins with the letter (the vocative nouns "nv…" kept apart by the query language)."""
    na27p = verses(find(data, "modules/NA27/na27p.txt"))
    items = [(r, [(greek_bare(f), greek_bare(l), c.strip("()"), f, l) for f, l, c in
                  zip(t.split()[0::3], t.split()[1::3], t.split()[2::3])]) for r, t in na27p]
    # A word is typed by its letters alone: every sign of the code (accents, breathings, the
    # combined signs "+" and "_", the elision) is left out of it, as the window folds them.
    # Letter case counts: words written with a capital are not drawn.
    def plain(w):
        return not any(c.isupper() for c in w if c != "V")
    first_lemma = {}
    for _, its in items:
        for f, l, c, rf, rl in its:
            if plain(rf) and plain(rl):
                first_lemma.setdefault(f, l)

    def hits(pred):
        refs = [r for r, its in items if any(pred(f, l, c) for f, l, c, _, _ in its)]
        return {"occurrences": len(refs), "verses": len(refs), "references": refs}

    forms = [(f, l, c) for _, its in items for f, l, c, rf, rl in its if plain(rf) and plain(rl)]
    vocab = {f for f, _, _ in forms}
    begins, _ = beginners_and_enders(vocab)
    rows = {}
    rows["form of another lemma"] = next((f for f, l, _ in forms if f != l and len(f) >= 3), None)
    rows["lemma that is a form"] = next((f for f, l, _ in forms if f == l and len(f) >= 4), None)
    # An elided form whose lemma begins with it (δι' of διά): it stands for that lemma.
    rows["elided form"] = next((f for f, l, _ in forms if f != l and l.startswith(f)), None)
    rows["word that begins another"] = next((f for f, l, _ in forms if f in begins and f != rows["elided form"]), None)
    # Forms whose stored text holds a combined breathing and accent ("h+n", "ou_toj").
    signed = [greek_bare(rf) for _, its in items for _, _, _, rf, rl in its if plain(rf) and plain(rl) and ("+" in rf or "_" in rf)]
    rows["form with a breathing and a circumflex"] = next((f for f in signed if first_lemma[f] != f), None)
    rows["lemma with a breathing and a circumflex"] = next((f for f in signed if first_lemma[f] == f), None)
    for kind, word in rows.items():
        if word:
            lemma = first_lemma[word]
            add("query", "NA27", kind, word, hits(lambda f, l, c: l == lemma), counts="NA27 parsed, verses of the lemma", term=word)
    f, l, c = next((x for x in forms if x[2].startswith("n") and len(x[2]) == 5 and x[0] == x[1]), forms[0])
    add("query", "NA27", "form with its code", "%s@%s" % (f, c), hits(lambda ff, ll, cc: ll == first_lemma[f] and cc == c),
        counts="NA27 parsed, verses of the lemma and code", term=f + "@" + c)
    add("query", "NA27", "parsing code", "*@" + c, hits(lambda ff, ll, cc: cc == c), counts="NA27 parsed, verses of the code", term=c)
    add("query", "NA27", "code prefix", "*@n*", hits(lambda ff, ll, cc: cc.startswith("n") and not cc.startswith("nv")),
        counts="NA27 parsed, verses of the code", term="n*")


def talmud_cases(data, add):
    """The search box on "TAL": every place of the typed text in a line's text (after its
    reference), letter case ignored, a comma typed standing for the text's stored "~"."""
    path = find(data, "modules/BVT/bvt.txt")
    vs = records(path)
    shown = [(r, t.replace("~", ",")) for r, t in vs]
    kinds = draw_latin(shown)
    for _, t in shown:
        m = re.search(r"([^\W\d_]{3,}),", t)
        if m:
            kinds["word with the comma after it"] = m.group(0)
            break
    for kind, word in kinds.items():
        t = word.lower()
        result = answer([(r, text.lower().count(t)) for r, text in shown])
        add("talmud", "TAL", kind, word, result, counts="Talmud text, anywhere", term=word)


def absent_passage_cases(data, out):
    """Passages that each reader holds or lacks, by its own data file: the window shows a held one
    and says, by a message, that a lacking one is not there."""
    def rows(window, version, held, extra_absent=()):
        book, chapter, verse = min(held)
        last = max(v for b, c, v in held if (b, c) == (book, chapter))
        places = [("first verse of a chapter", book, chapter, verse), ("verse after the chapter's last", book, chapter, last + 1),
                  ("verse 999", book, chapter, 999), ("verse 0", book, chapter, 0), ("chapter 999", book, 999, 1)]
        places += list(extra_absent)
        for kind, b, c, v in places:
            out.append({"window": window, "version": version, "kind": kind, "book": b, "chapter": c, "verse": v,
                        "present": (b, c, v) in held})

    def held_of(rel, names=FRENCH_BOOKS, nt=False):
        held = set()
        for r, _ in verses(find(data, rel)):
            key, place = r.split(" ")
            if key in names:
                c, v = place.split(":")
                held.add((names[key], int(c), int(v)))
        return held

    lsg = held_of("modules/LSG/lsgfr.txt")
    jean = {p for p in lsg if p[0] == "Jean"}
    books = {b for b, _, _ in lsg}
    lacking = next(b for b in ("Lévitique", "Nombres", "Deutéronome", "Josué") if b not in books)
    rows("passage-selectors", "LSG", jean, [("book not in the text", lacking, 1, 1)])
    rows("passage-searchbox", "LSG", jean, [("book not in the text", lacking, 1, 1)])
    # The print window (a range typed into the analysis window opens it): a verse typed into its
    # boxes, first and last alike.
    rows("passage-print", "LSG", jean)
    rows("passage-print", "NA27", {p for p in held_of("modules/NA27/na27.txt") if p[0] == "Jean"})
    # Robertson: the verses that carry a record ("Jean 1:1 (rwp)").
    rwp = set()
    for line in lines(find(data, "modules/RWP/RWP.txt")):
        m = re.match(r"^(.+) (\d+):(\d+) \(rwp\)$", line.strip())
        if m:
            rwp.add((m.group(1), int(m.group(2)), int(m.group(3))))
    rows("passage-robertson", "RWP", {p for p in rwp if p[0] == "Jean"})
    # The Hebrew verse window on the Aleppo Codex ("01O-1-1-…", book 01 Genèse).
    aleppo = set()
    for line in lines(find(data, "modules/Aleppo/aleppo_utf8.txt")):
        m = re.match(r"^01O-(\d+)-(\d+)-", line)
        if m:
            aleppo.add(("Genèse", int(m.group(1)), int(m.group(2))))
    rows("passage-hebrewverse", "Aleppo", aleppo)
    # Eusebius: the chapters and sections of a book that a header "Eccl Hist, book, chapter,
    # section, …" opens, with the first line of each section's text. A chapter is shown whole;
    # a section asked for is among its text, or said to be missing.
    sections = {}
    with open(find(data, "modules/HE/HE.HTM"), "rb") as f:
        text_lines = f.read().decode("cp1252").splitlines()
    for i, line in enumerate(text_lines):
        m = re.search(r"Eccl Hist, (\d+), (\d+), (\d+),", line)
        if m:
            shown = next((t.strip() for t in text_lines[i + 1:] if t.strip() and not t.startswith("<")), "")
            sections[tuple(int(g) for g in m.groups())] = shown
    chapters = {(b, c) for b, c, _ in sections}
    last_chapter = max(c for b, c in chapters if b == 1)
    last_section = max(s for b, c, s in sections if (b, c) == (1, 1))
    for kind, chapter, section in (("first chapter", 1, 1), ("a later section of a chapter", 1, last_section),
                                   ("section after the chapter's last", 1, last_section + 1), ("section 999", 1, 999),
                                   ("chapter after the book's last", last_chapter + 1, 1), ("chapter 999", 999, 1)):
        missing = "" if (1, chapter, section) in sections else "section" if (1, chapter) in chapters else "chapter"
        out.append({"window": "passage-eusebius", "version": "HE", "kind": kind, "book": "Livre I", "chapter": chapter,
                    "verse": section, "present": not missing, "missing": missing,
                    "shows": sections.get((1, chapter, section), "")})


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
