// A verse's page at an online site, in a new document window of the main window.
#pragma once

#include <QString>

namespace orvanel::ui {

// A new document window on the address under the caption; the document windows are then tiled
// horizontally. Each call opens one more window.
// An address that is empty or no web address says that the site of the setting named is not set.
void openVersePage(const QString& address, const QString& caption, const char* siteSetting);

}  // namespace orvanel::ui
