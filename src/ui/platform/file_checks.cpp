#include "ui/platform/file_checks.h"

#include "ui/platform/text.h"

#include <QFile>

namespace orvanel::ui {

std::filesystem::path localPath(const QString& file) { return std::filesystem::path(QFile::encodeName(file).toStdString()); }

std::optional<QString> unreadableFile(const QString& file, std::uintmax_t limit) {
    const auto message = unreadableFileMessage(localPath(file), limit);
    if (!message) return std::nullopt;
    return toQt(*message);
}

std::optional<std::string> readCheckedFile(const QString& file) { return readFileBytes(localPath(file)); }

}  // namespace orvanel::ui
