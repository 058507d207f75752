// The reading checks of the data folder (core/text/datafolder.h) for files named by a Qt path:
// the windows' own reads and the libraries that open a path themselves (PDF, DjVu, compiled
// help, sound, pictures) go through them, so a fifo, a device or an endless file is refused
// with a clear message instead of blocking or filling the memory.
#pragma once

#include "core/text/datafolder.h"

#include <QString>
#include <optional>
#include <string>

namespace orvanel::ui {

// The file's path for the core functions.
std::filesystem::path localPath(const QString& file);

// A file's path as messages give it: inside the data folder or the user folder, its path there
// ("modules/LSG/lsgfr.txt", the two folders holding the same tree); elsewhere, the path itself.
QString shownPath(const QString& file);

// The French message for a file that is there but fails the checks (its path as shownPath
// gives it); nullopt when it is missing or passes.
std::optional<QString> unreadableFile(const QString& file, std::uintmax_t limit = kMaxReadBytes);

// The whole file, read through the checks; nullopt when it fails them or cannot be read.
std::optional<std::string> readCheckedFile(const QString& file);

}  // namespace orvanel::ui
