// What the Glossor windows do with the page they built: open it in the in-program browser,
// save it as an HTML file, print it. Each acts on the window's own page, never on what another
// window last wrote to the scratch page.
#pragma once

#include <filesystem>

#include <QString>
#include <string>
#include <string_view>

class QWidget;

namespace orvanel::ui {

class WebBrowser;
class WebView;

// Shows a page the program built (from data files): written to its working page in the user
// layer (a legacy path) and loaded from there. When the page cannot be written (a read-only
// user layer, a full disk), it is shown from memory all the same, with the working page's
// address as its base, so that its pictures and style sheets are found and the same guard
// applies (no script, nothing from the web); the working page an earlier look-up left is
// removed, and the failure is said once, with the file's path in the user folder and the
// reason. Scripts never run in such a page.
// A page taken from a data page (origin, its file) gets that file as its base address, so that
// its relative links and pictures lead where they lead in the data folder.
void showBuiltPage(WebBrowser* view, std::string_view legacyPath, std::string_view page,
                   const std::filesystem::path& origin = {});
void showBuiltPage(WebView* view, std::string_view legacyPath, std::string_view page,
                   const std::filesystem::path& origin = {});

// Shows a page the program built in the in-program browser: written to its working page, whose
// address the browser then shows, or shown from memory as above when it cannot be written.
void showPageInBrowser(std::string_view legacyPath, std::string_view page);

// Shows the page in the in-program browser from the scratch page, as showPageInBrowser does. A
// modal window gives up its modality first, so that the browser can be used.
void openPageInBrowser(QWidget* window, const std::string& page);

// Asks for a file name and saves the page's export text there, whole or not at all. A cancelled
// dialog writes nothing; a file that cannot be written is reported. True when saved.
bool exportPage(QWidget* window, const std::string& page, const QString& dialogTitle);

// The print dialog, then the page shown in the view printed on the printer chosen.
void printPage(QWidget* window, WebBrowser* view);

// A window shown modal is shown again modeless (nothing when it is not modal).
void leaveModality(QWidget* window);

}  // namespace orvanel::ui
