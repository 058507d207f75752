// Helpers for the main-window tests: whole files read and written as bytes, and the child
// windows of one kind open in the main window.
#pragma once

#include "ui/shell/frmMain.h"

#include <QList>
#include <QMdiSubWindow>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace orvanel::ui::shelltest {

// What a written page with Windows-1252 letters and no declaration of its own gets in front.
inline const std::string kDeclared1252 = "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">\r\n";

inline std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// The open child windows whose form is a W, in the main window's order.
template <class W>
QList<W*> childForms(const frmMain* main) {
    QList<W*> out;
    for (QMdiSubWindow* sub : main->childWindows())
        if (auto* w = qobject_cast<W*>(sub->widget())) out << w;
    return out;
}

}  // namespace orvanel::ui::shelltest
