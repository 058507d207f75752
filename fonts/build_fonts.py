#!/usr/bin/python3
"""Builds the fonts that show the legacy 8-bit Greek and Hebrew codes.

Each font maps the Windows-1252 characters of one legacy code (as Unicode
code points: byte 0x83 is U+0192) to Greek or Hebrew glyphs drawn from free
Debian fonts.  Accents, breathings, vowel points and cantillation are
zero-advance marks placed on the letter stored before them (GPOS mark-to-base
and mark-to-mark); a breathing or accent stored before a Greek capital becomes
a spacing sign (GSUB).  Characters a code does not use keep their Latin glyph.

Usage: build_fonts.py OUTPUT_DIR
Writes one <Family>.ttf per family and fonts.conf into OUTPUT_DIR.
"""

import os
import sys

from fontTools.feaLib.builder import addOpenTypeFeaturesFromString
from fontTools.fontBuilder import FontBuilder
from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont

GREEK_SOURCE = "/usr/share/fonts/truetype/gentiumplus/GentiumPlus-Regular.ttf"
HEBREW_SOURCE = "/usr/share/fonts/truetype/ezra/SILEOT.ttf"
SOURCES = [GREEK_SOURCE, HEBREW_SOURCE]

VERSION = "1.000"


# ---------------------------------------------------------------------------
# Table entries
# ---------------------------------------------------------------------------

def L(*unis):
    """A spacing glyph: the first code point's glyph, further ones drawn inside it."""
    return ("base", unis)


def M(pos, *unis):
    """A zero-advance mark on the preceding letter; several code points sit side by side."""
    return ("mark", pos, unis)


TOP, BOTTOM, TOPLEFT, CENTER = "top", "bottom", "topleft", "center"


def letters(pairs, upper=True):
    """Maps each Latin letter of `pairs` ("a": 0x3B1 ...) and, with `upper`, its capital."""
    table = {}
    for ch, cp in pairs.items():
        table[ch] = L(cp)
        if upper and ch.isalpha() and ch.upper() != ch:
            table[ch.upper()] = L(ord(chr(cp).upper()) if chr(cp).upper() != chr(cp) else cp)
    return table


# Greek accents as spacing glyphs of the source font; as marks they are moved over the letter.
ACUTE, GRAVE, CIRC = 0x1FFD, 0x1FEF, 0x1FC0
PSILI, DASIA = 0x1FBF, 0x1FFE
PSILI_ACUTE, PSILI_GRAVE, PSILI_CIRC = 0x1FCE, 0x1FCD, 0x1FCF
DASIA_ACUTE, DASIA_GRAVE, DASIA_CIRC = 0x1FDE, 0x1FDD, 0x1FDF
DIAER, DIAER_ACUTE, DIAER_GRAVE, DIAER_CIRC = 0x00A8, 0x1FEE, 0x1FED, 0x1FC1
IOTA_SUB = 0x037A
MACRON = 0x00AF

GREEK_LETTERS = {
    "a": 0x3B1, "b": 0x3B2, "g": 0x3B3, "d": 0x3B4, "e": 0x3B5, "z": 0x3B6,
    "h": 0x3B7, "q": 0x3B8, "i": 0x3B9, "k": 0x3BA, "l": 0x3BB, "m": 0x3BC,
    "n": 0x3BD, "x": 0x3BE, "o": 0x3BF, "p": 0x3C0, "r": 0x3C1, "s": 0x3C3,
    "t": 0x3C4, "u": 0x3C5, "f": 0x3C6, "c": 0x3C7, "y": 0x3C8, "w": 0x3C9,
}


