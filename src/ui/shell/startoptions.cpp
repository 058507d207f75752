#include "ui/shell/startoptions.h"

#include <QCoreApplication>
#include <QDir>
#include <system_error>

namespace orvanel::ui {

namespace {

std::filesystem::path toPath(const QString& s) { return std::filesystem::path(s.toStdString()); }

}  // namespace

QString systemEnvironment(const char* name) { return qEnvironmentVariable(name); }

bool runsFromBuildTree(const QString& programDir) {
    std::error_code ec;
    const auto program = std::filesystem::weakly_canonical(toPath(programDir), ec);
    if (ec) return false;
    const auto build = std::filesystem::weakly_canonical(ORVANEL_BUILD_DIR, ec);
    return !ec && program == build;
}

StartOptions resolveStartOptions(const QString& dataOption, const QString& userDataOption,
                                 const EnvironmentReader& env, const QString& programDir) {
    StartOptions o;
    std::error_code ec;
    const QString folder = programDir.isEmpty() ? QCoreApplication::applicationDirPath() : programDir;
    const bool fromBuildTree = runsFromBuildTree(folder);
    // The files the build drew lie in data/ beside the program: in the build tree, and in a
    // build folder copied elsewhere whole.
    if (fromBuildTree) o.builtDataDir = ORVANEL_BUILD_DATA_DIR;
    else if (const auto beside = toPath(folder) / "data"; std::filesystem::is_directory(beside / "tools", ec))
        o.builtDataDir = beside;
    if (!dataOption.isEmpty()) {
        o.dataDir = toPath(dataOption);
    } else if (const QString e = env("ORVANEL_DATA"); !e.isEmpty()) {
        o.dataDir = toPath(e);
    } else if (fromBuildTree && std::filesystem::is_directory(ORVANEL_SOURCE_DATA_DIR, ec)) {
        o.dataDir = ORVANEL_SOURCE_DATA_DIR;
    } else {
        o.dataDir = ORVANEL_INSTALL_DATA_DIR;
    }

    if (!userDataOption.isEmpty()) {
        o.userDataDir = toPath(userDataOption);
    } else if (const QString xdg = env("XDG_DATA_HOME"); !xdg.isEmpty()) {
        o.userDataDir = toPath(xdg) / "orvanel";
    } else {
        const QString home = env("HOME");
        o.userDataDir = toPath(home.isEmpty() ? QDir::homePath() : home) / ".local/share/orvanel";
    }
    o.dataDir = std::filesystem::absolute(o.dataDir, ec);
    o.userDataDir = std::filesystem::absolute(o.userDataDir, ec);
    return o;
}

}  // namespace orvanel::ui
