#!/usr/bin/python3
"""Writes a PDF whose every page shows the document's name and the page's number.

    make_pdf.py OUTPUT PAGES [TITLE]

Plain PDF 1.4 with the standard Helvetica font: no library needed. Texts are written in
Windows-1252 (WinAnsiEncoding), so accented French titles show as they are.
"""
import sys


def escape(text: str) -> bytes:
    raw = text.encode("cp1252", "replace")
    return raw.replace(b"\\", b"\\\\").replace(b"(", b"\\(").replace(b")", b"\\)")


def make_pdf(path: str, pages: int, title: str) -> None:
    name = path.replace("\\", "/").rsplit("/", 1)[-1]
    objects = []  # object bodies; object n is objects[n - 1]
    objects.append(b"<</Type/Catalog/Pages 2 0 R>>")
    objects.append(None)  # the page tree, once the kids are known
    objects.append(b"<</Type/Font/Subtype/Type1/BaseFont/Helvetica/Encoding/WinAnsiEncoding>>")
    kids = []
    for page in range(1, pages + 1):
        text = (b"BT /F1 28 Tf 60 700 Td (" + escape(title) + b") Tj ET\n"
                b"BT /F1 20 Tf 60 650 Td (" + escape(name) + b") Tj ET\n"
                b"BT /F1 72 Tf 60 450 Td (Page " + str(page).encode() + b") Tj ET\n")
        objects.append(b"<</Length " + str(len(text)).encode() + b">>\nstream\n" + text + b"endstream")
        content = len(objects)
        objects.append(b"<</Type/Page/Parent 2 0 R/MediaBox[0 0 612 792]"
                       b"/Resources<</Font<</F1 3 0 R>>>>/Contents " + str(content).encode() + b" 0 R>>")
        kids.append(len(objects))
    objects[1] = (b"<</Type/Pages/Count " + str(pages).encode() + b"/Kids["
                  + b" ".join(str(k).encode() + b" 0 R" for k in kids) + b"]>>")

    out = bytearray(b"%PDF-1.4\n%\xe2\xe3\xcf\xd3\n")
    offsets = []
    for number, body in enumerate(objects, 1):
        offsets.append(len(out))
        out += str(number).encode() + b" 0 obj\n" + body + b"\nendobj\n"
    xref = len(out)
    out += b"xref\n0 " + str(len(objects) + 1).encode() + b"\n0000000000 65535 f \n"
    for off in offsets:
        out += b"%010d 00000 n \n" % off
    out += (b"trailer\n<</Size " + str(len(objects) + 1).encode() + b"/Root 1 0 R>>\nstartxref\n"
            + str(xref).encode() + b"\n%%EOF\n")
    with open(path + ".tmp", "wb") as f:
        f.write(out)
    import os
    os.replace(path + ".tmp", path)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit("usage: make_pdf.py OUTPUT PAGES [TITLE]")
    out_path, count = sys.argv[1], int(sys.argv[2])
    make_pdf(out_path, count, sys.argv[3] if len(sys.argv) > 3 else out_path.rsplit("/", 1)[-1])