def bwgrkn_table():
    # Letters: x xi, c chi, q theta, y psi, j final sigma.  Marks follow their
    # lower-case letter; the shifted signs stand before a capital.
    t = letters(GREEK_LETTERS)
    t["j"] = L(0x3C2)
    t["J"] = L(0x3A3)
    t.update({
        ",": M(TOP, ACUTE), ".": M(TOP, GRAVE), "/": M(TOP, CIRC), "=": M(TOP, CIRC),
        "v": M(TOP, PSILI), "-": M(TOP, PSILI), "`": M(TOP, DASIA),
        ";": M(TOP, PSILI_ACUTE), "'": M(TOP, PSILI_GRAVE), "+": M(TOP, PSILI_CIRC),
        "[": M(TOP, DASIA_ACUTE), "]": M(TOP, DASIA_GRAVE), "_": M(TOP, DASIA_CIRC),
        "<": M(TOP, DIAER_ACUTE), ">": M(TOP, DIAER),
        "|": M(BOTTOM, IOTA_SUB),
        # signs written before a capital
        "V": M(TOP, PSILI), "~": M(TOP, DASIA),
        ":": M(TOP, PSILI_ACUTE), '"': M(TOP, PSILI_GRAVE),
        "{": M(TOP, DASIA_ACUTE), "}": M(TOP, DASIA_GRAVE),
        # punctuation ("\\" and ")" raised dot)
        "(": L(ord(",")), ")": L(0x0387), "\\": L(0x0387), "\u00c5": L(ord(".")), "?": L(0x037E),
        # signs of the critical apparatus
        "\u00c8": L(0x2E00), "\u00ce": L(0x2E02), "\u00d0": L(0x2E03), "&": L(0x2E06),
        "@": L(0x2E01), "#": L(0x2E04), "$": L(0x2E05), "%": L(0x2E09), "^": L(0x2E0B),
    })
    return t


def beta_table():
    # Letters as the beta code writes them (c xi, x chi, q theta, y psi, j final
    # sigma, v digamma); marks follow the lower-case letter and stand before a capital.
    pairs = dict(GREEK_LETTERS)
    pairs.update({"c": 0x3BE, "x": 0x3C7})
    t = letters(pairs)
    t.update({"j": L(0x3C2), "J": L(0x3A3), "v": L(0x3DD), "V": L(0x3DC)})
    t.update({
        ")": M(TOP, PSILI), "(": M(TOP, DASIA), "/": M(TOP, ACUTE), "\\": M(TOP, GRAVE),
        "=": M(TOP, CIRC), "+": M(TOP, DIAER), "|": M(BOTTOM, IOTA_SUB), "_": M(TOP, MACRON),
        ":": L(0x0387), ";": L(0x037E), "'": L(0x2019),
    })
    return t


# Pairs of beta marks drawn as one combined sign.
BETA_LIGATURES = [
    ((")", "/"), PSILI_ACUTE), ((")", "\\"), PSILI_GRAVE), ((")", "="), PSILI_CIRC),
    (("(", "/"), DASIA_ACUTE), (("(", "\\"), DASIA_GRAVE), (("(", "="), DASIA_CIRC),
    (("+", "/"), DIAER_ACUTE), (("+", "\\"), DIAER_GRAVE), (("+", "="), DIAER_CIRC),
]

# Unaccented Greek in Latin letters: y theta, q psi, c chi, x xi, v final sigma.
OLB_GREEK = dict(GREEK_LETTERS)
OLB_GREEK.update({"y": 0x3B8, "q": 0x3C8, "c": 0x3C7, "x": 0x3BE})


def olb_greek_table():
    t = letters(OLB_GREEK)
    t["v"] = L(0x3C2)
    t["V"] = L(0x3A3)
    return t


def uncial_table():
    # The uncial text is written for the Symbol layout of theta and psi (q theta, y psi), the
    # other letters as OLBGRK, all drawn as capitals with the lunate sigma of the uncials.
    letters_ = dict(OLB_GREEK)
    letters_.update({"q": 0x3B8, "y": 0x3C8})
    t = {}
    for ch, cp in letters_.items():
        t[ch] = t[ch.upper()] = L(ord(chr(cp).upper()))
    for ch in "sSvV":
        t[ch] = L(0x3F9)
    return t


def symbol_table():
    # The classic symbol layout of Greek letters on Latin keys.
    lower = {
        "a": 0x3B1, "b": 0x3B2, "c": 0x3C7, "d": 0x3B4, "e": 0x3B5, "f": 0x3C6,
        "g": 0x3B3, "h": 0x3B7, "i": 0x3B9, "j": 0x3D5, "k": 0x3BA, "l": 0x3BB,
        "m": 0x3BC, "n": 0x3BD, "o": 0x3BF, "p": 0x3C0, "q": 0x3B8, "r": 0x3C1,
        "s": 0x3C3, "t": 0x3C4, "u": 0x3C5, "v": 0x3D6, "w": 0x3C9, "x": 0x3BE,
        "y": 0x3C8, "z": 0x3B6,
    }
    t = {ch: L(cp) for ch, cp in lower.items()}
    for ch, cp in lower.items():
        t[ch.upper()] = L(ord(chr(cp).upper()) if chr(cp).upper() != chr(cp) else cp)
    t.update({"J": L(0x3D1), "V": L(0x3C2)})
    return t


