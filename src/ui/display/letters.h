// Greek and Hebrew held in a legacy code, as the Unicode letters that code's font draws: for the
// places that cannot take the legacy font, window titles above all (the window manager draws
// them in its own font) and help lines in a plain font.
#pragma once

#include <QString>
#include <string_view>

namespace orvanel::ui {

// `text` as shown in `fontFamily` ("Bwgrkn", "SPIonic", "Bwhebb", "OLBHEB" …); text of any
// other font as it stands.
QString legacyLetters(std::string_view text, std::string_view fontFamily);

}  // namespace orvanel::ui
