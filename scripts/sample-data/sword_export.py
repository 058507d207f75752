#!/usr/bin/python3
"""Exports the King James Version and the World English Bible from the installed
SWORD modules into the program's own text layouts (see data/README.md).

Standard library only. Writes Windows-1252 bytes with CR LF line ends:
  data/modules/KJV/kjv.txt         French verse label, comma-field safe ("~" for ",")
  data/modules/WEB/web.txt         the same layout for the World English Bible
  data/modules/KJV/kjv-vpl.txt     verse-per-line text: book key, blank, chapter:verse, blank, text
  data/modules/KJV/kjv-strong.txt  verse-per-line text with a Strong tag after each tagged word
"""
import os
import re
import subprocess
import sys
import unicodedata

# The 66 books in canonical order: English names used by the SWORD export (several
# spellings), the book key of the verse-per-line texts and the French book code of the
# French verse label.
BOOKS = [
    (("Genesis",), "Gen", "Gen"), (("Exodus",), "Exo", "Exo"),
    (("Leviticus",), "Lev", "Lev"), (("Numbers",), "Num", "Nom"),
    (("Deuteronomy",), "Deu", "Deu"), (("Joshua",), "Jos", "Jos"),
    (("Judges",), "Jdg", "Jug"), (("Ruth",), "Rut", "Rut"),
    (("I Samuel", "1 Samuel"), "1Sa", "Samun"), (("II Samuel", "2 Samuel"), "2Sa", "Samde"),
    (("I Kings", "1 Kings"), "1Ki", "UnRo"), (("II Kings", "2 Kings"), "2Ki", "DeRo"),
    (("I Chronicles", "1 Chronicles"), "1Ch", "UnCr"),
    (("II Chronicles", "2 Chronicles"), "2Ch", "DeCr"),
    (("Ezra",), "Ezr", "Esd"), (("Nehemiah",), "Neh", "Neh"), (("Esther",), "Est", "Est"),
    (("Job",), "Job", "Job"), (("Psalms",), "Psa", "Psa"), (("Proverbs",), "Pro", "Pro"),
    (("Ecclesiastes",), "Ecc", "Ecc"), (("Song of Solomon", "Song of Songs"), "Sol", "Can"),
    (("Isaiah",), "Isa", "Esa"), (("Jeremiah",), "Jer", "Jer"),
    (("Lamentations",), "Lam", "Lam"), (("Ezekiel",), "Eze", "Eze"),
    (("Daniel",), "Dan", "Dan"), (("Hosea",), "Hos", "Ose"), (("Joel",), "Joe", "Joe"),
    (("Amos",), "Amo", "Amo"), (("Obadiah",), "Oba", "Oba"), (("Jonah",), "Jon", "Jon"),
    (("Micah",), "Mic", "Mic"), (("Nahum",), "Nah", "Nah"), (("Habakkuk",), "Hab", "Hab"),
    (("Zephaniah",), "Zep", "Sop"), (("Haggai",), "Hag", "Agg"),
    (("Zechariah",), "Zec", "Zac"), (("Malachi",), "Mal", "Mal"),
    (("Matthew",), "Mat", "Mat"), (("Mark",), "Mar", "Mar"), (("Luke",), "Luk", "Luc"),
    (("John",), "Joh", "Jea"), (("Acts",), "Act", "Act"), (("Romans",), "Rom", "Rom"),
    (("I Corinthians", "1 Corinthians"), "1Co", "UnCo"),
    (("II Corinthians", "2 Corinthians"), "2Co", "DeCo"),
    (("Galatians",), "Gal", "Gal"), (("Ephesians",), "Eph", "Eph"),
    (("Philippians",), "Phi", "Php"), (("Colossians",), "Col", "Col"),
    (("I Thessalonians", "1 Thessalonians"), "1Th", "UnTh"),
    (("II Thessalonians", "2 Thessalonians"), "2Th", "DeTh"),
    (("I Timothy", "1 Timothy"), "1Ti", "UnTi"), (("II Timothy", "2 Timothy"), "2Ti", "DeTi"),
    (("Titus",), "Tit", "Tit"), (("Philemon",), "Phm", "Phi"), (("Hebrews",), "Heb", "Heb"),
    (("James",), "Jam", "Jac"), (("I Peter", "1 Peter"), "1Pe", "UnPi"),
    (("II Peter", "2 Peter"), "2Pe", "DePi"), (("I John", "1 John"), "1Jo", "UnJn"),
    (("II John", "2 John"), "2Jo", "DeJn"), (("III John", "3 John"), "3Jo", "TrJn"),
    (("Jude",), "Jud", "Jude"), (("Revelation of John", "Revelation"), "Rev", "Rev"),
]
BOOK_BY_NAME = {name: (i, key, code) for i, (names, key, code) in enumerate(BOOKS) for name in names}

