"""Verses over several lines in the hand-made samples whose verse readers gather continuation
lines (NBS, NS21, BDL, BA, Tresmontant), and the NBS book file of Apocalypse, whose name is not
the French book name. Called by handmade.py once it has written the files: each split cuts one
stored verse line in two at the given words.
"""
import os

# (file, the start of the verse's line, the words the second line begins with)
SPLITS = [
    ("modules/NBS/Genèse.txt", "1-26 ", "sur les oiseaux"),
    ("modules/NS21/NS21.txt", "Jn 3:16* ", "afin que"),
    ("modules/BDL/bdl.txt", "(Jean 3:16 Liturgie) ", "afin que"),
    ("modules/BA/BA.txt", "(Jean 3:16 FreBBB) ", "afin que"),
    ("modules/TRES/Tresmontant.txt", "Jn 3-16- ", "afin que"),
]

# Louis Segond 1910, Apocalypse 22:21.
NBS_APOCALYPSE = ["22-21 Que la grâce du Seigneur Jésus soit avec tous!"]


def read(root, rel):
    with open(os.path.join(root, rel), "rb") as f:
        return f.read().decode("cp1252").split("\r\n")[:-1]


def split_verse(lines, start, words):
    out = []
    for line in lines:
        cut = line.find(" " + words) if line.startswith(start) else -1
        if cut < 0:
            out.append(line)
        else:
            out += [line[:cut], line[cut + 1:]]
    return out


def amend(root, write):
    for rel, start, words in SPLITS:
        write(rel, split_verse(read(root, rel), start, words))
    write("modules/NBS/Apocalypse.txt", NBS_APOCALYPSE)
