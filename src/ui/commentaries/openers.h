// The study aids opened at the current passage: the book-keyed commentaries (a PDF at the
// book's page, a book's volume, the Keil–Delitzsch page, the text commentaries) and the
// verse-keyed readers (the chanted verse, the OpenText pages, Vincent's chapter file).
#pragma once

#include <QString>

namespace orvanel::ui {

// The PDF window at the first page of the analysis window's book (Bloomfield: the main
// window's book), or "Ce livre n'est pas disponible.".
void fctExpositor();
void fctAlford();
void fctBloomfield();

// A new document window on the main window's book's volume, the document windows tiled side
// by side; "Nouveau Testament uniquement" for a book outside the New Testament.
void fctNIVCom();
void fctBengel();

// The Keil–Delitzsch window, modal, at the page of an Old Testament book and chapter; nothing
// for another book.
void fctKD(const QString& book, const QString& chapter);

// The chanted reading of the analysis window's Pentateuch verse, given to the browser window,
// which is then hidden so that only the sound remains. The archive's host is the setting
// "cantillation_site"; without one: "Fonction non disponible.".
void fctCantillation();

// The OpenText page of a New Testament chapter in the browser window: the word-group view for
// mode "mots", the clause view otherwise.
void fctOpenText(const QString& book, const QString& chapter, const QString& verse, const QString& mode);

// Vincent's word studies on the analysis window's New Testament chapter.
void fctLireVincentHTML();

}  // namespace orvanel::ui
