#!/usr/bin/python3
"""Writes the hand-made sample texts of data/ (kept in git) in the layout of each version.

Run by hand after changing the wording in texts_fr.py / texts_old.py:
    /usr/bin/python3 scripts/sample-data/handmade.py data
The English placeholder wording is taken from the SWORD KJV and WEB modules (public
domain), so the SWORD packages must be installed. Output: Windows-1252, CR LF.
"""
import os
import sys
import unicodedata

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import aligned_text  # noqa: E402
import encyclopedias_fr  # noqa: E402
import english_dicts  # noqa: E402
import sword_export  # noqa: E402
import hebrew_morph  # noqa: E402
import texts_fr as fr  # noqa: E402
import texts_old as old  # noqa: E402
import lxx_analytic  # noqa: E402
import verse_french  # noqa: E402

ROOT = "data"


def verses(block):
    return block.split("\n")


# --- writing ------------------------------------------------------------------------------

def write(rel, lines):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        for line in lines:
            f.write(line.encode("cp1252") + b"\r\n")


def write_utf8(rel, lines):
    """The UTF-8 Hebrew texts: the lines as UTF-8 bytes, CR LF."""
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        for line in lines:
            f.write(line.encode("utf-8") + b"\r\n")


def tilde(text):
    return text.replace(",", "~")


# Lines of the French text for its searches, put before the first line of Jean: "l'Éternel",
# a word standing more than once, a three-digit verse, and the first lines of Matthieu, where
# the New Testament starts.
LSG_SEARCH_SAMPLES = [
    "Exo 3:2 L'ange de l'Éternel lui apparut dans une flamme de feu, au milieu d'un buisson.",
    "Psa 119:105 Ta parole est une lampe à mes pieds, Et une lumière sur mon sentier.",
    "Isa 6:3 Ils criaient l'un à l'autre, et disaient: Saint, saint, saint est l'Éternel des armées! "
    "toute la terre est pleine de sa gloire!",
    "Mat 1:1 Généalogie de Jésus-Christ, fils de David, fils d'Abraham.",
    "Mat 1:2 Abraham engendra Isaac; Isaac engendra Jacob; Jacob engendra Juda et ses frères;",
]


def with_search_samples(lines):
    first_nt = next(i for i, line in enumerate(lines) if line.startswith("Joh "))
    return lines[:first_nt] + LSG_SEARCH_SAMPLES + lines[first_nt:]


# --- base texts ---------------------------------------------------------------------------

FR = {("Genèse", 1): verses(fr.GENESE_1), ("Genèse", 2): verses(fr.GENESE_2),
      ("Jean", 1): verses(fr.JEAN_1)}
LATIN = {("Genèse", 1): verses(old.VULGATE_GEN_1), ("Genèse", 2): verses(old.VULGATE_GEN_2),
         ("Jean", 1): verses(old.VULGATE_JEAN_1)}
EXTRA_FR = {("Jean", 3, 16): fr.JEAN_3_16}
EXTRA_LATIN = {("Jean", 3, 16): old.VULGATE_JEAN_3_16}

BOOK_KEY = {"Genèse": "Gen", "Jean": "Joh"}
FRENCH_CODE = {"Genèse": "Gen", "Jean": "Jea"}
NUMBERED_CODE = {"Genèse": "01O", "Jean": "43N"}
ENGLISH = {"Genèse": "Genesis", "Jean": "John"}
SWORD_BOOK = {"Genèse": 0, "Jean": 42}


def english(abbreviation):
    """{(book, chapter): [verse texts]} for Genèse 1-2 and Jean 1, plus Jean 3:16."""
    raw = sword_export.export_raw(sword_export.find_module(abbreviation))
    wanted = {(SWORD_BOOK[b], c): (b, c) for (b, c) in FR}
    out, extra = {}, {}
    for book, chapter, verse, markup in sword_export.entries(raw):
        text, _removed = sword_export.clean(markup, False)
        if (book, chapter) in wanted:
            out.setdefault(wanted[(book, chapter)], []).append(text)
        elif (book, chapter, verse) == (42, 3, 16):
            extra[("Jean", 3, 16)] = text
    return out, extra


def each(text, extra=None, books=("Genèse", "Jean")):
    """(book, chapter, verse, text) in canonical order."""
    for (book, chapter), vs in text.items():
        if book in books:
            for i, t in enumerate(vs, 1):
                yield book, chapter, i, t
    for (book, chapter, verse), t in (extra or {}).items():
        if book in books:
            yield book, chapter, verse, t


# --- Greek in the legacy codes ------------------------------------------------------------

GREEK_LETTERS = dict(zip("αβγδεζηθικλμνξοπρστυφχψως", "abgdezhqiklmnxoprstufcywj"))
SMOOTH, ROUGH, ACUTE, GRAVE, CIRC, IOTA, DIAER = "\u0313", "\u0314", "\u0301", "\u0300", "\u0342", "\u0345", "\u0308"
# One sign for a breathing and an accent together, as the Bwgrkn code writes them.
BW_SIGN = {(SMOOTH, None): "v", (ROUGH, None): "`", (None, ACUTE): ",", (None, GRAVE): ".",
           (None, CIRC): "=", (SMOOTH, ACUTE): ";", (SMOOTH, GRAVE): "'", (SMOOTH, CIRC): "+",
           (ROUGH, ACUTE): "[", (ROUGH, GRAVE): "]", (ROUGH, CIRC): "_"}
BW_PUNCT = {",": "(", ".": "Å", "·": "\\", "\u0387": "\\", ";": ";", "\u037e": ";", "'": "v", "’": "v"}


def graphemes(text):
    """(base character, set of combining marks) of an NFD text."""
    out = []
    for ch in unicodedata.normalize("NFD", text):
        if unicodedata.combining(ch) and out:
            out[-1][1].add(ch)
        else:
            out.append([ch, set()])
    return out