ENTRY_RE = re.compile(r"^\$\$\$(.+) (\d+):(\d+)$")
NOTE_RE = re.compile(r"<note\b[^>]*>.*?</note>", re.S)
TITLE_RE = re.compile(r"<title\b([^>]*)>(.*?)</title>", re.S)
W_RE = re.compile(r"<w\b([^>]*)>(.*?)</w>", re.S)
STRONG_RE = re.compile(r"strong:([GH])0*(\d+)")
SPEAKER_RE = re.compile(r"<speaker\b[^>]*>.*?</speaker>", re.S)
DIV_RE = re.compile(r"<div\b([^>]*)/>")
# Division types of matter outside the books.
OUTSIDE_BOOKS = ("glossary", "introduction", "front", "back", "colophon")
# Source-format codes left in the markup, such as "\nd" (divine name) and "\+nd*".
CODE_RE = re.compile(r"\\\+?[a-z]+\d*\*?")
TAG_RE = re.compile(r"<[^>]*>")
SPACE_BEFORE_PUNCT_RE = re.compile(r" +([,.;:!?])")
GAP = "\x00"   # where a note stood, before we know whether it separated two words


def find_module(abbreviation):
    """The SWORD module name whose configuration has this abbreviation."""
    for folder in ("/usr/share/sword/mods.d", os.path.expanduser("~/.sword/mods.d")):
        if not os.path.isdir(folder):
            continue
        for name in sorted(os.listdir(folder)):
            if not name.endswith(".conf"):
                continue
            with open(os.path.join(folder, name), encoding="utf-8", errors="replace") as f:
                text = f.read()
            section = re.search(r"^\[([^\]]+)\]", text, re.M)
            abbr = re.search(r"^Abbreviation=(.*)$", text, re.M)
            if section and ((abbr and abbr.group(1).strip() == abbreviation)
                            or section.group(1) == abbreviation):
                return section.group(1)
    return None


def export_raw(module):
    return subprocess.run(["mod2imp", module], check=True, stdout=subprocess.PIPE,
                          stderr=subprocess.DEVNULL).stdout.decode("utf-8", errors="replace")


def entries(raw):
    """(book index, chapter, verse, markup) for each verse of the 66 books."""
    book = chapter = verse = None
    body = []
    for line in raw.split("\n"):
        if line.startswith("$$$"):
            if book is not None and body:
                yield book, chapter, verse, "\n".join(body)
            book, body = None, []
            m = ENTRY_RE.match(line)
            if m and m.group(1) in BOOK_BY_NAME and int(m.group(2)) > 0 and int(m.group(3)) > 0:
                book, chapter, verse = BOOK_BY_NAME[m.group(1)][0], int(m.group(2)), int(m.group(3))
        elif book is not None:
            body.append(line)
    if book is not None and body:
        yield book, chapter, verse, "\n".join(body)


def end_of_verse(markup):
    """Where the verse's own matter stops: at the book's closing mark or at the start of
    matter outside the books (a glossary after the last verse of Revelation, for one)."""
    for m in DIV_RE.finditer(markup):
        kind = re.search(r'\btype="([^"]*)"', m.group(1))
        kind = kind.group(1) if kind else ""
        if (kind == "book" and "eID=" in m.group(1)) or kind in OUTSIDE_BOOKS:
            return m.start()
    return len(markup)



