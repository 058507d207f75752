// The one edge between core text (Windows-1252 bytes) and Qt strings.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace orvanel::ui {

// Windows-1252 bytes to a QString. Every byte has a character: the five bytes the code page
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the C1 controls of the same value,
// so that any byte string survives a trip through a widget unchanged.
QString toQt(std::string_view bytes);

// A QString back to Windows-1252 bytes; a character the code page cannot hold becomes "?".
std::string fromQt(const QString& text);

}  // namespace orvanel::ui