# Hebrew ------------------------------------------------------------------

HEB = {
    "alef": 0x5D0, "bet": 0x5D1, "gimel": 0x5D2, "dalet": 0x5D3, "he": 0x5D4,
    "vav": 0x5D5, "zayin": 0x5D6, "het": 0x5D7, "tet": 0x5D8, "yod": 0x5D9,
    "fkaf": 0x5DA, "kaf": 0x5DB, "lamed": 0x5DC, "fmem": 0x5DD, "mem": 0x5DE,
    "fnun": 0x5DF, "nun": 0x5E0, "samekh": 0x5E1, "ayin": 0x5E2, "fpe": 0x5E3,
    "pe": 0x5E4, "ftsadi": 0x5E5, "tsadi": 0x5E6, "qof": 0x5E7, "resh": 0x5E8,
    "shin": 0x5E9, "tav": 0x5EA,
}
SHEVA, HATAF_SEGOL, HATAF_PATAH, HATAF_QAMATS = 0x5B0, 0x5B1, 0x5B2, 0x5B3
HIRIQ, TSERE, SEGOL, PATAH, QAMATS, HOLAM = 0x5B4, 0x5B5, 0x5B6, 0x5B7, 0x5B8, 0x5B9
QUBUTS, DAGESH, METEG, MAQAF, PASEQ, SOF_PASUQ = 0x5BB, 0x5BC, 0x5BD, 0x5BE, 0x5C0, 0x5C3