def to_bwgrkn(text):
    out = []
    for base, marks in graphemes(text):
        lower = base.lower()
        if lower not in GREEK_LETTERS:
            out.append(BW_PUNCT.get(base, base))
            continue
        breathing = SMOOTH if SMOOTH in marks else ROUGH if ROUGH in marks else None
        accent = ACUTE if ACUTE in marks else GRAVE if GRAVE in marks else CIRC if CIRC in marks else None
        sign = BW_SIGN.get((breathing, accent), "")
        if sign == "=" and IOTA in marks:
            sign = "/"
        letter = GREEK_LETTERS[lower]
        if base != lower:
            out.append(("V" if sign == "v" else sign) + letter.upper())
        else:
            out.append(letter + sign + ("|" if IOTA in marks else ""))
    return "".join(out)


def greek_bare(text, table, final_sigma, upper=False):
    """Unaccented Greek in Latin letters (the older texts); punctuation kept, "," as "~"."""
    out = []
    words = text.replace("'", "").replace("’", "").replace("·", ":")
    for base, _ in graphemes(words):
        lower = base.lower()
        if lower == "ς":
            out.append(final_sigma)
        elif lower in table:
            out.append(table[lower])
        else:
            out.append("~" if base == "," else base)
    s = "".join(out)
    return s.upper() if upper else s


STEPHANUS = dict(GREEK_LETTERS, **{"ς": "V"})          # shown after "c"->"x", "V"->"j"
NA26 = dict(GREEK_LETTERS, **{"σ": "s", "χ": "x", "ξ": "c"})  # stored in capitals
SYMBOL = dict(GREEK_LETTERS, **{"θ": "y", "ψ": "q", "σ": "s"})  # letters exchanged on display


# --- Hebrew in the legacy codes -----------------------------------------------------------

# One table for the Bwhebb Hebrew code, the layout of the Bwhebb font (fonts/README.md):
# a letter with dagesh is the capital letter (lower-casing removes the dagesh), the final
# kaf carries its point in one sign, the points follow their letter, "`" is sof pasuq and
# "\u0192" (byte 0x83) the maqaf of the text files.
HEB_LETTERS = {"א": "a", "ב": "b", "ג": "g", "ד": "d", "ה": "h", "ו": "w", "ז": "z", "ח": "x",
               "ט": "j", "י": "y", "כ": "k", "ך": "$", "ל": "l", "מ": "m", "ם": "~", "נ": "n",
               "ן": "!", "ס": "s", "ע": "[", "פ": "p", "ף": "@", "צ": "c", "ץ": "#", "ק": "q",
               "ר": "r", "ש": "v", "ת": "t"}
HEB_DAGESH_LETTERS = {"b": "B", "g": "G", "d": "D", "h": "H", "w": "W", "z": "Z", "j": "J", "y": "Y",
                      "k": "K", "l": "L", "m": "M", "n": "N", "s": "S", "p": "P", "c": "C", "q": "Q",
                      "r": "R", "v": "V", "f": "F", "t": "T", "$": "&"}
HEB_VOWELS = {"\u05b0": ">", "\u05b1": "/", "\u05b2": "]", "\u05b3": "\\", "\u05b4": "i",
              "\u05b5": "e", "\u05b6": ",", "\u05b7": ";", "\u05b8": "'", "\u05b9": "{",
              "\u05bb": "u", "\u05bd": "("}
FINAL_KAF_WITH = {"\u05b0": "%", "\u05b8": "^"}  # final kaf and its shewa or qamets in one sign
DAGESH, SHIN_DOT, SIN_DOT = "\u05bc", "\u05c1", "\u05c2"
MAQAF, SOF_PASUQ = "\u05be", "\u05c3"


def heb_clusters(word):
    """A Hebrew word as Bwhebb clusters (letter then its marks), in logical order."""
    out = []
    for ch in word:
        if ch in HEB_LETTERS:
            out.append([ch, []])
        elif ch == MAQAF:
            out.append(["\u0192", None])
        elif ch == SOF_PASUQ:
            out.append(["`", None])
        elif out and out[-1][1] is not None:
            out[-1][1].append(ch)
    result = []
    for base, marks in out:
        if marks is None:
            result.append(base)
            continue
        points = [m for m in marks if m in HEB_VOWELS]
        if base == "ו" and points == ["\u05b9"] and DAGESH not in marks:
            result.append("A")  # holem waw
            continue
        letter = "f" if (base == "ש" and SIN_DOT in marks) else HEB_LETTERS[base]
        if DAGESH in marks:
            letter = HEB_DAGESH_LETTERS.get(letter, letter)
        if letter == "$" and len(points) == 1 and points[0] in FINAL_KAF_WITH:
            result.append(FINAL_KAF_WITH[points[0]])
            continue
        result.append(letter + "".join(HEB_VOWELS[m] for m in points))
    return result


def to_bwhebb(verse):
    """Bwhebb code in display order: the verse's words from the last to the first, each
    word's letters from its last to its first."""
    return " ".join("".join(reversed(heb_clusters(w))) for w in reversed(verse.split()))


def heb_consonants(word):
    return [c for c in word if c in HEB_LETTERS]


OLB_SOURCE = {"א": "`", "ב": "b", "ג": "g", "ד": "d", "ה": "h", "ו": "v", "ז": "z", "ח": "x",
              "ט": "+", "י": "y", "כ": "k", "ך": "k", "ל": "l", "מ": "m", "ם": "m", "נ": "n",
              "ן": "n", "ס": "$", "ע": "j", "פ": "p", "ף": "p", "צ": "&", "ץ": "&", "ק": "q",
              "ר": "r", "ש": "s", "ת": "t"}
