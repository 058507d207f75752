#include "ui/platform/fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <cstdlib>
#include <system_error>

namespace orvanel::ui {

std::filesystem::path programFontsDir() {
    if (const char* env = std::getenv("ORVANEL_FONTS_DIR"); env && *env) return env;
    std::error_code ec;
    const std::filesystem::path built = ORVANEL_BUILD_FONTS_DIR;
    if (std::filesystem::is_directory(built, ec)) return built;
    return std::filesystem::path(ORVANEL_INSTALL_DATA_DIR) / "fonts";
}

bool prepareFontConfig(const std::filesystem::path& fontsDir) {
    std::error_code ec;
    const auto conf = fontsDir / "fonts.conf";
    if (!std::filesystem::is_regular_file(conf, ec)) return false;
    // The file includes the system configuration, so replacing the variable loses nothing.
    return ::setenv("FONTCONFIG_FILE", conf.c_str(), 1) == 0;
}

QStringList registerProgramFonts(const std::filesystem::path& fontsDir) {
    QStringList families;
    const QDir dir(QString::fromStdString(fontsDir.string()));
    const auto files = dir.entryList({"*.ttf", "*.otf", "*.TTF", "*.OTF"}, QDir::Files, QDir::Name);
    for (const QString& name : files) {
        const int id = QFontDatabase::addApplicationFont(dir.filePath(name));
        if (id >= 0) families += QFontDatabase::applicationFontFamilies(id);
    }
    return families;
}

QFont fontOf(std::string_view family, double points, bool bold) {
    QFont f(QString::fromLatin1(family.data(), static_cast<qsizetype>(family.size())));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

}  // namespace orvanel::ui
