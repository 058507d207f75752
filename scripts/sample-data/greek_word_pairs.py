#!/usr/bin/python3
"""Makes the Greek/French word pairs tools/lexiquegr.txt from the Greek-French lexicon
lex/DicogrNT2.csv: one record a line, the head word and its first sense, both double-quoted.

Usage: greek_word_pairs.py DATA_FOLDER
"""
import os
import sys


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "data"
    with open(os.path.join(root, "lex/DicogrNT2.csv"), "rb") as f:
        lines = f.read().decode("cp1252").splitlines()
    pairs = []
    for line in lines:
        head, _, senses = line.partition(";")
        first = senses.split(";")[0].strip().replace('"', "'")
        if head and first:
            pairs.append('"%s","%s"' % (head.replace('"', "'"), first))
    os.makedirs(os.path.join(root, "tools"), exist_ok=True)
    with open(os.path.join(root, "tools/lexiquegr.txt"), "wb") as f:
        f.write(("\r\n".join(pairs) + "\r\n").encode("cp1252", "replace"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
