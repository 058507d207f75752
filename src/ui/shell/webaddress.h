// Addresses of the settings that the shell windows open outside the program.
#pragma once

#include <QString>
#include <QUrl>

namespace orvanel::ui {

// An http or https address with a host; an empty address for anything else (an empty
// setting means there is no such page).
QUrl webAddress(const QString& address);

}  // namespace orvanel::ui