def bwhebb_table():
    # Stored in display order, each letter followed by its points and accents.
    h = HEB
    t = {
        "a": L(h["alef"]), "b": L(h["bet"]), "g": L(h["gimel"]), "d": L(h["dalet"]),
        "h": L(h["he"]), "w": L(h["vav"]), "z": L(h["zayin"]), "x": L(h["het"]),
        "j": L(h["tet"]), "y": L(h["yod"]), "k": L(h["kaf"]), "$": L(h["fkaf"]),
        "l": L(h["lamed"]), "m": L(h["mem"]), "~": L(h["fmem"]), "n": L(h["nun"]),
        "!": L(h["fnun"]), "s": L(h["samekh"]), "[": L(h["ayin"]), "p": L(h["pe"]),
        "@": L(h["fpe"]), "c": L(h["tsadi"]), "#": L(h["ftsadi"]), "q": L(h["qof"]),
        "r": L(h["resh"]), "f": L(0xFB2B), "v": L(0xFB2A), "t": L(h["tav"]),
        # capitals: the letter with dagesh (lower-casing removes it)
        "B": L(0xFB31), "G": L(0xFB32), "D": L(0xFB33), "H": L(0xFB34), "W": L(0xFB35),
        "Z": L(0xFB36), "X": L(h["het"]), "J": L(0xFB38), "Y": L(0xFB39), "K": L(0xFB3B),
        "L": L(0xFB3C), "M": L(0xFB3E), "N": L(0xFB40), "S": L(0xFB41), "P": L(0xFB44),
        "C": L(0xFB46), "Q": L(0xFB47), "R": L(0xFB48), "F": L(0xFB2D), "V": L(0xFB2C),
        "T": L(0xFB4A), "A": L(0xFB4B),
        # final kaf carrying its point
        "%": L(h["fkaf"], SHEVA), "^": L(h["fkaf"], QAMATS), "&": L(0xFB3A),
        # vowels (the shifted key is the variant for a narrow letter)
        "'": M(BOTTOM, QAMATS), '"': M(BOTTOM, QAMATS),
        ";": M(BOTTOM, PATAH), ":": M(BOTTOM, PATAH),
        ",": M(BOTTOM, SEGOL), "<": M(BOTTOM, SEGOL),
        ".": M(BOTTOM, SHEVA), ">": M(BOTTOM, SHEVA),
        "e": M(BOTTOM, TSERE), "E": M(BOTTOM, TSERE),
        "i": M(BOTTOM, HIRIQ), "I": M(BOTTOM, HIRIQ),
        "u": M(BOTTOM, QUBUTS), "U": M(BOTTOM, QUBUTS),
        "/": M(BOTTOM, HATAF_SEGOL), "?": M(BOTTOM, HATAF_SEGOL),
        "]": M(BOTTOM, HATAF_PATAH), "}": M(BOTTOM, HATAF_PATAH),
        "\\": M(BOTTOM, HATAF_QAMATS), "|": M(BOTTOM, HATAF_QAMATS),
        "o": M(TOPLEFT, HOLAM), "O": M(TOPLEFT, HOLAM), "{": M(TOPLEFT, HOLAM),
        # accents and separators
        "`": L(SOF_PASUQ), "-": L(MAQAF), "\u0192": L(MAQAF), "\u0178": L(PASEQ),
        "(": M(BOTTOM, METEG),
        "_": M(BOTTOM, 0x591), "+": M(BOTTOM, 0x591), "=": M(BOTTOM, 0x591),
        "\u00e8": M(TOP, 0x592), "\u00a6": M(TOP, 0x593),
        "\u00ea": M(TOP, 0x594), "\u00eb": M(TOP, 0x594), "\u00a7": M(TOP, 0x595),
        "\u00de": M(BOTTOM, 0x596), "\u00aa": M(TOP, 0x597), "\u00a9": M(TOP, 0x597),
        "\u00e9": M(TOP, 0x598), "\u2018": M(TOP, 0x599), "\u2026": M(BOTTOM, 0x59A),
        "\u00b2": M(BOTTOM, 0x59B), "\u00b1": M(BOTTOM, 0x59B),
        "\u00f8": M(TOP, 0x59C), "\u00f7": M(TOP, 0x59D),
        "\u00fa": M(TOP, 0x59E), "\u00f9": M(TOP, 0x59E),
        "\u00a1": M(TOP, 0x59F), "\u2021": M(TOP, 0x5A1), "\u00b3": M(TOP, 0x5A1),
        "\u00e4": M(BOTTOM, 0x5A3), "\u00e5": M(BOTTOM, 0x5A3),
        "\u00db": M(BOTTOM, 0x5A4), "\u00ee": M(BOTTOM, 0x5A5), "\u00a2": M(BOTTOM, 0x5A6),
        "\u00f4": M(BOTTOM, 0x5A7), "\u2019": M(TOP, 0x5A8), "\u201c": M(TOP, 0x5A8),
        "\u2022": M(TOP, 0x5A9), "\u00e7": M(BOTTOM, 0x5AA), "\u00f1": M(TOP, 0x5AB),
        "\u00ed": M(TOP, 0x5AC), "\u00e2": M(BOTTOM, 0x5AD), "\u00ab": M(TOP, 0x5AE),
    }
    return t


def olb_hebrew_letters():
    # Hebrew consonants on Latin keys; the capitals M N K P U are the final forms.
    h = HEB
    lower = {
        "a": h["alef"], "b": h["bet"], "g": h["gimel"], "d": h["dalet"], "h": h["he"],
        "w": h["vav"], "z": h["zayin"], "x": h["het"], "j": h["tet"], "y": h["yod"],
        "k": h["kaf"], "l": h["lamed"], "m": h["mem"], "n": h["nun"], "o": h["samekh"],
        "e": h["ayin"], "p": h["pe"], "u": h["tsadi"], "q": h["qof"], "r": h["resh"],
        "s": h["shin"], "c": 0xFB2B, "t": h["tav"],
    }
    t = {}
    for ch, cp in lower.items():
        t[ch] = t[ch.upper()] = L(cp)
    # S and V, the keys of sin and shin beside s on the keyboard chart, carry their dots.
    t.update({"K": L(h["fkaf"]), "M": L(h["fmem"]), "N": L(h["fnun"]),
              "P": L(h["fpe"]), "U": L(h["ftsadi"]), "S": L(0xFB2B), "V": L(0xFB2A),
              ":": L(SOF_PASUQ), "-": L(MAQAF)})
    return t


