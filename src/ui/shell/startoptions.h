// Where the program's two data layers are, from the command line and the environment.
#pragma once

#include <QString>
#include <QStringList>
#include <filesystem>
#include <functional>
#include <optional>

namespace orvanel::ui {

struct StartOptions {
    std::filesystem::path dataDir;      // read-only data layer (modules/, lex/, tools/, ref/)
    std::filesystem::path userDataDir;  // writable user layer
    std::filesystem::path builtDataDir; // files the build drew (data/ beside the program), read last; empty when there are none
};

// Reads an environment variable; empty when unset.
using EnvironmentReader = std::function<QString(const char*)>;
QString systemEnvironment(const char* name);

// The data layer: --data DIR, else ORVANEL_DATA, else the source tree's data folder when the
// program runs from its build tree (`programDir`, the running program's folder, is the build
// folder), else the installed data folder. The user layer: --user-data DIR, else
// $XDG_DATA_HOME/orvanel, else ~/.local/share/orvanel. From the build tree, or from a copy of
// the build folder that keeps its data/tools/, the files the build drew are read too. `dataOption` and `userDataOption` are the options' values (empty when not
// given); an empty `programDir` stands for the running program's folder.
StartOptions resolveStartOptions(const QString& dataOption, const QString& userDataOption,
                                 const EnvironmentReader& env = systemEnvironment, const QString& programDir = {});

// Whether a program in `programDir` is the one the build tree holds.
bool runsFromBuildTree(const QString& programDir);

}  // namespace orvanel::ui
