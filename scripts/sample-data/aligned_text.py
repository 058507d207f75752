#!/usr/bin/python3
"""Hand-made samples of the aligned Hebrew-Greek text, modules/parallel/: one file per book,
blocks of a key line, word lines (consonantal Hebrew transliteration, a tab, the Greek in
capitals) and an empty line. Genese holds Genese 1:1-5 with alignment markers of several
kinds, digits, quotation marks and text after a key; Ps151 and Abdias have keys without a
chapter; JoshA and Josue are the two Greek texts of Josue 1:1.

Called from handmade.py; runs alone as well:
    /usr/bin/python3 scripts/sample-data/aligned_text.py data
"""
import os
import sys

GENESE = [
    ("Gen 1:1", [
        ("B/R)$YT", "EN ARXH|"),
        ("BR)", "EPOIHSEN"),
        (")LHYM", "O QEOS"),
        (")T", ""),
        ("H/$MYM", "TON OURANON"),
        ("W/)T", "KAI"),
        ("H/)RC", "THN GHN"),
    ]),
    ("Gen 1:2 ^ text after the key", [
        ("W/H/)RC", "H DE GH"),
        ("HYTH", "HN"),
        ("THW", "AORATOS {g}"),
        ("W/BHW", "KAI AKATASKEUASTOS"),
        ("W/X$K", "KAI SKOTOS"),
        ("(L", "EPANW"),
        ("PNY", "THS"),
        ("THWM", "ABUSSOU"),
        ("W/RWX", "KAI PNEUMA"),
        (")LHYM", "QEOU"),
        ("MRXPT", "EPEFERETO {...}"),
        ("(L", "EPANW"),
        ("PNY", "TOU"),
        ("H/MYM", "UDATOS"),
    ]),
    ("Gen 1:3", [
        ("W/Y)MR", "KAI EIPEN"),
        (")LHYM", "O QEOS"),
        ("YHY", "GENHQHTW"),
        (")WR", "FWS"),
        ("W/YHY", "KAI EGENETO"),
        (")WR", "FWS"),
    ]),
    ("Gen 1:4", [
        ("W/YR)", "KAI EIDEN"),
        (")LHYM", "O QEOS"),
        (")T H/)WR", "TO FWS"),
        ("KY", "OTI"),
        ("+WB", "KALON {#}"),
        ("W/YBDL", "KAI DIEXWRISEN"),
        (")LHYM", "O QEOS"),
        ("BYN", "ANA MESON"),
        ("H/)WR", "TOU FWTOS"),
        ("W/BYN", "KAI ANA MESON"),
        ("H/X$K", "TOU SKOTOUS"),
    ]),
    ("Gen 1:5", [
        ("W/YQR)", "KAI EKALESEN"),
        (")LHYM", "O QEOS"),
        ("L/)WR", "TO FWS"),
        ("YWM", "HMERAN"),
        ("W/L/X$K", "KAI TO SKOTOS ~"),
        ("QR)", "EKALESEN ~"),
        ("LYLH", "NUKTA"),
        ("W/YHY", "KAI EGENETO"),
        ("(RB", "ESPERA"),
        ("W/YHY", "KAI EGENETO"),
        ("BQR", "PRWI"),
        ("YWM", "HMERA"),
        (")XD1", "MIA \"1\""),
    ]),
    # Gen 1:10 after Gen 1:1: Genese 1:1 never shows this block.
    ("Gen 1:10", [
        ("W/YQR)", "KAI EKALESEN"),
        (")LHYM", "O QEOS"),
        ("L/YB$H", "THN XHRAN"),
        (")RC", "GHN [[]]"),
    ]),
]

PS151 = [
    ("Ps151 1", [
        ("", "MIKROS HMHN EN TOIS ADELFOIS MOU"),
        ("", "KAI NEWTEROS EN TW| OIKW| TOU PATROS MOU"),
    ]),
    ("Ps151 2", [
        ("", "AI XEIRES MOU EPOIHSAN ORGANON"),
        ("", "OI DAKTULOI MOU HRMOSAN YALTHRION"),
    ]),
]

ABDIAS = [
    ("Obad 1", [
        ("XZWN", "ORASIS"),
        ("(BDYH", "ABDIOU"),
        ("KH", "TADE"),
        (")MR", "LEGEI"),
        (")DNY YHWH", "KURIOS O QEOS"),
        ("L/)DWM", "TH| IDOUMAIA|"),
    ]),
]

JOSUE_B = [
    ("JoshB 1:1", [
        ("W/YHY", "KAI EGENETO"),
        (")XRY", "META"),
        ("MWT", "THN TELEUTHN"),
        ("M$H", "MWUSH"),
    ]),
]

JOSUE_A = [
    ("JoshA 1:1", [
        ("W/YHY", "KAI EGENETO"),
        (")XRY", "META"),
        ("MWT", "TO TELEUTHSAI"),
        ("M$H", "MWUSHN"),
    ]),
]

README = [
    "Texte parall\u00e8le align\u00e9 h\u00e9breu / grec (\u00e9chantillon).",
    "",
    "Un fichier par livre. Chaque verset : une ligne de cl\u00e9 (\"Gen 1:1\"), puis une ligne par mot",
    "h\u00e9breu (translitt\u00e9ration consonantique, tabulation, grec en capitales), puis une ligne vide.",
    "Les marqueurs d'alignement ({#}, {g}, ~, [], [[]], ...) donnent les notes du verset.",
]


def blocks(verses):
    lines = []
    for key, words in verses:
        lines.append(key)
        lines += ["%s\t%s" % (hebrew, greek) for hebrew, greek in words]
        lines.append("")
    return lines


def files():
    """Relative path and lines of every file of the folder."""
    return {
        "modules/parallel/Genese": blocks(GENESE),
        # The last block of a file may end at the end of the file.
        "modules/parallel/Ps151": blocks(PS151)[:-1],
        "modules/parallel/Abdias": blocks(ABDIAS),
        "modules/parallel/Josue": blocks(JOSUE_B),
        "modules/parallel/JoshA": blocks(JOSUE_A),
        "modules/parallel/00.ReadMe.txt": README,
    }


def write_all(write):
    for rel, lines in files().items():
        write(rel, lines)


def _write_cp1252(root):
    def write(rel, lines):
        path = os.path.join(root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            for line in lines:
                f.write(line.encode("cp1252") + b"\r\n")
    return write


if __name__ == "__main__":
    write_all(_write_cp1252(sys.argv[1] if len(sys.argv) > 1 else "data"))