def windows_hebrew_table():
    # Letters and points at the places of the Windows Hebrew code page, plus
    # the Latin-key consonants.
    t = olb_hebrew_letters()
    for i in range(27):
        t[bytes([0xE0 + i]).decode("cp1252")] = L(0x5D0 + i)
    points = {0xC0: (BOTTOM, SHEVA), 0xC1: (BOTTOM, HATAF_SEGOL), 0xC2: (BOTTOM, HATAF_PATAH),
              0xC3: (BOTTOM, HATAF_QAMATS), 0xC4: (BOTTOM, HIRIQ), 0xC5: (BOTTOM, TSERE),
              0xC6: (BOTTOM, SEGOL), 0xC7: (BOTTOM, PATAH), 0xC8: (BOTTOM, QAMATS),
              0xC9: (TOPLEFT, HOLAM), 0xCB: (BOTTOM, QUBUTS), 0xCC: (CENTER, DAGESH),
              0xCD: (BOTTOM, METEG), 0xD1: (TOP, 0x5C1), 0xD2: (TOP, 0x5C2)}
    for byte, (pos, cp) in points.items():
        t[bytes([byte]).decode("cp1252")] = M(pos, cp)
    t.update({"\u00ce": L(MAQAF), "\u00d0": L(PASEQ), "\u00d3": L(SOF_PASUQ)})
    return t


# family, source font, table, mark ligatures, script word for the name table
FAMILIES = [
    ("Bwgrkn", GREEK_SOURCE, bwgrkn_table, [], "Greek"),
    ("Bwgrkl", GREEK_SOURCE, bwgrkn_table, [], "Greek"),
    ("SPIonic", GREEK_SOURCE, beta_table, BETA_LIGATURES, "Greek"),
    ("Grenet", GREEK_SOURCE, beta_table, BETA_LIGATURES, "Greek"),
    ("OLBGRK", GREEK_SOURCE, olb_greek_table, [], "Greek"),
    ("Koptos", GREEK_SOURCE, uncial_table, [], "Greek"),
    ("Symbol", GREEK_SOURCE, symbol_table, [], "Greek"),
    ("Bwhebb", HEBREW_SOURCE, bwhebb_table, [], "Hebrew"),
    ("OLBHEB", HEBREW_SOURCE, olb_hebrew_letters, [], "Hebrew"),
    ("HebrewUniversal", HEBREW_SOURCE, windows_hebrew_table, [], "Hebrew"),
    ("Gideon-Medium", HEBREW_SOURCE, windows_hebrew_table, [], "Hebrew"),
]

# Names the program asks for that need no legacy layout: fontconfig aliases.
ALIASES = [
    ("Sgreek", "SPIonic"),
    ("Bwtransh", "Gentium Plus"), ("BWSymbs", "Gentium Plus"),
    ("Times", "DejaVu Serif"), ("Times New Roman", "DejaVu Serif"),
    ("Times-Roman", "DejaVu Serif"), ("Palatino Linotype", "DejaVu Serif"),
    ("Papyrus", "Gentium Plus"),
    ("Arial", "DejaVu Sans"), ("Helvetica", "DejaVu Sans"), ("Tahoma", "DejaVu Sans"),
    ("MS Sans Serif", "DejaVu Sans"), ("Courier", "DejaVu Sans Mono"),
]


# ---------------------------------------------------------------------------
# Building
# ---------------------------------------------------------------------------

def cp1252_chars():
    """Every defined printable Windows-1252 character with its byte."""
    out = []
    for b in range(0x20, 0x100):
        try:
            ch = bytes([b]).decode("cp1252")
        except UnicodeDecodeError:
            continue
        if b != 0x7F:
            out.append((b, ch))
    return out


class Source:
    def __init__(self, path):
        self.font = TTFont(path)
        self.glyphset = self.font.getGlyphSet()
        self.cmap = self.font.getBestCmap()
        self.hmtx = self.font["hmtx"]
        self._bounds = {}

    def glyph_name(self, cp):
        name = self.cmap.get(cp)
        if name is None:
            raise KeyError("U+%04X is not in %s" % (cp, self.font.reader.file.name))
        return name

    def bounds(self, cp):
        if cp not in self._bounds:
            pen = BoundsPen(self.glyphset)
            self.glyphset[self.glyph_name(cp)].draw(pen)
            self._bounds[cp] = pen.bounds or (0, 0, 0, 0)
        return self._bounds[cp]

    def advance(self, cp):
        return self.hmtx[self.glyph_name(cp)][0]

    def record(self, cp):
        pen = DecomposingRecordingPen(self.glyphset)
        self.glyphset[self.glyph_name(cp)].draw(pen)
        return pen


