// Entry points of the window tests. Every test file registers its test class under the class's
// name; the one window-test program runs the class named by its first argument, so each class
// still runs in a process of its own. The program's fonts and web engine settings go in place
// before the application starts, as in the program itself.
#pragma once

#include "ui/platform/fonts.h"
#include "ui/platform/locale.h"
#include "ui/platform/webview.h"

#include <QApplication>
#include <QTest>

namespace orvanel::uitest {

using Entry = int (*)(int argc, char** argv);

// Records a test class's entry point; returns true so that it can initialise a static.
bool registerEntry(const char* className, Entry entry);

}  // namespace orvanel::uitest

// Opens the body of a test class's own entry point (what main() would be in a program of its own).
#define ORVANEL_UI_TEST_ENTRY(TestClass)                                                       \
    static int orvanelUiTestEntry_##TestClass(int argc, char** argv);                          \
    [[maybe_unused]] static const bool orvanelUiTestRegistered_##TestClass =                    \
        orvanel::uitest::registerEntry(#TestClass, &orvanelUiTestEntry_##TestClass);           \
    static int orvanelUiTestEntry_##TestClass(int argc, char** argv)

// The usual entry point: fonts, web engine, French translations, then the test class.
#define ORVANEL_UI_TEST_MAIN(TestClass)                 \
    ORVANEL_UI_TEST_ENTRY(TestClass) {                  \
        orvanel::ui::prepareFontConfig();               \
        orvanel::ui::prepareWebEngine();                \
        QApplication app(argc, argv);                   \
        orvanel::ui::installFrenchTranslations();       \
        orvanel::ui::registerProgramFonts();            \
        TestClass test;                                 \
        return QTest::qExec(&test, argc, argv);         \
    }
