"""The analytic Septuagint sample, modules/LXX/lxxm.dat: Genèse 1:1-5, one chapter header
("Genesis 1") then one line a verse: the verse number and its items "word <Strong> {Robinson}",
the word in the OLB Greek code (unaccented, "y" theta, "v" final sigma). Hand-made: the Strong
numbers and Robinson codes below follow the words of texts_old.GREEK_LXX_GEN_1 in order."""

import texts_old as old

K, O = ("2532", "CONJ"), "3588"
YEOS = ("2316", "N-NSM")

ITEMS = [
    [("1722", "PREP"), ("746", "N-DSF"), ("4160", "V-AAI-3S"), (O, "T-NSM"), YEOS, (O, "T-ASM"),
     ("3772", "N-ASM"), K, (O, "T-ASF"), ("1093", "N-ASF")],
    [(O, "T-NSF"), ("1161", "CONJ"), ("1093", "N-NSF"), ("1510", "V-IAI-3S"), ("517", "A-NSF"), K,
     (None, "A-NSF"), K, ("4655", "N-NSN"), ("1883", "ADV"), (O, "T-GSF"), ("12", "N-GSF"), K,
     ("4151", "N-NSN"), ("2316", "N-GSM"), ("2018", "V-IMI-3S"), ("1883", "ADV"), (O, "T-GSN"),
     ("5204", "N-GSN")],
    [K, ("2036", "V-2AAI-3S"), (O, "T-NSM"), YEOS, ("1096", "V-APM-3S"), ("5457", "N-NSN"), K,
     ("1096", "V-2ADI-3S"), ("5457", "N-NSN")],
    [K, ("1492", "V-2AAI-3S"), (O, "T-NSM"), YEOS, (O, "T-ASN"), ("5457", "N-ASN"), ("3754", "CONJ"),
     ("2570", "A-ASN"), K, ("1316", "V-AAI-3S"), (O, "T-NSM"), YEOS, ("303", "PREP"), ("3319", "A-ASN"),
     (O, "T-GSN"), ("5457", "N-GSN"), K, ("303", "PREP"), ("3319", "A-ASN"), (O, "T-GSN"),
     ("4655", "N-GSN")],
    [K, ("2564", "V-AAI-3S"), (O, "T-NSM"), YEOS, (O, "T-ASN"), ("5457", "N-ASN"), ("2250", "N-ASF"), K,
     (O, "T-ASN"), ("4655", "N-ASN"), ("2564", "V-AAI-3S"), ("3571", "N-ASF"), K, ("1096", "V-2ADI-3S"),
     ("2073", "N-NSF"), K, ("1096", "V-2ADI-3S"), ("4404", "ADV"), ("2250", "N-NSF"), ("1520", "A-NSF")],
]


def lines(olb_word):
    """The file's lines; olb_word turns one Greek word into the OLB Greek code."""
    out = ["Genesis 1"]
    for number, (text, items) in enumerate(zip(old.GREEK_LXX_GEN_1.split("\n"), ITEMS), 1):
        words = [w.strip(".,;·") for w in text.split()]
        assert len(words) == len(items), (number, len(words), len(items))
        parts = []
        for word, (strong, code) in zip(words, items):
            strong_part = " <%s>" % strong if strong else ""
            parts.append("%s%s {%s}" % (olb_word(word), strong_part, code))
        out.append("%d %s" % (number, " ".join(parts)))
    return out
