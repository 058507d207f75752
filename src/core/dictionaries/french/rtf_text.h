// The plain text of a rich-text (RTF) file, for a text box that shows it without its styles.
#pragma once

#include <string>
#include <string_view>

namespace orvanel {

// Control words are dropped, "\par" and "\line" become CR LF, "\tab" a tab, "\'xx" the byte
// xx, "\\" "\{" "\}" the character itself; the font, colour and style tables, the document
// information and the "\*" groups are skipped whole. Unbalanced braces or a cut control word
// end the text where they stand.
std::string rtfToText(std::string_view rtf);

}  // namespace orvanel
