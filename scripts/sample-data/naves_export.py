#!/usr/bin/env python3
"""Exports Nave's Topical Bible (SWORD module of the Debian package sword-dict-naves, read with
mod2imp) into the topical index layout of data/modules/dictionnaires/torrey/:

- listetorrey.txt: one topic name a line, in the order of the topic text;
- torrey.txt: each topic's name alone as its head line, then its lines: a "→" item as a "-"
  line, a "See …" item as a "." note, other items and numbered senses as plain lines, Bible
  references as text.

Windows-1252, CR LF line ends. Usage: naves_export.py DATA_DIR
"""
import html
import re
import subprocess
import sys
from pathlib import Path

TAG = re.compile(r"<[^>]+>")
BLANKS = re.compile(r"\s+")


def plain(fragment: str) -> str:
    text = html.unescape(TAG.sub("", fragment))
    return BLANKS.sub(" ", text).strip()


def topic_lines(body: str) -> list[str]:
    # Line starts: "<lb/>" (a "→" item when the arrow follows) and each list item.
    body = body.replace("<item>", "\n<item>").replace("</item>", "\n").replace("<lb/>", "\n")
    lines = []
    for raw in body.split("\n"):
        is_item = raw.startswith("<item>")
        text = plain(raw)
        if not text:
            continue
        arrow = text.startswith("→")
        if arrow:
            text = text[1:].strip()
        if text.startswith("See ") and (is_item or arrow):
            lines.append(". " + text)
        elif arrow:
            lines.append(". " + text)
        else:
            lines.append(text)
    return lines


def to_cp1252(text: str) -> str:
    return text.encode("cp1252", errors="replace").decode("cp1252")


def main() -> int:
    out_dir = Path(sys.argv[1]) / "modules" / "dictionnaires" / "torrey"
    imp = subprocess.run(["mod2imp", "Nave"], check=True, capture_output=True).stdout.decode("utf-8")
    names, text = [], []
    name = None
    for line in imp.splitlines():
        if line.startswith("$$$"):
            name = line[3:].strip()
            continue
        if name is None or not line.strip():
            continue
        names.append(to_cp1252(name))
        text.append(to_cp1252(name))
        text.extend(to_cp1252(l) for l in topic_lines(line))
        name = None
    out_dir.mkdir(parents=True, exist_ok=True)
    for file, lines in (("listetorrey.txt", names), ("torrey.txt", text)):
        tmp = out_dir / (file + ".tmp")
        tmp.write_bytes(("\r\n".join(lines) + "\r\n").encode("cp1252", errors="replace"))
        tmp.replace(out_dir / file)
    print(f"naves_export: {len(names)} topics, {len(text)} lines written to {out_dir}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
