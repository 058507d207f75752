"""Hand-made samples of the French Bible encyclopedias: the Westphal head-word list, letter
files and licence (modules/dictionnaires/West/), and a few Calmet articles (ref/bibli/calmet/).
Short texts of our own in the layouts the program reads. write(rel, lines) writes
Windows-1252 lines with CR LF ends; write_bytes(rel, data) writes a file as it is."""

# Head lines hold the head word alone; the article's lines follow. The list has the ABRA…
# group, a Y head word after the X group, and EZÉCHIAS, which e.txt does not hold.
WESTPHAL = {
    "a.txt": [
        ("AARON", ["Frère aîné de Moïse, de la tribu de Lévi, premier grand prêtre d'Israël.",
                   "Il fut le porte-parole de Moïse devant le Pharaon (Exode 4:14-16)."]),
        ("ABRAHAM", ["Patriarche, fils de Térach, né à Ur en Chaldée.",
                     "Dieu l'appela à quitter son pays pour Canaan (Genèse 12:1-3) ; père d'Isaac."]),
        ("ABRAHAM (SEIN D')", ["Image du repos des justes après la mort (Luc 16:22)."]),
        ("ABRAM", ["Premier nom d'Abraham (Genèse 17:5). Voir ABRAHAM."]),
        ("AGAR", ["Servante égyptienne de Sara, mère d'Ismaël (Genèse 16)."]),
        ("ÂNE", ["Animal de selle et de bât, monture des rois et des prophètes (Zacharie 9:9)."]),
    ],
    "b.txt": [
        ("BABEL", ["Ville de la plaine de Schinear où les hommes bâtirent une tour (Genèse 11:1-9)."]),
        ("BETHEL", ["Ville au nord de Jérusalem, où Jacob eut le songe de l'échelle (Genèse 28:19)."]),
    ],
    "e.txt": [
        ("ÉLIE", ["Prophète de Thischbé, au temps du roi Achab (1 Rois 17-19)."]),
        ("ÉTÉ", ["Saison des fruits, de juin à septembre en Palestine."]),
        ("ÈVE", ["La première femme, « mère de tous les vivants » (Genèse 3:20)."]),
    ],
    "o.txt": [
        ("OLIVIER", ["Arbre le plus répandu de Palestine ; son huile servait à l'onction."]),
        ("ONCTION", ["Consécration par l'huile des rois, des prêtres et des prophètes."]),
    ],
    "xyz.txt": [
        ("XERXÈS", ["Roi de Perse, l'Assuérus du livre d'Esther."]),
        ("YAHVÉ", ["Le nom propre du Dieu d'Israël (Exode 3:14-15)."]),
        ("ZACHARIE", ["Prophète du retour de l'exil, fils de Bérékia (Zacharie 1:1)."]),
        ("ZACHÉE", ["Chef des publicains de Jéricho, qui reçut Jésus chez lui (Luc 19:1-10)."]),
    ],
}
WESTPHAL_LIST_EXTRA = {"BETHEL": ["DAN"], "ÈVE": ["EZÉCHIAS"]}

LICENCE = [
    "Dictionnaire encyclopédique de la Bible - échantillon de démonstration d'Orvanel.",
    "Conditions d'utilisation : 1. Le texte peut être lu et cité librement. 2. Il peut être copié "
    "pour l'étude personnelle. 3. Il ne peut être vendu.",
]

LICENCE_RTF = (
    r"{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0\fswiss Arial;}}"
    r"\pard\qc\b\fs28 A. Westphal\par Dictionnaire encyclop\'e9dique de la Bible\b0\fs20\par\par"
    r"\pard\ql \'c9chantillon de d\'e9monstration d'Orvanel.\par "
    r"Page de garde et licence : le texte peut \'eatre lu et cit\'e9 librement.\par}"
)

CALMET = {
    "A/abraham.htm": ["<p><b>ABRAHAM</b>, fils de Tharé, naquit à Ur, en Chaldée.</p>",
                      "<p>Dieu lui promit une postérité nombreuse comme les étoiles du ciel.</p>"],
    "XYZ/zacharie.htm": ["<p><b>ZACHARIE</b>, fils de Barachie, l'un des douze petits prophètes.</p>"],
    "N/noel.htm": ["<p><b>NOËL</b>, la fête de la naissance de Jésus-Christ.</p>"],
    "É/elie.htm": ["<p><b>ÉLIE</b>, prophète, natif de Thesbé, au pays de Galaad.</p>"],
}


def write_all(write, write_bytes):
    west = "modules/dictionnaires/West/"
    head_words = []
    for file, articles in WESTPHAL.items():
        lines = []
        for head, text in articles:
            head_words.append(head)
            head_words.extend(WESTPHAL_LIST_EXTRA.get(head, []))
            lines.append(head)
            lines.extend(text)
        write(west + file, lines)
    write(west + "liste.txt", head_words)
    write(west + "copyright.txt", LICENCE)
    write_bytes(west + "copyright.rtf", LICENCE_RTF.encode("ascii"))
    for rel, lines in CALMET.items():
        write("ref/bibli/calmet/" + rel, lines)


if __name__ == "__main__":
    import os
    import sys
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "data")

    def _write(rel, lines):
        path = os.path.join(root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            for line in lines:
                f.write(line.encode("cp1252") + b"\r\n")

    def _write_bytes(rel, data):
        path = os.path.join(root, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)

    write_all(_write, _write_bytes)
