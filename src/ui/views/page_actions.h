// What the Glossor windows do with the page they built: open it in the in-program browser,
// save it as an HTML file, print it. Each acts on the window's own page, never on what another
// window last wrote to the scratch page.
#pragma once

#include <QString>
#include <string>

class QWidget;

namespace orvanel::ui {

class WebBrowser;

// Writes the page to the scratch page and sets the in-program browser's address to it. A modal
// window gives up its modality first, so that the browser can be used.
void openPageInBrowser(QWidget* window, const std::string& page);

// Asks for a file name and saves the page's export text there, whole or not at all. A cancelled
// dialog writes nothing; a file that cannot be written is reported. True when saved.
bool exportPage(QWidget* window, const std::string& page, const QString& dialogTitle);

// The print dialog, then the page shown in the view printed on the printer chosen.
void printPage(QWidget* window, WebBrowser* view);

// A window shown modal is shown again modeless (nothing when it is not modal).
void leaveModality(QWidget* window);

}  // namespace orvanel::ui
