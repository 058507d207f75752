#!/usr/bin/python3
"""Checks the built legacy-code fonts: family names, the glyph each key legacy
character shows (outline compared with the free source font), and that marks
are zero-width and land on their letter through the mark positioning.

Usage: check_fonts.py FONT_DIR     (exit status 1 on any failure)
"""

import os
import sys

from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.ttLib import TTFont

GREEK_SOURCE = "/usr/share/fonts/truetype/gentiumplus/GentiumPlus-Regular.ttf"
HEBREW_SOURCE = "/usr/share/fonts/truetype/ezra/SILEOT.ttf"

FAMILIES = {
    "Bwgrkn": GREEK_SOURCE, "Bwgrkl": GREEK_SOURCE, "SPIonic": GREEK_SOURCE,
    "Grenet": GREEK_SOURCE, "OLBGRK": GREEK_SOURCE, "Koptos": GREEK_SOURCE,
    "Symbol": GREEK_SOURCE, "Bwhebb": HEBREW_SOURCE, "OLBHEB": HEBREW_SOURCE,
    "HebrewUniversal": HEBREW_SOURCE, "Gideon-Medium": HEBREW_SOURCE,
}

# (family, legacy characters, the Unicode letters they must show)
LETTERS = [
    ("Bwgrkn", "abgdezhqiklmnxoprstufcywj", "αβγδεζηθικλμνξοπρστυφχψως"),
    ("Bwgrkn", "AQXCYW(\\", "ΑΘΞΧΨΩ,\u0387"),
    ("Bwgrkl", "cxj", "χξς"),
    ("SPIonic", "abgdezhqiklmncoprstufxywj", "αβγδεζηθικλμνξοπρστυφχψως"),
    ("SPIonic", "ACX", "ΑΞΧ"),
    ("Grenet", "cxqj", "ξχθς"),
    ("OLBGRK", "yqcxv", "θψχξς"),
    ("Koptos", "aqlogvy", "ΑΘΛΟΓϹΨ"),
    ("Symbol", "aqcxjvV", "αθχξϕϖς"),
    ("Bwhebb", "abgdhwzxjyklmnspcqrt[", "אבגדהוזחטיכלמנספצקרתע"),
    ("Bwhebb", "$!#~@", "ךןץםף"),
    ("Bwhebb", "vfBKTA`-\u0192", "\ufb2a\ufb2b\ufb31\ufb3b\ufb4a\ufb4b\u05c3\u05be\u05be"),
    ("OLBHEB", "abgdhwzxjyklmnoepuqrst", "אבגדהוזחטיכלמנסעפצקרשת"),
    ("OLBHEB", "MNKPU:", "םןךףץ׃"),
    ("OLBHEB", "SV", "\ufb2b\ufb2a"),
    ("HebrewUniversal", "\u00e0\u00e1\u00fa", "אבת"),
    ("Gideon-Medium", "\u00e0\u00e1\u00fa", "אבת"),
    # characters a code leaves alone keep their Latin glyph
    ("Bwgrkn", "19", "19"),
    ("Bwhebb", "0", "0"),
]

# (family, legacy mark, the Unicode sign it draws, letter it is tested on, place)
MARKS = [
    ("Bwgrkn", ",", "\u1ffd", "o", "above"),
    ("Bwgrkn", ".", "\u1fef", "o", "above"),
    ("Bwgrkn", "/", "\u1fc0", "w", "above"),
    ("Bwgrkn", "v", "\u1fbf", "a", "above"),
    ("Bwgrkn", "`", "\u1ffe", "o", "above"),
    ("Bwgrkn", "~", "\u1ffe", "o", "above"),
    ("Bwgrkn", ";", "\u1fce", "e", "above"),
    ("Bwgrkn", "=", "\u1fc0", "h", "above"),
    ("Bwgrkn", "+", "\u1fcf", "h", "above"),
    ("Bwgrkn", "_", "\u1fdf", "w", "above"),
    ("Bwgrkn", "-", "\u1fbf", "u", "above"),
    ("Bwgrkn", "|", "\u037a", "h", "below"),
    ("SPIonic", ")", "\u1fbf", "a", "above"),
    ("SPIonic", "/", "\u1ffd", "o", "above"),
    ("SPIonic", "=", "\u1fc0", "w", "above"),
    ("Bwhebb", "'", "\u05b8", "b", "below"),
    ("Bwhebb", ",", "\u05b6", "r", "below"),
    ("Bwhebb", ".", "\u05b0", "B", "below"),
    ("Bwhebb", "i", "\u05b4", "h", "below"),
    ("Bwhebb", "{", "\u05b9", "l", "above"),
    ("Bwhebb", "\u00de", "\u0596", "m", "below"),
    ("Bwhebb", "\u00aa", "\u0597", "m", "above"),
]

# The keys of the keyboard charts, drawn in these fonts: each must show a Hebrew letter or
# point, none the Latin glyph of a character the code leaves alone. The OLB Hebrew chart's
# three rows, and the French letter keys of the Bwhebb picture.
KEYBOARD_CHARTS = [
    ("OLBHEB", "K k y j x z w h d g b a" + "q U u P  p e o n M m l" + "t V S s r"),
    ("Bwhebb", "azertyuiop" + "qsdfghjklm" + "wxcvbn"),
]

failures = []


def fail(msg):
    failures.append(msg)


class Src:
    def __init__(self, path):
        self.font = TTFont(path)
        self.gs = self.font.getGlyphSet()
        self.cmap = self.font.getBestCmap()


def outline(glyphset, name):
    pen = DecomposingRecordingPen(glyphset)
    glyphset[name].draw(pen)
    return pen.value