OLB_WORD = {"א": "a", "ב": "b", "ג": "g", "ד": "d", "ה": "h", "ו": "w", "ז": "z", "ח": "x",
            "ט": "j", "י": "y", "כ": "k", "ך": "K", "ל": "l", "מ": "m", "ם": "M", "נ": "n",
            "ן": "N", "ס": "o", "ע": "e", "פ": "p", "ף": "P", "צ": "u", "ץ": "U", "ק": "q",
            "ר": "r", "ש": "s", "ת": "t"}


def to_olb_source(verse):
    """Consonants in logical order, in the letters of the Masoretic text file (the reader
    reverses the verse and writes the final forms itself)."""
    words = verse.replace(MAQAF, " ").replace(SOF_PASUQ, "").split()
    return " ".join("".join(OLB_SOURCE[c] for c in heb_consonants(w)) for w in words) + "."


def olb_words(verse):
    """Words in the OLB Hebrew code, consonants only, letters in display order."""
    words = verse.replace(MAQAF, " ").replace(SOF_PASUQ, "").split()
    return ["".join(OLB_WORD[c] for c in reversed(heb_consonants(w))) for w in words]


def hebrew_letters(verse):
    """The verse in Hebrew letters (logical order), keeping the letters, points and signs that
    the one Bwhebb table above knows."""
    known = set(HEB_LETTERS) | set(HEB_VOWELS) | {DAGESH, SHIN_DOT, SIN_DOT, MAQAF, SOF_PASUQ, " "}
    return "".join(c for c in verse if c in known)


UTF8_PAGE_HEAD = '<html><head><meta charset="utf-8"></head><body>'


def write_utf8_hebrew_texts():
    """The Hebrew texts in UTF-8 of the Hebrew verse window and the WTT verse lines."""
    gen = [hebrew_letters(t) for t in verses(old.HEBREW_GEN_1)]
    jean = [hebrew_letters(t) for t in verses(old.HEBREW_JEAN_1)]
    # Leningrad Codex: one block a verse, blocks apart by an empty line; verse 1 on two lines,
    # verse 4 without a span, the last block at the very end of the file.
    wlc = [UTF8_PAGE_HEAD, ""]
    for i, t in enumerate(gen, 1):
        if i == 1:
            words = t.split(" ")
            wlc += ['<p><span class="ref">01O-1-1-</span> <span class="heb">%s</span>' % " ".join(words[:3]),
                    '<span class="heb">%s</span></p>' % " ".join(words[3:])]
        elif i == 4:
            wlc.append('<p><b>01O-1-4-</b> <b class="heb">%s</b></p>' % t)
        else:
            wlc.append('<p><span class="ref">01O-1-%d-</span> <span class="heb">%s</span></p>' % (i, t))
        if i < len(gen):
            wlc.append("")
    write_utf8("modules/WLC/WLC.htm", wlc)
    write_utf8("modules/MT/Genesis.html",
               [UTF8_PAGE_HEAD] + ['<p dir="rtl">1:%d %s</p>' % (i, t) for i, t in enumerate(gen, 1)]
               + ["</body></html>"])
    write_utf8("modules/HM/hm.txt", ["43N-1-%d-%s" % (i, t) for i, t in enumerate(jean, 1)])
    write_utf8("modules/Aleppo/aleppo_utf8.txt", ["01O-1-%d-%s" % (i, t) for i, t in enumerate(gen, 1)])
    # WTT: each verse's five lines end with its label line.
    wtt = [UTF8_PAGE_HEAD]
    for i, t in enumerate(gen, 1):
        wtt += ['<p dir="rtl">', '<span class="heb">%s</span>' % t, "<br>", "</p>",
                '<p class="ref">Gen 1:%d</p>' % i]
    write_utf8("modules/BHSv/wtt.htm", wtt + ["</body></html>"])


# --- French Strong-tagged verses ----------------------------------------------------------

STRONG_FR = {
    ("Genèse", 1, 1): "Au commencement <07225>, Dieu <0430> créa <01254> (8804) les cieux <08064> et <0853> la terre <0776>.",
    ("Genèse", 1, 2): "La terre <0776> était <01961> (8804) informe <08414> et vide <0922>: il y avait des ténèbres <02822> à la surface <06440> de l'abîme <08415>, et l'esprit <07307> de Dieu <0430> se mouvait <07363> (8764) au-dessus <05921> des eaux <04325>.",
    ("Genèse", 1, 3): "Dieu <0430> dit <0559> (8799): Que la lumière <0216> soit <01961> (8799)! Et la lumière <0216> fut <01961> (8799).",
    ("Jean", 1, 1): "Au commencement <746> était <2258> (5713) la Parole <3056>, et la Parole <3056> était <2258> (5713) avec <4314> Dieu <2316>, et la Parole <3056> était <2258> (5713) Dieu <2316>.",
    ("Jean", 1, 2): "Elle <3778> était <2258> (5713) au commencement <746> avec <4314> Dieu <2316>.",
    ("Jean", 1, 3): "Toutes choses <3956> ont été faites <1096> (5633) par <1223> elle <846>, et rien <3761> <1520> de ce qui a été fait <1096> (5754) n'a été fait <1096> (5633) sans <5565> elle <846>.",
}


# --- the files ----------------------------------------------------------------------------

