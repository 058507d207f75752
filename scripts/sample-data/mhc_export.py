#!/usr/bin/python3
"""Exports Matthew Henry's Concise Commentary (SWORD module MHCC, Debian package
sword-comm-mhcc) into the layout of the verse-record commentaries:
  data/modules/MHC/MHC.txt   a header line "English book name chapter:verse", the entry's
                             paragraphs one a line, an empty line; Windows-1252, CR LF.
The concise commentary stands in for the unabridged one. Standard library only.
"""
import html
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from sword_export import BOOK_BY_NAME, ENTRY_RE  # noqa: E402

# The English book names of the program's catalogue (fctLivresFRtoEN), in canonical order.
ENGLISH = [
    "Genesis", "Exodus", "Leviticus", "Numbers", "Deuteronomy", "Joshua", "Judges", "Ruth",
    "1 Samuel", "2 Samuel", "1 Kings", "2 Kings", "1 Chronicles", "2 Chronicles", "Ezra",
    "Nehemiah", "Esther", "Job", "Psalms", "Proverbs", "Ecclesiastes", "Song of Solomon",
    "Isaiah", "Jeremiah", "Lamentations", "Ezekiel", "Daniel", "Hosea", "Joel", "Amos",
    "Obadiah", "Jonah", "Micah", "Nahum", "Habakkuk", "Zephaniah", "Haggai", "Zechariah",
    "Malachi", "Matthew", "Mark", "Luke", "John", "Acts", "Romans", "1 Corinthians",
    "2 Corinthians", "Galatians", "Ephesians", "Philippians", "Colossians", "1 Thessalonians",
    "2 Thessalonians", "1 Timothy", "2 Timothy", "Titus", "Philemon", "Hebrews", "James",
    "1 Peter", "2 Peter", "1 John", "2 John", "3 John", "Jude", "Revelation",
]

PARAGRAPH_RE = re.compile(r'<div\b[^>]*type="x-p"[^>]*/>|<title\b[^>]*>|</title>|<lb\b[^>]*/>|</row>')
TAG_RE = re.compile(r"<[^>]*>")


def mod2imp(sword_path=None):
    env = dict(os.environ)
    if sword_path:
        env["SWORD_PATH"] = sword_path
    done = subprocess.run(["mod2imp", "MHCC"], stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=env)
    return done.stdout.decode("utf-8", errors="replace"), done.returncode == 0 and not done.stderr.strip()


def export_raw():
    """The module's import text. The packaged configuration names a driver (zCom4) that does not
    read the packaged files (written for zCom): the module is read through a configuration of
    our own naming zCom first, and through the packaged one when that gives nothing."""
    work = tempfile.mkdtemp(prefix="orvanel-mhc-")
    try:
        os.makedirs(os.path.join(work, "mods.d"))
        os.symlink("/usr/share/sword/modules", os.path.join(work, "modules"))
        with open("/usr/share/sword/mods.d/mhcc.conf", encoding="utf-8", errors="replace") as f:
            conf = f.read()
        conf = re.sub(r"^ModDrv=.*$", "ModDrv=zCom", conf, flags=re.M)
        with open(os.path.join(work, "mods.d", "mhcc.conf"), "w", encoding="utf-8") as f:
            f.write(conf)
        raw, ok = mod2imp(work)
    finally:
        shutil.rmtree(work, ignore_errors=True)
    if not ok or "$$$Revelation" not in raw:
        raw, ok = mod2imp()
    if "$$$Revelation" not in raw:
        sys.exit("mhc_export: mod2imp gave no usable text for the module MHCC")
    return raw


def paragraphs(markup):
    text = PARAGRAPH_RE.sub("\n", markup)
    text = html.unescape(TAG_RE.sub("", text))
    for line in text.split("\n"):
        line = " ".join(line.split())
        if line:
            yield line


def records(raw):
    header, body = None, []
    for line in raw.split("\n"):
        if line.startswith("$$$"):
            if header and body:
                yield header, body
            header, body = None, []
            m = ENTRY_RE.match(line.rstrip("\r"))
            if m and m.group(1) in BOOK_BY_NAME and int(m.group(2)) > 0 and int(m.group(3)) > 0:
                header = "%s %d:%d" % (ENGLISH[BOOK_BY_NAME[m.group(1)][0]], int(m.group(2)), int(m.group(3)))
        elif header:
            body.extend(paragraphs(line))
    if header and body:
        yield header, body


def main(data):
    out = []
    for header, body in records(export_raw()):
        out.append(header)
        out.extend(body)
        out.append("")
    target = os.path.join(data, "modules", "MHC", "MHC.txt")
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with open(target + ".tmp", "wb") as f:
        f.write("\r\n".join(out).encode("cp1252", errors="replace"))
    os.replace(target + ".tmp", target)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "data")
