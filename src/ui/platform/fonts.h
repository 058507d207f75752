// The program's own fonts under the legacy family names (Bwgrkn, Bwhebb, SPIonic …), which
// draw the Latin letters of the legacy codes as Greek or Hebrew glyphs.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <string_view>

namespace orvanel::ui {

// The folder that holds the program's fonts and their fonts.conf: the build tree's folder
// when it exists, else the installed one. ORVANEL_FONTS_DIR overrides both.
std::filesystem::path programFontsDir();

// Before the QApplication exists: names the fonts folder's fonts.conf in FONTCONFIG_FILE, so
// that fontconfig (and through it the web engine) finds the fonts. False when there is none.
bool prepareFontConfig(const std::filesystem::path& fontsDir = programFontsDir());

// After the QApplication exists: adds every .ttf and .otf of the folder to Qt's font
// database. Returns the families added.
QStringList registerProgramFonts(const std::filesystem::path& fontsDir = programFontsDir());

// A font of a family (ASCII name), in points, bold or not: how the windows set their captions'
// and boxes' fonts.
QFont fontOf(std::string_view family, double points, bool bold = false);

}  // namespace orvanel::ui
