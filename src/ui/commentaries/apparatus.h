// The apparatus page of a verse in a new document window, and the apparatus window opened from
// the analysis window's word menu.
#pragma once

#include <QString>

#include <string>

namespace orvanel::ui {

// Builds the apparatus page (hosts from the settings) and shows it in a new document window under
// `caption`, tiled with the others. A book outside the New Testament, or a page that cannot be
// written, gets a message box and no window. Returns whether a window opened.
bool showApparatusPage(const std::string& book, const std::string& chapter, const std::string& verse,
                       const QString& caption);

// Whether the apparatus covers a book (a French book name): the New Testament only. Outside it
// the user is told so in a message box.
bool apparatusCovers(const QString& book);

// Loads and shows the apparatus window (it copies the analysis window's passage).
void showApparatusWindow();

}  // namespace orvanel::ui
