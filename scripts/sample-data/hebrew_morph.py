#!/usr/bin/python3
"""Hand-made samples of the two Hebrew morphology texts, Genèse 1:1-5, lined up with
modules/BHSv/wtt.txt and modules/bhs/olb.txt (texts_old.HEBREW_GEN_1):

  modules/WHM/gn.whm     the tagged Hebrew text, every line enciphered with the WHM line key
  modules/BHSv/wtm.txt   the Westminster morphology text ("+" prefixes, WTM codes)
  lex/dicoheb.htm        start page of the Hebrew dictionary pane
  modules/TC/inter.htm, modules/TC/inte.htm   pages shown while a side view is built

Called from handmade.py; runs alone as well:
    /usr/bin/python3 scripts/sample-data/hebrew_morph.py data
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import texts_old as old  # noqa: E402

WHM_KEY = "mzr"  # default of the whm_line_key setting

# Michigan-Claremont style transliteration of the WHM text.
MC_LETTERS = {"א": ")", "ב": "B", "ג": "G", "ד": "D", "ה": "H", "ו": "W", "ז": "Z", "ח": "X",
              "ט": "+", "י": "Y", "כ": "K", "ך": "K", "ל": "L", "מ": "M", "ם": "M", "נ": "N",
              "ן": "N", "ס": "S", "ע": "(", "פ": "P", "ף": "P", "צ": "C", "ץ": "C", "ק": "Q",
              "ר": "R", "ת": "T"}
MC_POINTS = {"\u05b0": ":", "\u05b1": ":E", "\u05b2": ":A", "\u05b3": ":F", "\u05b4": "I",
             "\u05b5": "\"", "\u05b6": "E", "\u05b7": "A", "\u05b8": "F", "\u05b9": "O",
             "\u05bb": "U", "\u05bc": "."}
SHIN_DOT, SIN_DOT = "\u05c1", "\u05c2"
MAQAF, SOF_PASUQ = "\u05be", "\u05c3"
BW_LETTERS = {"א": "a", "ב": "b", "ג": "g", "ד": "d", "ה": "h", "ו": "w", "ז": "z", "ח": "x",
              "ט": "j", "י": "y", "כ": "k", "ך": "$", "ל": "l", "מ": "m", "ם": "~", "נ": "n",
              "ן": "!", "ס": "s", "ע": "[", "פ": "p", "ף": "@", "צ": "c", "ץ": "#", "ק": "q",
              "ר": "r", "ש": "v", "ת": "t"}


def mc(word):
    out = []
    for ch in word:
        if ch == "ש":
            out.append("$")
        elif ch == SIN_DOT and out and out[-1] == "$":
            out[-1] = "&"
        elif ch in MC_LETTERS:
            out.append(MC_LETTERS[ch])
        elif ch in MC_POINTS:
            out.append(MC_POINTS[ch])
        elif ch == "-":
            out.append("-")
    return "".join(out)


def bw_lemma(word):
    """Consonants of a lemma in Bwhebb, display order (last letter first)."""
    return "".join(BW_LETTERS[c] for c in reversed(word) if c in BW_LETTERS)


# For each word of the verse (maqqef parts apart): lemma, WHM code, then the WTM items of the
# word as (lemma, code) with the prefixes first. A maqqef-bound part is written as a "+"
# item so that the items of one BHS word (blank-separated) stay together.
W = ("ו", "Pc")      # conjunction waw
H = ("ה", "Pa")      # article
B = ("ב", "Pp")      # preposition be
L = ("ל", "Pp")      # preposition le
WORDS = [
    [("ראשית", "ncfsa", [B], "ncfsa"), ("ברא", "vqp3ms", [], "vqp3ms"), ("אלהים", "ncmpa", [], "ncmpa"),
     ("את", "Po", [], "Po"), ("שמים", "ncmpa", [H], "ncmpa"), ("את", "Po", [W], "Po"),
     ("ארץ", "ncfsa", [H], "ncfsa")],
    [("ארץ", "ncfsa", [W, H], "ncfsa"), ("היה", "vqp3fs", [], "vqp3fs"), ("תהו", "ncmsa", [], "ncmsa"),
     ("בהו", "ncmsa", [W], "ncmsa"), ("חשך", "ncmsa", [W], "ncmsa"), ("על", "Pp", [], "Pp"),
     ("פנה", "ncmpc", [], "ncmpc"), ("תהום", "ncbsa", [], "ncbsa"), ("רוח", "ncbsc", [W], "ncbsc"),
     ("אלהים", "ncmpa", [], "ncmpa"), ("רחף", "vpPfsa", [], "vpPfsa"), ("על", "Pp", [], "Pp"),
     ("פנה", "ncmpc", [], "ncmpc"), ("מים", "ncmpa", [H], "ncmpa")],
    [("אמר", "vqw3ms", [W], "vqw3ms"), ("אלהים", "ncmpa", [], "ncmpa"), ("היה", "vqj3ms", [], "vqi3ms"),
     ("אור", "ncbsa", [], "ncbsa"), ("היה", "vqw3ms", [W], "vqw3ms"), ("אור", "ncbsa", [], "ncbsa")],
    [("ראה", "vqw3ms", [W], "vqw3ms"), ("אלהים", "ncmpa", [], "ncmpa"), ("את", "Po", [], "Po"),
     ("אור", "ncbsa", [H], "ncbsa"), ("כי", "Pc", [], "Pc"), ("טוב", "amsa", [], "amsa"),
     ("בדל", "vhw3ms", [W], "vhw3ms"), ("אלהים", "ncmpa", [], "ncmpa"), ("בין", "Pp", [], "Pp"),
     ("אור", "ncbsa", [H], "ncbsa"), ("בין", "Pp", [W], "Pp"), ("חשך", "ncmsa", [H], "ncmsa")],
    [("קרא", "vqw3ms", [W], "vqw3ms"), ("אלהים", "ncmpa", [], "ncmpa"), ("אור", "ncbsa", [L], "ncbsa"),
     ("יום", "ncmsa", [], "ncmsa"), ("חשך", "ncmsa", [W, L], "ncmsa"), ("קרא", "vqp3ms", [], "vqp3ms"),
     ("לילה", "ncmsa", [], "ncmsa"), ("היה", "vqw3ms", [W], "vqw3ms"), ("ערב", "ncmsa", [], "ncmsa"),
     ("היה", "vqw3ms", [W], "vqw3ms"), ("בקר", "ncmsa", [], "ncmsa"), ("יום", "ncmsa", [], "ncmsa"),
     ("אחד", "ucmsa", [], "ucmsa")],
]


def words_of(verse):
    """The verse's words, maqqef parts apart; a part before a maqqef ends with "-"."""
    out = []
    for token in verse.replace(SOF_PASUQ, "").split():
        parts = token.split(MAQAF)
        out += [p + ("-" if i < len(parts) - 1 else "") for i, p in enumerate(parts)]
    return out