def corpus_samples():
    """The corpus texts of the concordance: records keyed by work code, some running on."""
    write("modules/APF/apfg.txt", [
        "1Cl 1:1 Dia. ta.j aivfnidi,ouj kai. evpallh,louj genome,naj h`mi/n sumfora.j kai. periptw,seij( avdelfoi,(",
        "bra,dion nomi,zomen evpistrofh.n pepoih/sqai peri. tw/n evpizhtoume,nwn para. u`mi/n pragma,twn\\",
        "IEp 1:1 VApodexa,menoj evn qew/| to. polua,gaphto,n sou o;noma\\",
        "HV1 1:1 ~O qre,yaj me pe,praken, me ~Rw,dh| tini. eivj ~Rw,mhn\\",
        "HV1 1:2 meta. de. ou=n e;th polla. tau,thn avnegnwrisa,mhn kai. h;rxamhn auvth.n avgapa/n w`j avdelfh,n\\",
    ])
    write("modules/APF/ape.txt", [
        "1Cl 1:1 Owing, dear brethren, to the sudden and successive calamitous events which have happened to ourselves,",
        "we feel that we have been somewhat tardy in turning our attention to the points respecting which you consulted us.",
        "IEp 1:1 I have become acquainted with your greatly-beloved name in God.",
        "HV1 1:1 He who had brought me up, sold me to one Rhoda in Rome.",
    ])
    write("modules/APF/Lightfoot.txt", [
        "1Cl 1:1 By reason of the sudden and repeated calamities and reverses which are befalling us, brethren,",
        "we consider that we have been somewhat tardy in giving heed to the matters of dispute that have arisen among you.",
        "IEp 1:1 While I welcomed in God your well-beloved name.",
        "HV1 1:1 The master, who reared me, had sold me to one Rhoda in Rome.",
        # placeholder wording: a four-letter code and a record over two continuation lines
        "IIEp 1:1 Placeholder first section of the second letter to the Ephesians,",
        "running on over a continuation line",
        "and over a second one.",
        "IIEp 1:2 Placeholder second section.",
    ])
    # placeholder wording in French
    write("modules/APF/apff.txt", [
        "1Cl 1:1 L'\xc9glise de Dieu qui s\xe9journe \xe0 Rome, \xe0 l'\xc9glise de Dieu qui s\xe9journe \xe0 Corinthe.",
        "IEp 1:1 Texte provisoire de la premi\xe8re section,",
        "suivi d'une ligne de continuation.",
        "Dio 1:1 Texte provisoire de la Lettre \xe0 Diogn\xe8te.",
    ])
    write("modules/ANF/ANF.txt", [
        "JAP 1:1 To the Emperor Titus AElius Adrianus Antoninus Pius Augustus Caesar, and to his son Verissimus the Philosopher.",
        "DJT 1:1 While I was going about one morning in the walks of the Xystus, a certain man met me.",
        "IH1 1:1 Inasmuch as certain men have set the truth aside, and bring in lying words and vain genealogies.",
        "TAP 1:1 Rulers of the Roman Empire, if, seated for the administration of justice, you may not openly inquire.",
        # placeholder wording: "HRH" (two titles), two books of the Stromata and of Against Marcion
        "CS7 1:1 Placeholder: the seventh book of the Stromata.",
        "CS8 1:1 Placeholder: the eighth book of the Stromata.",
        "TM2 1:1 Placeholder: the second book against Marcion.",
        "HRH 1:1 Placeholder: the Refutation of all heresies.",
    ])
    write("modules/JOS/joe.txt", [
        "Ant 1:1 Those who undertake to write histories, do not, I perceive, take that trouble on one and the same account,",
        "but for many reasons, and those such as are very different one from another.",
        "Ant 1:27 In the beginning God created the heaven and the earth.",
        "Jwr 1:1 Whereas the war which the Jews made with the Romans hath been the greatest of all those.",
        "Lif 1:1 The family from which I am derived is not an ignoble one, but hath descended all along from the priests.",
        "Apn 1:1 I suppose that by my books of the Antiquity of the Jews, most excellent Epaphroditus, I have made it evident.",
        # placeholder wording: "~" stored for ",", a continuation line that begins like "Ant"
        "Ant 12:1 Now when Alexander~ king of Macedonia~ had put an end to the dominion of the Persians~",
        "Antiochus and Ptolemy are named on this continuation line.",
        "Ant 12:2 Placeholder section two of the twelfth book.",
        "Ant 12:10 Placeholder section ten of the twelfth book.",
    ])
    # The Talmud in English, one verse a line, "~" stored for ",". Placeholder wording
    # throughout (the 1878 translation was not at hand), laid out for the reader's cases:
    # chapter 1 beside chapters 10 and 11, a chapter's last verse before the next chapter,
    # a tractate coded "RED" beside the word "red", and the file's last verse.
    write("modules/BVT/bvt.txt", [
        "BLE 1:1 Placeholder: from what time in the evening is the Shema read~ and until when?",
        "BLE 1:2 Placeholder: from what time in the morning is the Shema read? When blue and white are told apart.",
        "BLE 1:3 Placeholder: the last verse of the first chapter of the Blessings.",
        "BLE 2:1 Placeholder: the first verse of the second chapter.",
        "BLE 10:1 Placeholder: the tenth chapter~ kept apart from the first.",
        "BLE 11:1 Placeholder: the eleventh chapter.",
        "SAB 1:1 Placeholder: the going out on the Sabbath.",
        "RED 1:1 Placeholder: the heifer is red~ all red~ without two black hairs.",
        "RED 1:2 Placeholder: the ashes of the heifer.",
        "FAT 1:1 Placeholder: Moses received the Law from Sinai.",
        "FAT 1:2 Placeholder: the world stands on three things: on the Law~ on the service~ on good deeds.",
    ])
    write("modules/BVT/Copyright.txt", [
        "The Talmud, by Joseph Barclay, 1878 (public domain).",
        "",
        "Table des mati\xe8res : B\xe9n\xe9dictions (BLE), De l'ann\xe9e sabbatique (SYE), Du sabbath (SAB),",
        "De la P\xe2ques (PAS), Du jour de l'Expiation (DOA), Des tabernacles (TAB), De la nouvelle ann\xe9e (NYR),",
        "Du je\xfbne (FST), De l'offrande (FEA), Du Sanh\xe9drin (SAN), De l'idol\xe2trie (IDO), Des p\xe8res (FAT),",
        "Du sacrifice journalier (DSA), Des mesures du Temple (TEM), De la l\xe8pre (LEP),",
        "De la vache rousse (RED), Des mains (HAN), Du tabernacle / Bereitha (BTA).",
        "",
        "Note : le texte de cet \xe9chantillon est provisoire ; il ne reprend pas la traduction.",
    ])
    write("modules/HHG/hhg.txt", [
        "ILI 1:1 mh=nin a)/eide qea\\ *phlhi+a/dew *)axilh=os",
        "ILI 1:2 ou)lome/nhn, h(\\ muri/' *)axaioi=s a)/lge' e)/qhke,",
        "ODY 1:1 a)/ndra moi e)/nnepe, mou=sa, polu/tropon, o(\\s ma/la polla\\",
    ])
    # Homer and Hesiod in SPIonic, final sigma stored "s": before a blank, a comma, a full stop
    # and at a line's end. The Theogony's first lines, then another work ends its book. With
    # their morphology lines, one token "lemma@code" a word: ODY 1:21 holds a)nti/qeos, a longer
    # lemma ending in the qeo/s of ILI 1:28.
    write("modules/HH/hhj.txt", [
        "ILI 1:1 mh=nin a)/eide qea\\ *phlhi+a/dew *)axilh=os",
        "ILI 1:2 ou)lome/nhn, h(\\ muri/' *)axaioi=s a)/lge' e)/qhke,",
        "ILI 1:3 polla\\s d' i)fqi/mous yuxa\\s *)/ai+di proi/+ayen",
        "ILI 1:28 mh/ nu/ toi ou) xrai/smh| skh=ptron kai\\ ste/mma qeoi=o",
        "ODY 1:1 a)/ndra moi e)/nnepe, mou=sa, polu/tropon, o(\\s ma/la polla\\",
        "ODY 1:21 a)nti/qew| *)odush=i+ pa/ros h(\\n gai=an i(ke/sqai",
        "HHY 1:1 *mnh/somai ou)de\\ la/qwmai *)apo/llwnos e(ka/toio,",
        "Tgn 1:1 *mousa/wn *(elikwnia/dwn a)rxw/meq' a)ei/dein,",
        "Tgn 1:2 ai(/ q' *(elikw=nos e)/xousin o)/ros me/ga te za/qeo/n te",
        "Tgn 1:3 kai/ te peri\\ krh/nhn i)oeide/a po/ss' a(paloi=sin",
        "Tgn 1:4 o)rxeu=ntai kai\\ bwmo\\n e)risqene/os *kroni/wnos.",
        "Tgn 1:5 kai/ te loessa/menai te/rena xro/a *permhssoi=o",
        "Tgn 1:6 h)\\ *(/ippou krh/nhs h)\\ *)olmeiou= zaqe/oio",
        "Tgn 1:7 a)krota/tw| *(elikw=ni xorou\\s e)nepoih/santo,",
        "Tgn 1:8 kalou/s, i(mero/entas: e)perrw/santo de\\ possi/n.",
        "WAD 1:1 *mou=sai *pieri/hqen a)oidh=|si kleiou/sai,",
        "Shi 1:1 *)/h oi(/h profipou=sa do/mous kai\\ patri/da gai=an",
    ])
    write("modules/HH/hjm.txt", [
        "ILI 1:1 mh=nis@nafsc a)ei/dw@vdpa2s qea/@nvfsc *phlhi+a/dhs@ngmsp *)axileu/s@ngmsp",
        "ILI 1:2 ou)lo/menos@anafsn o(/s@rrnfs muri/os@ananpn *)axaio/s@ndmpp a)/lgos@nanpc ti/qhmi@viaa3s",
        "ILI 1:3 polu/s@anafpn de/@cc i)/fqimos@anafpn yuxh/@nafpc *)/ai+s@ndmsp proi+a/ptw@viaa3s",
        "ILI 1:28 mh/@x nu/@x toi/@x ou)@x xrai/smw@vsaa3s skh=ptron@nnnsc kai/@cc ste/mma@nnnsc qeo/s@ngmsc",
        "ODY 1:1 a)nh/r@namsc e)gw/@rpd-s e)nne/pw@vdpa2s mou=sa@nvfsc polu/tropos@anamsn o(/s@rrnms ma/la@b "
        "polu/s@ananpn",
        "ODY 1:21 a)nti/qeos@andmsn *)odusseu/s@ndmsp pa/ros@b o(/s@rrafs gai=a@nafsc i(kne/omai@vnam",
        "Tgn 1:1 mou=sa@ngfpc *(elikwnia/s@ngfpp a)/rxw@vspm1p a)ei/dw@vnpa",
        # a token short: the line's last word has none
        "Tgn 1:2 o(/s@rrnfp te/@cc *(elikw/n@ngmsp e)/xw@vipa3p o)/ros@nansc me/gas@aansn te/@cc za/qeos@aansn",
    ])
    # Plato: the Greek in Bwgrkn, the English after Jowett's translation; other lines are
    # placeholders for the cases of the reader (verse 1 beside 10, "Le Banquet" and
    # "Symposium" as two works, a duplicate key whose first line is shown).
    write("modules/Platon/pto.txt", [
        "Apy 1:1 {Oti me.n u`mei/j( w= a;ndrej VAqhnai/oi( pepo,nqate u`po. tw/n evmw/n kathgo,rwn( ouvk oi=da\\",
        "Apy 1:2 evgw. d' ou=n kai. auvto.j u`pV auvtw/n ovli,gou evmautou/ evpelaqo,mhn\\",
        "R01 1:1 Kate,bhn cqe.j eivj Peiraia/ meta. Glau,kwnoj tou/ VAri,stwnoj\\",
        "R01 1:10 R01 10 (texte provisoire)\\",
        "Smp 1:1 Dokw/ moi peri. w-n punqa,nesqe ouvk avmele,thtoj ei=nai\\",
        "Lvr 1:1 Lvr 1 (texte provisoire)\\",
        "Hmn 1:1 Su. de. dh. ti, siga/|j( w= Sw,kratej\\",
        "Apy 1:1 Apy 1:1 en double (texte provisoire)\\",
    ])
    write("modules/Platon/pte.txt", [
        "Apy 1:1 How you, O Athenians, have been affected by my accusers, I cannot tell;",
        "Apy 1:2 but I know that they almost made me forget who I was, so persuasively did they speak.",
        "R01 1:1 I went down yesterday to the Piraeus with Glaucon the son of Ariston.",
        "R01 1:10 Placeholder: verse ten of the first book of the Republic.",
        "Smp 1:1 Concerning the things about which you ask to be informed I believe that I am not ill-prepared with an answer.",
        "Lvr 1:1 Placeholder: the first verse of the work listed as Le Banquet.",
        "Hmn 1:1 Why are you silent, Socrates, after the magnificent display which Hippias has been making?",
        "Apy 1:1 Placeholder: a duplicate of the first verse, never shown.",
    ])
    # Philo in Bwgrkn: a section over two continuation lines, the last section of a treatise
    # before the next treatise, and the file's last section running on to its end.
    write("modules/PHIL/phi.txt", [
        "Opi 1:1 Tw/n a;llwn nomoqetw/n oi` me.n avkallw,pista kai. gumna. ta. nomisqe,nta",
        "par' auvtoi/j di,kaia diata,xantej(",
        "oi` de. pollh.n o;gkon toi/j nohmasi peribalo,ntej\\",
        "Opi 1:2 Opi 1:2 (texte provisoire)\\",
        "Leg 1:1 Kai. sunetele,sqhsan o` ouvrano.j kai. h` gh/ kai. pa/j o` ko,smoj auvtw/n\\",
        "Cut 1:1 VEssai,wn pe,ri dialecqei,j( oi] to.n praktiko.n evzh,lwsan bi,on\\",
        "Qge 1:1 Qge 1:1 (texte provisoire)",
        "suivi d'une ligne de continuation\\",
    ])


