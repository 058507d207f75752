#include "ui/platform/file_checks.h"

#include "ui/platform/appdata.h"
#include "ui/platform/text.h"

#include <QFile>

namespace orvanel::ui {

std::filesystem::path localPath(const QString& file) { return std::filesystem::path(QFile::encodeName(file).toStdString()); }

QString shownPath(const QString& file) {
    // The path as named (a link in the data folder is named by its own place, not its target's).
    std::error_code ec;
    const auto path = std::filesystem::absolute(localPath(file), ec).lexically_normal();
    if (ec) return file;
    const DataFolder& folder = dataFolder();
    for (const auto* root : {&folder.dataDir(), &folder.userDir()}) {
        if (root->empty()) continue;
        std::error_code rootEc;
        for (const auto& base : {std::filesystem::absolute(*root, rootEc).lexically_normal(),
                                 std::filesystem::weakly_canonical(*root, rootEc)}) {
            if (rootEc) continue;
            const auto rel = path.lexically_relative(base.has_filename() ? base : base.parent_path());
            if (!rel.empty() && *rel.begin() != ".." && rel != ".")
                return QFile::decodeName(rel.generic_string().c_str());
        }
    }
    return file;
}

std::optional<QString> unreadableFile(const QString& file, std::uintmax_t limit) {
    const auto message = unreadableFileMessage(localPath(file), limit);
    if (!message) return std::nullopt;
    return toQt(*message).replace(file, shownPath(file));
}

std::optional<std::string> readCheckedFile(const QString& file) { return readFileBytes(localPath(file)); }

}  // namespace orvanel::ui
