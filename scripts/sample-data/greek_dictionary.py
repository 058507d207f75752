#!/usr/bin/python3
"""Makes the Greek-French dictionary files from Strong's Greek dictionary (SWORD module of the
Debian package sword-dict-strongs-greek, through mod2imp): the lexicon lex/DicogrNT2.csv and its
word list lex/dicogrnt.csv (SPIonic head word, lower case, final "j"; the KJV renderings one per
";" field, standing in for the French senses; "of Hebrew origin (H...)" adds "hébr. " and the
Hebrew head word), the short LSJ lexicon lex/lsjs.csv (head word; first phrase of the
definition) and the Greek-Hebrew equivalents lex/greekhebrew.dat (from the same derivations).
The words of Jean 1:1-5 get hand-made French lines, and a few hand-made equivalence records are
appended.

Usage: greek_dictionary.py DATA_FOLDER
"""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import strong_export  # noqa: E402
import sword_export  # noqa: E402

HEBREW_ORIGIN_RE = re.compile(r"of Hebrew origin \(<ref[^>]*>H0*(\d+)</ref>\)")

# The words of Jean 1:1-5, in French (head word as the lexicon writes it; senses by ";").
FRENCH = {
    "e)n": "dans;en;parmi;pendant;par",
    "a)rxh/": "commencement;origine;principe;pouvoir;magistrature",
    "ei)mi/": "\u00eatre;exister;se trouver;avoir lieu",
    "o(": "le;la;les (article)",
    "lo/goj": "parole;discours;r\u00e9cit;raison;compte;h\u00e9br. rbd.;Verbe (Jean 1)",
    "kai/": "et;aussi;m\u00eame;c'est-\u00e0-dire",
    "pro/j": "vers;aupr\u00e8s de;avec;en vue de",
    "qeo/j": "Dieu;dieu;divinit\u00e9;h\u00e9br. Myhla.",
    "ou(=toj": "celui-ci;ceci;ce",
    "pa=j": "tout;chaque;tous",
    "dia/": "par;\u00e0 travers;\u00e0 cause de",
    "au)to/j": "lui-m\u00eame;il;le m\u00eame",
    "gi/nomai": "devenir;na\u00eetre;arriver;\u00eatre fait",
    "xwri/j": "sans;en dehors de;s\u00e9par\u00e9ment",
    "ou)de/": "et ne pas;pas m\u00eame;ni",
    "ei(=j": "un;un seul;quelqu'un",
    "o(/j": "qui;lequel;ce que",
    "zwh/": "vie;existence",
    "fw=j": "lumi\u00e8re;clart\u00e9",
    "a)/nqrwpoj": "homme;\u00eatre humain;les hommes",
    "skoti/a": "t\u00e9n\u00e8bres;obscurit\u00e9",
    "fai/nw": "briller;para\u00eetre;luire",
    "ou)": "ne pas;non",
    "katalamba/nw": "saisir;comprendre;atteindre;arr\u00eater",
}

# Hand-made equivalence records: Greek number -> Hebrew numbers (as the Septuagint pairs them).
EQUIVALENTS = {
    3056: [1697, 561, 565],
    2316: [430, 410, 433],
    5457: [216],
    2222: [2416],
}


def head_word(writing):
    word = writing.replace("*", "").lower()
    return word[:-1] + "j" if word.endswith("s") else word


def first_phrase(definition):
    text = definition.split(":--")[0]
    text = re.sub(r"^.*?;\s*", "", text, count=1) if text.count(";") else text
    return re.split(r"[;:]", text)[0].strip(" .,") or "?"


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "data"
    module = sword_export.find_module("StrongsGreek")
    if module is None:
        sys.stderr.write("make-sample-data: the SWORD module StrongsGreek is not installed "
                         "(Debian package sword-dict-strongs-greek)\n")
        return 1
    hebrew_words = {}
    with open(os.path.join(root, "lex/nstrongot.txt"), "rb") as f:
        for line in f.read().decode("cp1252").splitlines():
            m = re.match(r"\{(\d+)\}(.*)", line)
            if m:
                hebrew_words[int(m.group(1))] = m.group(2).strip()

    lexicon, lsjs, equivalents = [], [], []
    for n, body in strong_export.records(sword_export.export_raw(module)):
        if not 1 <= n <= strong_export.GREEK_COUNT:
            continue
        writing = strong_export.WRITING_RE.search(body)
        if not writing:
            continue
        head = head_word(writing.group(1))
        definition = strong_export.plain(" ".join(strong_export.DEF_RE.findall(body))) or strong_export.plain(body)
        origin = HEBREW_ORIGIN_RE.search(body)
        if head in FRENCH:
            senses = FRENCH.pop(head)
        else:
            words = strong_export.renderings(re.sub(r":\s*--", ":--", definition), ":--")
            senses = ";".join(w.strip() for w in words.split(",") if w.strip()) or "?"
            if origin and int(origin.group(1)) in hebrew_words:
                senses += ";h\u00e9br. %s." % hebrew_words[int(origin.group(1))]
        lexicon.append("%s;%s" % (head, senses))
        lsjs.append("%s;%s" % (head, first_phrase(definition)))
        if origin:
            equivalents += ["%05d" % n, "*%05d" % int(origin.group(1)), ""]
    for greek, hebrews in EQUIVALENTS.items():
        equivalents += ["%05d" % greek] + ["*%05d" % h for h in hebrews] + [""]
    path = lambda rel: os.path.join(root, rel)  # noqa: E731
    sword_export.write_lines(path("lex/DicogrNT2.csv"), lexicon)
    sword_export.write_lines(path("lex/dicogrnt.csv"), lexicon)
    sword_export.write_lines(path("lex/lsjs.csv"), lsjs)
    sword_export.write_lines(path("lex/greekhebrew.dat"), equivalents)
    print("make-sample-data: Greek-French dictionary: %d entries" % len(lexicon))
    return 0


if __name__ == "__main__":
    sys.exit(main())
