#include "ui/display/letters.h"

#include "core/catalogue/unicode_input.h"

namespace orvanel::ui {

QString legacyLetters(std::string_view text, std::string_view fontFamily) {
    return QString::fromStdString(legacyToUnicode(text, fontFamily));
}

}  // namespace orvanel::ui
