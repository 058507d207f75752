// main() for the window tests: the program's fonts and web engine settings go in place before
// the application starts, as in the program itself.
#pragma once

#include "ui/platform/fonts.h"
#include "ui/platform/locale.h"
#include "ui/platform/webview.h"

#include <QApplication>
#include <QTest>

#define ORVANEL_UI_TEST_MAIN(TestClass)                 \
    int main(int argc, char** argv) {                   \
        orvanel::ui::prepareFontConfig();               \
        orvanel::ui::prepareWebEngine();                \
        QApplication app(argc, argv);                   \
        orvanel::ui::installFrenchTranslations();       \
        orvanel::ui::registerProgramFonts();            \
        TestClass test;                                 \
        return QTest::qExec(&test, argc, argv);         \
    }