class Builder:
    """Collects the glyphs, cmap and anchors of one font."""

    TOP_GAP = 70
    BOTTOM_GAP = 90

    def __init__(self, family, source, script):
        self.family = family
        self.src = Source(source)
        self.script = script
        self.glyphs = {".notdef": (self._notdef(), 500)}
        self.order = [".notdef"]
        self.cmap = {}
        self.marks = {}       # glyph -> (pos, anchor, stack anchor)
        self.bases = {}       # glyph -> {pos: anchor}
        self.capitals = set()
        self.by_code = {}     # legacy character -> glyph
        ref = 0x3BF if script == "Greek" else 0x5D1
        self.ref_width = self.src.advance(ref)
        self.x_height = self.src.bounds(ref)[3]
        self.cap_height = self.src.bounds(0x3A4 if script == "Greek" else 0x5D1)[3]

    def _notdef(self):
        pen = TTGlyphPen(None)
        for (x0, y0, x1, y1) in ((50, 0, 450, 700), (100, 50, 400, 650)):
            pts = [(x0, y0), (x1, y0), (x1, y1), (x0, y1)]
            if x0 == 100:
                pts.reverse()
            pen.moveTo(pts[0])
            for p in pts[1:]:
                pen.lineTo(p)
            pen.closePath()
        return pen.glyph()

    def _add(self, name, pen, advance):
        if name not in self.glyphs:
            self.glyphs[name] = (pen.glyph(), advance)
            self.order.append(name)
        return name

    def _draw(self, pen, cp, dx, dy):
        self.src.record(cp).replay(TransformPen(pen, (1, 0, 0, 1, dx, dy)))

    def base_glyph(self, cps):
        name = "b_" + "_".join("%04X" % cp for cp in cps)
        if name in self.glyphs:
            return name
        pen = TTGlyphPen(None)
        self._draw(pen, cps[0], 0, 0)
        x0, y0, x1, y1 = self.src.bounds(cps[0])
        for cp in cps[1:]:
            # a point drawn inside the letter, centred in its box
            m0, n0, m1, n1 = self.src.bounds(cp)
            self._draw(pen, cp, (x0 + x1 - m0 - m1) / 2, (y0 + y1 - n0 - n1) / 2)
        self._add(name, pen, self.src.advance(cps[0]))
        self._base_anchors(name, cps[0])
        return name

    def _base_anchors(self, name, cp):
        x0, y0, x1, y1 = self.src.bounds(cp)
        cx = round((x0 + x1) / 2)
        top = round(max(y1, self.x_height) + self.TOP_GAP)
        bottom = round(min(y0, 0) - self.BOTTOM_GAP)
        self.bases[name] = {
            TOP: (cx, top), BOTTOM: (cx, bottom),
            TOPLEFT: (round(x0), top), CENTER: (cx, round(y1 / 2)),
        }

    def _mark_parts(self, pen, cps, x_center, y_edge, pos):
        """Draws the marks side by side, centred on x_center, their lower (top
        marks) or upper (bottom marks) edge on y_edge.  Returns the height."""
        boxes = [self.src.bounds(cp) for cp in cps]
        gap = 20
        width = sum(b[2] - b[0] for b in boxes) + gap * (len(cps) - 1)
        y_min = min(b[1] for b in boxes)
        y_max = max(b[3] for b in boxes)
        x = x_center - width / 2
        for cp, b in zip(cps, boxes):
            dy = y_edge - y_min if pos != BOTTOM else y_edge - y_max
            if pos == CENTER:
                dy = y_edge - (y_min + y_max) / 2
            self._draw(pen, cp, x - b[0], dy)
            x += b[2] - b[0] + gap
        return y_max - y_min, width

    def mark_glyph(self, pos, cps):
        name = "m_%s_%s" % (pos, "_".join("%04X" % cp for cp in cps))
        if name in self.glyphs:
            return name
        pen = TTGlyphPen(None)
        cx = -self.ref_width / 2
        if pos == BOTTOM:
            edge = -self.BOTTOM_GAP
        elif pos == CENTER:
            edge = self.x_height / 2
        else:
            edge = self.x_height + self.TOP_GAP
        height, _ = self._mark_parts(pen, cps, cx, edge, pos)
        self._add(name, pen, 0)
        if pos == BOTTOM:
            stack = (round(cx), round(edge - height - 40))
        elif pos == CENTER:
            stack = None
        else:
            stack = (round(cx), round(edge + height + 40))
        self.marks[name] = (pos, (round(cx), round(edge)), stack)
        # The form written before a Greek capital: a spacing sign at cap height.
        if self.script == "Greek" and pos == TOP:
            boxes = [self.src.bounds(cp) for cp in cps]
            width = sum(b[2] - b[0] for b in boxes) + 20 * (len(cps) - 1)
            margin = 40
            cap = TTGlyphPen(None)
            self._mark_parts(cap, cps, width / 2 + margin, self.cap_height - height + 30, TOP)
            self._add(name + ".cap", cap, round(width + 2 * margin))
        return name

    def latin_glyph(self, cp):
        name = "lat_%04X" % cp
        if name not in self.glyphs:
            pen = TTGlyphPen(None)
            self._draw(pen, cp, 0, 0)
            self._add(name, pen, self.src.advance(cp))
            self._base_anchors(name, cp)
        return name

    def map(self, ch, glyph):
        self.cmap[ord(ch)] = glyph
        b = ch.encode("cp1252")[0]
        if 0x80 <= b <= 0x9F:
            # the byte read as a C1 control, for readers that do not decode it
            self.cmap[b] = glyph
        self.by_code[ch] = glyph

    def build(self, table, ligatures):
        for b, ch in cp1252_chars():
            entry = table.get(ch)
            if entry is None:
                glyph = self.latin_glyph(ord(ch))
            elif entry[0] == "base":
                glyph = self.base_glyph(entry[1])
            else:
                glyph = self.mark_glyph(entry[1], entry[2])
            self.map(ch, glyph)
            if self.script == "Greek" and "A" <= ch <= "Z" and entry and entry[0] == "base":
                self.capitals.add(glyph)
        liga = []
        for (a, b), cp in ligatures:
            glyph = self.mark_glyph(TOP, (cp,))
            liga.append((self.by_code[a], self.by_code[b], glyph))
        return self._features(liga)

    def _features(self, liga):
        esc = lambda g: "\\" + g
        lines = []
        marks = sorted(self.marks)
        bases = sorted(g for g in self.order if g not in self.marks and g != ".notdef")
        lines.append("@MARKS = [%s];" % " ".join(map(esc, marks)) if marks else "@MARKS = [];")
        lines.append("table GDEF { GlyphClassDef [%s], , [%s], ; } GDEF;"
                     % (" ".join(map(esc, bases)), " ".join(map(esc, marks))))
        for g in marks:
            pos, anchor, _ = self.marks[g]
            lines.append("markClass %s <anchor %d %d> @M_%s;" % (esc(g), anchor[0], anchor[1], pos))
        used = sorted({self.marks[g][0] for g in marks})
        lookups = []
        if liga:
            lines.append("lookup MarkPairs {")
            for a, b, g in liga:
                lines.append("  sub %s %s by %s;" % (esc(a), esc(b), esc(g)))
            lines.append("} MarkPairs;")
            lookups.append("MarkPairs")
        caps = [g for g in marks if g + ".cap" in self.glyphs]
        if caps and self.capitals:
            lines.append("lookup CapForm {")
            for g in caps:
                lines.append("  sub %s by %s;" % (esc(g), esc(g + ".cap")))
            lines.append("} CapForm;")
            lines.append("@CAPS = [%s];" % " ".join(map(esc, sorted(self.capitals))))
            lines.append("@CAPMARKS = [%s];" % " ".join(map(esc, caps)))
            lines.append("lookup CapContext { sub @CAPMARKS' lookup CapForm @CAPS; } CapContext;")
            lookups.append("CapContext")
        if lookups:
            lines.append("feature ccmp {")
            lines.extend("  lookup %s;" % l for l in lookups)
            lines.append("} ccmp;")
        if used:
            lines.append("feature mark {")
            for pos in used:
                lines.append("  lookup base_%s {" % pos)
                for g in bases:
                    x, y = self.bases.get(g, {}).get(pos, (None, None))
                    if x is not None:
                        lines.append("    pos base %s <anchor %d %d> mark @M_%s;" % (esc(g), x, y, pos))
                lines.append("  } base_%s;" % pos)
            lines.append("} mark;")
            lines.append("feature mkmk {")
            for pos in used:
                stackers = [g for g in marks if self.marks[g][0] == pos and self.marks[g][2]]
                if not stackers:
                    continue
                lines.append("  lookup stack_%s {" % pos)
                for g in stackers:
                    x, y = self.marks[g][2]
                    lines.append("    pos mark %s <anchor %d %d> mark @M_%s;" % (esc(g), x, y, pos))
                lines.append("  } stack_%s;" % pos)
            lines.append("} mkmk;")
        return "\n".join(lines) + "\n"

    def save(self, path, fea):
        src = self.src.font
        upm = src["head"].unitsPerEm
        fb = FontBuilder(upm, isTTF=True)
        fb.setupGlyphOrder(self.order)
        fb.setupCharacterMap(self.cmap)
        fb.setupGlyf({n: g for n, (g, _) in self.glyphs.items()})
        glyf = fb.font["glyf"]
        metrics = {}
        for n, (_, adv) in self.glyphs.items():
            g = glyf[n]
            metrics[n] = (adv, getattr(g, "xMin", 0) if g.numberOfContours else 0)
        fb.setupHorizontalMetrics(metrics)
        hhea = src["hhea"]
        fb.setupHorizontalHeader(ascent=hhea.ascent, descent=hhea.descent)
        names = src["name"]
        origin = names.getDebugName(1)
        fb.setupNameTable({
            "copyright": (names.getDebugName(0) or "") +
            " Glyphs rearranged by the Orvanel font builder.",
            "familyName": self.family,
            "styleName": "Regular",
            "uniqueFontIdentifier": "Orvanel: %s %s" % (self.family, VERSION),
            "fullName": self.family,
            "version": "Version " + VERSION,
            "psName": self.family.replace(" ", ""),
            "description": "Shows the legacy 8-bit %s code named %s with %s glyphs "
                           "taken from the free font %s. Not the original %s font."
                           % (self.script, self.family, self.script, origin, self.family),
            "licenseDescription": names.getDebugName(13) or "",
            "licenseInfoURL": names.getDebugName(14) or "",
        })
        os2 = src["OS/2"]
        fb.setupOS2(
            sTypoAscender=os2.sTypoAscender, sTypoDescender=os2.sTypoDescender,
            sTypoLineGap=os2.sTypoLineGap, usWinAscent=os2.usWinAscent,
            usWinDescent=os2.usWinDescent, sxHeight=os2.sxHeight, sCapHeight=os2.sCapHeight,
            fsType=0, achVendID="ORVL", ulCodePageRange1=1, ulCodePageRange2=0,
        )
        fb.setupPost()
        addOpenTypeFeaturesFromString(fb.font, fea)
        fb.font["OS/2"].recalcUnicodeRanges(fb.font)
        fb.save(path)


FONTS_CONF_HEAD = """<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<!-- Generated by build_fonts.py: the system configuration, the program's
     own fonts and the names the program asks for mapped to free fonts. -->
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <dir>%s</dir>
"""


def fonts_conf(font_dir):
    parts = [FONTS_CONF_HEAD % font_dir]
    for name, target in ALIASES:
        parts.append("  <alias binding=\"same\">\n    <family>%s</family>\n"
                     "    <prefer><family>%s</family></prefer>\n  </alias>\n" % (name, target))
    parts.append("</fontconfig>\n")
    return "".join(parts)


def main(argv):
    if len(argv) != 2:
        sys.stderr.write("usage: build_fonts.py OUTPUT_DIR\n")
        return 2
    out = os.path.abspath(argv[1])
    os.makedirs(out, exist_ok=True)
    for family, source, table, ligatures, script in FAMILIES:
        builder = Builder(family, source, script)
        fea = builder.build(table(), ligatures)
        builder.save(os.path.join(out, family + ".ttf"), fea)
    with open(os.path.join(out, "fonts.conf"), "w", encoding="utf-8") as f:
        f.write(fonts_conf(out))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