def normalised(glyphset, name):
    """The outline moved so that its box starts at 0,0 (the shape, not the place)."""
    b = BoundsPen(glyphset)
    glyphset[name].draw(b)
    if not b.bounds:
        return []
    x0, y0 = b.bounds[0], b.bounds[1]
    out = []
    for op, pts in outline(glyphset, name):
        out.append((op, tuple((round(x - x0), round(y - y0)) for x, y in pts)))
    return out


def bounds(glyphset, name):
    b = BoundsPen(glyphset)
    glyphset[name].draw(b)
    return b.bounds


def mark_base_anchor(font, mark, base):
    """The offset at which GPOS mark-to-base puts `mark` on `base`, or None."""
    for lookup in font["GPOS"].table.LookupList.Lookup:
        for st in lookup.SubTable:
            if lookup.LookupType != 4:
                continue
            if mark not in st.MarkCoverage.glyphs or base not in st.BaseCoverage.glyphs:
                continue
            rec = st.MarkArray.MarkRecord[st.MarkCoverage.glyphs.index(mark)]
            banchor = st.BaseArray.BaseRecord[st.BaseCoverage.glyphs.index(base)].BaseAnchor[rec.Class]
            if banchor is None:
                continue
            return (banchor.XCoordinate - rec.MarkAnchor.XCoordinate,
                    banchor.YCoordinate - rec.MarkAnchor.YCoordinate)
    return None


def check_family(font_dir, family, source):
    path = os.path.join(font_dir, family + ".ttf")
    if not os.path.exists(path):
        fail("%s: missing %s" % (family, path))
        return None
    font = TTFont(path)
    name = font["name"]
    if name.getDebugName(1) != family:
        fail("%s: family name is %r" % (family, name.getDebugName(1)))
    for reserved in ("Gentium", "Ezra"):
        if reserved in (name.getDebugName(1) or "") + (name.getDebugName(4) or ""):
            fail("%s: keeps the reserved name %s" % (family, reserved))
    return font


def main(argv):
    font_dir = argv[1]
    sources = {p: Src(p) for p in set(FAMILIES.values())}
    fonts = {}
    for family, source in FAMILIES.items():
        fonts[family] = check_family(font_dir, family, source)

    for family, legacy, expected in LETTERS:
        font = fonts.get(family)
        if font is None:
            continue
        src = sources[FAMILIES[family]]
        cmap, gs = font.getBestCmap(), font.getGlyphSet()
        for ch, want in zip(legacy, expected):
            glyph = cmap.get(ord(ch))
            if glyph is None:
                fail("%s: %r is not mapped" % (family, ch))
                continue
            want_glyph = src.cmap[ord(want)]
            if outline(gs, glyph) != outline(src.gs, want_glyph):
                fail("%s: %r does not show %s" % (family, ch, want))

    for family, keys in KEYBOARD_CHARTS:
        font = fonts.get(family)
        if font is None:
            continue
        cmap = font.getBestCmap()
        for key in keys.replace(" ", ""):
            if cmap.get(ord(key), "lat_").startswith("lat_"):
                fail("%s: the keyboard chart's key %r shows no Hebrew glyph" % (family, key))

    for family, legacy, sign, letter, place in MARKS:
        font = fonts.get(family)
        if font is None:
            continue
        src = sources[FAMILIES[family]]
        cmap, gs = font.getBestCmap(), font.getGlyphSet()
        mark, base = cmap[ord(legacy)], cmap[ord(letter)]
        if font["hmtx"][mark][0] != 0:
            fail("%s: mark %r has an advance" % (family, legacy))
        if font["GDEF"].table.GlyphClassDef.classDefs.get(mark) != 3:
            fail("%s: %r is not a mark in GDEF" % (family, legacy))
        if normalised(gs, mark) != normalised(src.gs, src.cmap[ord(sign)]):
            fail("%s: %r does not draw U+%04X" % (family, legacy, ord(sign)))
        offset = mark_base_anchor(font, mark, base)
        if offset is None:
            fail("%s: no mark positioning of %r on %r" % (family, legacy, letter))
            continue
        mx0, my0, mx1, my1 = bounds(gs, mark)
        bx0, by0, bx1, by1 = bounds(gs, base)
        cx = (mx0 + mx1) / 2 + offset[0]
        if not bx0 <= cx <= bx1:
            fail("%s: %r is not over %r horizontally" % (family, legacy, letter))
        if place == "above" and my0 + offset[1] <= min(by1, 1000) - 200:
            fail("%s: %r is not above %r" % (family, legacy, letter))
        if place == "below" and my1 + offset[1] >= max(by0, 0):
            fail("%s: %r is not below %r" % (family, legacy, letter))

    # a breathing written before a capital becomes a spacing sign
    bw = fonts.get("Bwgrkn")
    if bw is not None:
        mark = bw.getBestCmap()[ord("V")]
        if bw["hmtx"].metrics.get(mark + ".cap", (0, 0))[0] <= 0:
            fail("Bwgrkn: no spacing form of V before a capital")
        subs = [l for l in bw["GSUB"].table.LookupList.Lookup if l.LookupType == 6]
        if not subs:
            fail("Bwgrkn: no contextual substitution for signs before capitals")

    conf_path = os.path.join(font_dir, "fonts.conf")
    conf = open(conf_path, encoding="utf-8").read() if os.path.exists(conf_path) else ""
    for needle in ('<include ignore_missing="yes">/etc/fonts/fonts.conf</include>',
                   "<dir>%s</dir>" % os.path.abspath(font_dir),
                   "<family>Times New Roman</family>", "<family>Papyrus</family>",
                   "<family>Bwtransh</family>"):
        if needle not in conf:
            fail("fonts.conf lacks %s" % needle)

    for f in failures:
        print("FAIL:", f)
    print("%d failure(s)" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