def clean(markup, with_strong):
    """Plain verse text and the set of non-verse kinds removed from it ("notes", "headings",
    "format codes", "outside matter"); with_strong puts " <n>" after each word that carries
    Strong numbers (Hebrew numbers written with a leading "0", Greek numbers without)."""
    removed = set()
    end = end_of_verse(markup)
    if TAG_RE.sub("", markup[end:]).strip():
        removed.add("outside matter")
    text = markup[:end]
    text, n = NOTE_RE.subn(GAP, text)
    if n:
        removed.add("notes")

    def title(m):
        if 'canonical="true"' in m.group(1):
            return m.group(2) + " "
        removed.add("headings")
        return ""

    text = TITLE_RE.sub(title, text)
    text, n = SPEAKER_RE.subn(" ", text)
    if n:
        removed.add("headings")
    text, n = CODE_RE.subn(" ", text)
    if n:
        removed.add("format codes")

    def word(m):
        inner = m.group(2)
        if not with_strong:
            return inner
        tags = "".join(" \x01%s%s\x02" % ("0" if lang == "H" else "", num)
                       for lang, num in STRONG_RE.findall(m.group(1)))
        return inner + tags

    text = W_RE.sub(word, text)
    text = TAG_RE.sub(" ", text)
    text = text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", '"').replace("&amp;", "&")
    # A removed note between a word or its punctuation and the next word stood for the
    # blank between them ("Behold,<note/>you").
    text = re.sub(r"(?<=[^\s\x00\u201c\u2018(\[])%s+(?=[\w\u201c\u2018(])" % GAP, " ", text)
    text = text.replace(GAP, "")
    text = text.replace("\u00b6", " ").replace("\x01", "<").replace("\x02", ">")
    text = " ".join(text.split())
    text = SPACE_BEFORE_PUNCT_RE.sub(r"\1", text)
    # A closing quotation mark in a quotation element of its own follows the words without a
    # blank, save after a closing single quotation mark ("’ ”").
    text = re.sub(r"(?<=[^\s\u2019]) +\u201d", "\u201d", text)
    return text, removed


LEFTOVER_RE = re.compile(r"[\\<>{}]")
STRONG_TAG_RE = re.compile(r" <0?\d+>")


def check_verse_text(text, with_strong, where):
    """Fails the export when markup is left in a verse: a new module release would
    otherwise slip format codes or tags into the texts unseen."""
    plain = STRONG_TAG_RE.sub("", text) if with_strong else text
    m = LEFTOVER_RE.search(plain)
    if m:
        raise SystemExit("make-sample-data: markup left in %s: ...%s..."
                         % (where, plain[max(0, m.start() - 40):m.start() + 40]))


def to_cp1252(text):
    try:
        return text.encode("cp1252")
    except UnicodeEncodeError:
        out = []
        for ch in text:
            try:
                out.append(ch.encode("cp1252"))
            except UnicodeEncodeError:
                plain = unicodedata.normalize("NFKD", ch).encode("cp1252", errors="ignore")
                out.append(plain)
        return b"".join(out)


def write_lines(path, lines):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(b"".join(to_cp1252(line) + b"\r\n" for line in lines))
    os.replace(tmp, path)


def french_label(book, chapter, verse):
    return "%s-%d-%d-" % (BOOKS[book][2], chapter, verse)


def verse_label(book, chapter, verse):
    return "%s %d:%d " % (BOOKS[book][1], chapter, verse)


def export(root, name, verses, label, with_strong):
    """Writes one text ("~" for ",") and reports how many verses it holds and how many of
    them lost non-verse matter, by kind."""
    lines = []
    cleaned = 0
    kinds = {}
    for b, c, v, markup in verses:
        text, removed = clean(markup, with_strong)
        check_verse_text(text, with_strong, "%s %s" % (name, verse_label(b, c, v).strip()))
        lines.append(label(b, c, v) + text.replace(",", "~"))
        cleaned += bool(removed)
        for kind in removed:
            kinds[kind] = kinds.get(kind, 0) + 1
    write_lines(os.path.join(root, name), lines)
    detail = ", ".join("%s %d" % (k, kinds[k]) for k in sorted(kinds))
    print("make-sample-data: %s: %d verses written, %d cleaned%s"
          % (name, len(lines), cleaned, " (%s)" % detail if detail else ""))


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "data"
    modules = {}
    for abbreviation in ("KJV", "WEB"):
        module = find_module(abbreviation)
        if module is None:
            sys.stderr.write("make-sample-data: the SWORD module %s is not installed "
                             "(Debian package sword-text-%s)\n" % (abbreviation, abbreviation.lower()))
            return 1
        modules[abbreviation] = module

    kjv = list(entries(export_raw(modules["KJV"])))
    export(root, "modules/KJV/kjv.txt", kjv, french_label, False)
    export(root, "modules/KJV/kjv-vpl.txt", kjv, verse_label, False)
    export(root, "modules/KJV/kjv-strong.txt", kjv, verse_label, True)
    del kjv
    export(root, "modules/WEB/web.txt", entries(export_raw(modules["WEB"])), french_label, False)
    return 0


if __name__ == "__main__":
    sys.exit(main())
