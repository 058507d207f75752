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
};

// Reads an environment variable; empty when unset.
using EnvironmentReader = std::function<QString(const char*)>;
QString systemEnvironment(const char* name);

// The data layer: --data DIR, else ORVANEL_DATA, else the source tree's data folder when the
// program runs from its build tree, else the installed data folder. The user layer:
// --user-data DIR, else $XDG_DATA_HOME/orvanel, else ~/.local/share/orvanel.
// `dataOption` and `userDataOption` are the options' values (empty when not given).
StartOptions resolveStartOptions(const QString& dataOption, const QString& userDataOption,
                                 const EnvironmentReader& env = systemEnvironment);

}  // namespace orvanel::ui
