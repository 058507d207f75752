// The plain text of a rich-text (RTF) file, for a text box that shows it without its styles.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvanel {

// A stretch of text in one style.
struct RtfRun {
    std::string text;  // Windows-1252 bytes; "\line" is a CR LF inside the paragraph
    bool bold = false;
    bool italic = false;
    int halfPoints = 24;  // "\fs": the size in half points (24: 12 pt)
};

// A paragraph ("\par" ends one) and its alignment ("\ql", "\qc", "\qr", "\qj"; "\pard"
// returns to the left).
struct RtfParagraph {
    enum class Align { Left, Centre, Right, Justify } align = Align::Left;
    std::vector<RtfRun> runs;
};

// The text of the file in paragraphs with their styles, read by the rules of rtfToText (groups
// keep their own style); the last paragraph is the text after the last "\par", maybe empty.
std::vector<RtfParagraph> rtfParagraphs(std::string_view rtf);

// Control words are dropped, "\par" and "\line" become CR LF, "\tab" a tab, "\'xx" the byte
// xx, "\\" "\{" "\}" the character itself; the font, colour and style tables, the document
// information and the "\*" groups are skipped whole. Unbalanced braces or a cut control word
// end the text where they stand.
std::string rtfToText(std::string_view rtf);

}  // namespace orvanel
