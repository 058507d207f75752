// Draws the keyboard pictures of the sample data ("tools/grfontmap.jpg", "tools/hebfontmap.jpg")
// with the program's fonts, offscreen: draw_keyboard_maps <fonts folder> <data folder>.
#include "ui/platform/fonts.h"
#include "ui/studytools/keyboard_maps.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: draw_keyboard_maps FONTS_DIR DATA_DIR\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    orvanel::ui::registerProgramFonts(argv[1]);
    const QDir tools(QDir(QString::fromLocal8Bit(argv[2])).filePath(QStringLiteral("tools")));
    QDir().mkpath(tools.path());
    const bool greek = orvanel::ui::drawKeyboardMap(orvanel::ui::KeyboardMap::Greek)
                           .save(tools.filePath(QStringLiteral("grfontmap.jpg")), "JPG", 90);
    const bool hebrew = orvanel::ui::drawKeyboardMap(orvanel::ui::KeyboardMap::Hebrew)
                            .save(tools.filePath(QStringLiteral("hebfontmap.jpg")), "JPG", 90);
    if (!greek || !hebrew) {
        std::fprintf(stderr, "draw_keyboard_maps: cannot write the pictures into %s\n", qPrintable(tools.path()));
        return 1;
    }
    return 0;
}
