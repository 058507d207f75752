// The program speaks French whatever the system's language: Qt's own texts (message box
// buttons, edit menus), the web view's menus and every date shown.
#pragma once

#include <QLocale>
#include <QStringList>

namespace orvanel::ui {

// French as written in France.
QLocale programLocale();

// Before the QApplication exists: the program's locale becomes Qt's default, which the web
// engine also takes for its own texts.
void prepareProgramLocale();

// After the QApplication exists: loads Qt's French translations (Qt's own and the web
// engine's, where installed). Returns the catalogues loaded.
QStringList installFrenchTranslations();

}  // namespace orvanel::ui