def encipher(text, key):
    out = bytearray()
    for i, ch in enumerate(text.encode("ascii")):
        a = ch + ord(key[i % len(key)])
        out.append(a - 255 if a > 255 else a)
    return bytes(out)


def whm_lines(verses):
    lines = []
    for v, (text, table) in enumerate(zip(verses, WORDS), 1):
        forms = words_of(text)
        assert len(forms) == len(table), (v, len(forms), len(table))
        lines.append(">gn1:%d" % v)
        for n, (form, (lemma, code, _, _)) in enumerate(zip(forms, table), 1):
            lines.append("gn1:%d.%d %s %s@%s" % (v, n, mc(form), mc(lemma) or lemma, code))
    return lines


def wtm_lines(verses):
    lines = []
    for v, (text, table) in enumerate(zip(verses, WORDS), 1):
        forms = words_of(text)
        items = []
        for form, (lemma, _, prefixes, code) in zip(forms, table):
            items += ["%s+(@%s+)" % (bw_lemma(p), c) for p, c in prefixes]
            bound = form.endswith("-")
            items.append("%s%s(@%s+)" % (bw_lemma(lemma), "+" if bound else "", code))
        lines.append("Gen 1:%d  %s" % (v, " ".join(items)))
    return lines


PAGE = ("<html><head><meta http-equiv='Content-Type' content='text/html; charset=windows-1252'></head>"
        "<body><font face='Arial' size='2'>%s</font></body></html>")


def write_all(root, write):
    verses = old.HEBREW_GEN_1.split("\n")
    path = os.path.join(root, "modules/WHM/gn.whm")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        for line in whm_lines(verses):
            f.write(encipher(line, WHM_KEY) + b"\r\n")
    write("modules/BHSv/wtm.txt", wtm_lines(verses))
    write("lex/dicoheb.htm", [PAGE % "Dictionnaire h\u00e9breu-fran\u00e7ais de l'Ancien Testament : "
                                     "choisissez un mot du verset."])
    write("modules/TC/inter.htm", [PAGE % "Pr\u00e9paration de la vue BHS/LXX..."])
    write("modules/TC/inte.htm", [PAGE % "Pr\u00e9paration du Verse Glossor..."])


def _write_cp1252(root):
    def write(rel, lines):
        path = os.path.join(root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            for line in lines:
                f.write(line.encode("cp1252") + b"\r\n")
    return write


if __name__ == "__main__":
    target = sys.argv[1] if len(sys.argv) > 1 else "data"
    write_all(target, _write_cp1252(target))