def main():
    global ROOT
    ROOT = sys.argv[1] if len(sys.argv) > 1 else "data"
    kjv, kjv_extra = english("KJV")
    web, web_extra = english("WEB")

    def vpl(text, extra=None, comma=False, books=("Genèse", "Jean")):
        return ["%s %d:%d %s" % (BOOK_KEY[b], c, v, tilde(t) if comma else t)
                for b, c, v, t in each(text, extra, books)]

    def french_label(text, extra=None, books=("Genèse", "Jean")):
        return ["%s-%d-%d-%s" % (FRENCH_CODE[b], c, v, tilde(t)) for b, c, v, t in each(text, extra, books)]

    # Verse-per-line texts keyed by the book key.
    write("modules/LSG/lsgfr.txt", with_search_samples(vpl(FR, EXTRA_FR)))
    write("modules/TOB/tob.txt", vpl(FR, EXTRA_FR, comma=True))
    write("modules/NET/net.txt", vpl(web, web_extra, comma=True))
    write("modules/JPS/jps.txt", vpl(kjv, books=("Genèse",), comma=True))
    write("modules/ASV/asv.txt", vpl(kjv, kjv_extra))
    for name in ("niv", "nib", "nabsn", "nkj", "nrssn", "njb", "nlt", "tnv", "esvsn", "hol", "nasb"):
        write("modules/NIV/%s.txt" % name, vpl(web, web_extra))
    write("modules/CJB/cjb.txt", vpl(web, web_extra))
    write("modules/LXX/brenton.txt", vpl(kjv, books=("Genèse",)))
    write("modules/PES/pes.txt", vpl(kjv, kjv_extra, comma=True))
    write("modules/SEM/sem.txt", vpl(FR, EXTRA_FR, comma=True))

    # French verse label (comma fields) and the dashed label of JER and BFC.
    write("modules/Darby/darby.txt", french_label(FR, EXTRA_FR))
    write("modules/Vg/vulgate.txt", french_label(LATIN, EXTRA_LATIN))
    write("modules/YLT/ylt.txt", french_label(kjv, kjv_extra))
    write("modules/BBE/bbe.txt", french_label(web, web_extra))
    write("modules/DR/dr.txt", french_label(kjv, kjv_extra))
    write("modules/Webster/webster.txt", french_label(kjv, kjv_extra))
    dashed = ["%s %d-%d %s" % (BOOK_KEY[b], c, v, tilde(t)) for b, c, v, t in each(FR, EXTRA_FR)]
    write("modules/JER/jer.txt", dashed)
    write("modules/BFC/bfc.txt", dashed)

    # Numbered dashed lines (Nova Vulgata, Clementine).
    numbered = ["%s-%d-%d-%s" % (NUMBERED_CODE[b], c, v, t) for b, c, v, t in each(LATIN, EXTRA_LATIN)]
    write("modules/Vg/nova.txt", numbered)
    write("modules/Vg/clem.txt", numbered)

    # Headed verse text (Crampon, Martin, Ostervald); verse 26 of Genèse 1 runs over two lines.
    headed = []
    for book in ("Genèse", "Jean"):
        headed.append(book)
        for (b, c), vs in FR.items():
            if b != book:
                continue
            headed.append("Chapitre %d" % c)
            for i, t in enumerate(vs, 1):
                if (b, c, i) == ("Genèse", 1, 26):
                    cut = t.index(" sur les oiseaux")
                    headed += ["%d %s" % (i, t[:cut]), t[cut:]]
                else:
                    headed.append("%d %s" % (i, t))
    for path in ("modules/CRP/Crp.txt", "modules/MRT/mrt.txt", "modules/OST/ost.txt"):
        write(path, headed)

    # Fillion, Tresmontant, Chouraqui, NS21, BDL, BA, Saci.
    fillion_abbr = {"Genèse": "Gn", "Jean": "Jn"}
    write("modules/Fillion/Fillion.txt",
          ["%s %d,%d. %s" % (fillion_abbr[b], c, v, t) for b, c, v, t in each(FR, EXTRA_FR)])
    write("modules/TRES/Tresmontant.txt",
          ["Jn %d-%d- %s" % (c, v, tilde(t)) for b, c, v, t in each(FR, EXTRA_FR, ("Jean",))])
    chou = []
    for (b, c), vs in FR.items():
        chou.append("%s %d" % (b, c))
        chou += ["%d %s" % (i, t) for i, t in enumerate(vs, 1)]
        chou.append("")
    write("modules/CHOU/chou.txt", chou)
    write("modules/NS21/NS21.txt",
          ["Jn %d:%d* %s" % (c, v, t) for b, c, v, t in each(FR, EXTRA_FR, ("Jean",))])
    for path, word in (("modules/BDL/bdl.txt", "Liturgie"), ("modules/BA/BA.txt", "FreBBB")):
        lines, chapter = [], None
        for b, c, v, t in each(FR, EXTRA_FR):
            if (b, c) != chapter:
                lines.append("%s Chapter %d" % (b, c))
                chapter = (b, c)
            lines.append("(%s %d:%d %s)  %s" % (b, c, v, word, t))
        write(path, lines)
    at = ["GENESE"]
    for c in (1, 2):
        at.append("CHAPITRE %d" % c)
        at += ["%d. %s" % (i, t) for i, t in enumerate(FR[("Genèse", c)], 1)]
    write("modules/SACI/AT.txt", at)
    write("modules/SACI/Saci.txt", ["Jean 1"] + ["%d %s" % (i, t) for i, t in enumerate(FR[("Jean", 1)], 1)]
          + ["Jean 3", "16 " + fr.JEAN_3_16])

    # One file per book (NBS; "NT Annoté" for the New Testament).
    for book in ("Genèse", "Jean"):
        write("modules/NBS/%s.txt" % book, ["%d-%d %s" % (c, v, tilde(t)) for b, c, v, t in each(FR, EXTRA_FR, (book,))])
    write("modules/DF/Jean.txt", ["%d-%d %s" % (c, v, tilde(t)) for b, c, v, t in each(FR, EXTRA_FR, ("Jean",))])

    # TMN: book headings, chapter lines holding verse 1, verse lines.
    tmn = []
    for book in ("Genèse", "Jean"):
        tmn.append("** %s **" % book)
        for (b, c), vs in FR.items():
            if b == book:
                tmn.append("Chapitre_%d %s" % (c, vs[0]))
                tmn += ["%d %s" % (i, t) for i, t in enumerate(vs[1:], 2)]
    write("modules/TMN/TMN.txt", tmn)

    # Headed blocks keyed by the ZK book code (Zadoc Kahn, Pirot-Clamer).
    zk, pc = [], []
    for (b, c), vs in FR.items():
        code = {"Genèse": "Ge", "Jean": "Jn"}[b]
        for i, t in enumerate(vs, 1):
            zk += ["%s %d:%d" % (code, c, i), "", t]
            pc += ["  %s %d:%d" % (code, c, i), t, ""]
    write("modules/ZK/ZK.txt", zk)
    write("modules/PC/PC.txt", pc)

    # Emphatic Diaglott: records keyed by the English book name, the text wrapped.
    diaglott = []
    for b, c, v, t in each(kjv, kjv_extra, ("Jean",)):
        words, line, first = t.split(), "John %d:%d" % (c, v), True
        for word in words:
            if len(line) + len(word) > 70:
                diaglott.append(line)
                line, first = word, False
            else:
                line += " " + word
        diaglott.append(line)
    write("modules/Diaglott/Diaglott.txt", diaglott)

    # Greek New Testament texts.
    greek = verses(old.GREEK_JEAN_1)
    na27 = ["Joh 1:%d %s" % (i, to_bwgrkn(t)) for i, t in enumerate(greek, 1)]
    na27.append("Joh 3:16 " + to_bwgrkn(old.GREEK_JEAN_3_16))
    # The New Testament searches start at the first line of Matthew.
    write("modules/NA27/na27.txt", ["Mat 1:1 Bi,bloj gene,sewj VIhsou/ Cristou/ ui`ou/ Daui.d ui`ou/ VAbraa,mÅ"] + na27)
    write("modules/WHpars/wh.txt", na27)
    # Works of Josephus in Greek: records keyed by work code, one running on over a second line.
    write("modules/JOS/jos.txt", [
        "Ant 1:1 Toi/j ta.j i`stori,aj suggra,fein boulome,noij ouv mi,an ouvde. th.n auvth.n o`rw/ gi,nesqai pro,fasin(",
        "avlla. pollh.n kai. ta. tou/ qeou/ e;rga diafe,rousan\\",
        "Ant 1:27 VEn avrch/| e;ktisen o` qeo.j to.n ouvrano.n kai. th.n gh/n\\",
        "Jwr 1:1 VEpeidh. to.n VIoudai,wn pro.j ~Rwmai,ouj po,lemon sustta,nta me,giston\\",
        "Lif 1:1 VEmoi. de. ge,noj evsti.n ouvk a;shmon( avllV evx i`ere,wn a;nwqen katabebhko,j\\",
        "Apn 1:1 ~Ikanw/j me.n u`polamba,nw kai. dia. th/j avrcaiologi,aj to.n qeo.n tima/n\\",
        "Ant 18:63 Gi,netai de. kata. tou/ton to.n cro,non VIhsou/j sofo.j avnh,r(",
        "ei; ge a;ndra auvto.n le,gein crh,\\",
    ])
    corpus_samples()
    write("modules/TIS/tis.txt", [line.replace(",", "~") for line in na27])
    parsed = ["Joh 1:%d  %s" % (i, " ".join("%s %s (%s)" % (to_bwgrkn(f), to_bwgrkn(l), code)
                                            for f, l, code, _, _ in items))
              for i, items in enumerate(old.GREEK_JEAN_1_PARSED, 1)]
    rest = [(i, [(to_bwgrkn(f), to_bwgrkn(l), code) for f, l, code in items])
            for i, items in enumerate(old.GREEK_JEAN_1_PARSED_REST, 6)]
    write("modules/NA27/na27p.txt", parsed + ["Joh 1:%d  %s" % (i, " ".join("%s %s (%s)" % item for item in items))
                                              for i, items in rest])
    write("modules/WHpars/whm.txt", parsed)
    # The NT form list: each form of the parsed verses once under its lemma, "form lemma (code)".
    form_list = []
    for items in [[(to_bwgrkn(f), to_bwgrkn(l), code) for f, l, code, _, _ in v] for v in old.GREEK_JEAN_1_PARSED] \
            + [items for _, items in rest]:
        for item in items:
            line = "%s %s (%s)" % item
            if line not in form_list:
                form_list.append(line)
    write("modules/NA27/morph_NT.txt", form_list)
    steph = ["Jea-1-%d-%s" % (i, greek_bare(t, STEPHANUS, "V")) for i, t in enumerate(greek, 1)]
    write("modules/TR1550/stephanos.txt", steph)
    write("modules/Scrivener/scrivener.txt", steph)
    write("modules/NA26/na26.txt",
          ["Jea-01-%02d %s" % (i, greek_bare(t, NA26, "s", upper=True)) for i, t in enumerate(greek, 1)])
    whpar = ["Jean"]
    for i, items in enumerate(old.GREEK_JEAN_1_PARSED, 1):
        pieces = ["%s %s {%s}" % (greek_bare(f, SYMBOL, "v").lower(), strong, rob)
                  for f, _, _, strong, rob in items]
        # A long verse runs on over lines, broken before an item's code, so that a word stays on
        # the line of the "} " before it and of its Strong number.
        line = "1:%d" % i
        for p in pieces:
            if len(line) > 60:
                head, code = p.rsplit(" ", 1)
                whpar.append(line + " " + head)
                line = " " + code
            else:
                line += " " + p
        whpar.append(line)
    write("modules/WHpars/whpar.txt", whpar)

    # Septuagint.
    lxx_text = verses(old.GREEK_LXX_GEN_1)
    write("modules/LXX/lxxt.txt", ["Gen 1:%d %s" % (i, to_bwgrkn(t)) for i, t in enumerate(lxx_text, 1)])
    write("modules/LXX/lxx.txt",
          ["Gen 1:%d  %s" % (i, " ".join("%s %s (%s)" % (to_bwgrkn(f), to_bwgrkn(l), code) for f, l, code in items))
           for i, items in enumerate(old.GREEK_LXX_GEN_1_PARSED, 1)])
    write("modules/LXX/lxxm.dat", lxx_analytic.lines(lambda w: greek_bare(w, SYMBOL, "v")))

    # Hebrew texts.
    hebrew = verses(old.HEBREW_GEN_1)
    wtt = ["Gen 1:%d %s" % (i, to_bwhebb(t)) for i, t in enumerate(hebrew, 1)]
    write("modules/BHSv/wtt.txt", wtt)
    write("modules/bhs/tm.txt", wtt)
    write("modules/bhs/bhs.txt", ["Gen-1-%d-%s" % (i, to_olb_source(t)) for i, t in enumerate(hebrew, 1)])
    olb = ["Genesis 1"]
    for i, (t, numbers) in enumerate(zip(hebrew, old.HEBREW_GEN_1_STRONG), 1):
        words = olb_words(t)
        olb.append("(1:%d)" % i + "".join(" <0%s> %s" % (n, w) for n, w in zip(numbers, words)))
    write("modules/bhs/olb.txt", olb)
    hebrew_morph.write_all(ROOT, write)
    aligned_text.write_all(write)
    nth = ["Joh 1:%d %s" % (i, to_bwhebb(t)) for i, t in enumerate(verses(old.HEBREW_JEAN_1), 1)]
    write("modules/NTH/sg.txt", nth)
    write("modules/NTH/dlz.txt", nth)
    write_utf8_hebrew_texts()

    # Strong-tagged French texts.
    lsgstrongs, chapter = [], None
    for (b, c, v), t in STRONG_FR.items():
        if (b, c) != chapter:
            lsgstrongs.append("%s %d" % (b, c))
            chapter = (b, c)
        lsgstrongs.append("%d %s" % (v, t.replace(",", "~").replace(":", "=").replace("!", "@")))
    write("modules/LSG/lsgstrongs.txt", lsgstrongs)
    write("modules/LSG/lsg.txt", ["%s %d-%d %s" % (BOOK_KEY[b], c, v, tilde(t)) for (b, c, v), t in STRONG_FR.items()])
    write("modules/NEG/neg.txt", ["%s %d-%d %s" % (BOOK_KEY[b], c, v, tilde(t)) for (b, c, v), t in STRONG_FR.items()])

    # Transliterated Old and New Testament.
    write("modules/TRANS/trans.txt",
          ["Gen 1:%d %s" % (i, t) for i, t in enumerate(verses(old.TRANS_GEN_1), 1)] +
          ["Joh 1:%d %s" % (i, t) for i, t in enumerate(verses(old.TRANS_JEAN_1), 1)])
    verse_french.amend(ROOT, write)
    encyclopedias_fr.write_all(write, lambda rel, data: open(os.path.join(ROOT, rel), "wb").write(data))
    english_dicts.write_all(write)
    return 0


if __name__ == "__main__":
    sys.exit(main())
