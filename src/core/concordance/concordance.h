// The list concordance: every line of a text holding a word, with the occurrence and verse
// counts, as the concordance window lists them; and the compact reference list of its copy.
#pragma once

#include "core/text/datafolder.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanel::concordance {

// How a text's lines begin.
enum class LabelLayout {
    Verse,        // "Gen 1:1 text": book key, blank, chapter ":" verse, blank
    FrenchDash,   // "Phi-1-5-text": French book code, "-", chapter, "-", verse, "-"
    KeyDash,      // "Gen 1-1 text": book key, blank, chapter "-" verse, blank
    EnglishVerse  // "John 1:1 text": English book name, blank, chapter ":" verse, blank
};

// A text scanned by the window itself: its version code, file and label layout.
struct InlineText {
    std::string_view code;
    std::string_view file;
    LabelLayout layout;
};
extern const std::array<InlineText, 15> kInlineTexts;

// The codes served by concordance modules of their own.
extern const std::array<std::string_view, 15> kModuleCodes;

// The inline text of a version code (exact comparison), or nullptr.
const InlineText* inlineText(std::string_view code);

// The reference a line begins with ("Phm 1:5", under the book key) and where its verse text
// begins; nullopt for a line that does not begin with a label of that layout.
struct LineLabel {
    std::string reference;
    std::size_t textStart = 0;
};
std::optional<LineLabel> readLabel(std::string_view line, LabelLayout layout);

struct ConcordanceResult {
    bool searched = false;           // false for an empty search box: nothing is to change
    std::vector<std::string> lines;  // result lines, in file order
    std::int64_t occurrences = 0;
    std::int64_t verses = 0;
    std::string label;               // the count label, or the failure message
    bool failed = false;
};

// " 12 occurrences dans  9 versets".
std::string countLabel(std::int64_t occurrences, std::int64_t verses);

// The search of the window's search box text in the text of a version code. The word is
// sought as " word" (words that begin with it), letter case ignored, over whole lines; every
// occurrence so found counts. A line without a label of its text's layout is skipped, except in
// the English-named text, whose wrapped verses are listed under the record they continue.
ConcordanceResult concordanceSearch(const DataFolder& data, std::string_view versionCode, std::string_view searchBoxText);

// The reference a clicked result line begins with: its key (before the first blank), chapter
// (up to the first ":") and verse (from that ":" to the next blank or the line's end). A part
// the line lacks is empty.
struct HitReference {
    std::string key, chapter, verse;
};
HitReference cutHit(std::string_view resultLine);

// The copy: "Résultats pour "word"", the count label and the references grouped by book name.
std::string copyText(std::string_view searchText, std::string_view countLabelText, const std::vector<std::string>& lines);

}  // namespace orvanel::concordance
