// The list concordance: every line of a text holding a word, with the occurrence and verse
// counts, as the concordance window lists them; and the compact reference list of its copy.
#pragma once

#include "core/search/result_lines.h"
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
    EnglishVerse,  // "John 1:1 text": English book name, blank, chapter ":" verse, blank
    GospelMarker   // "Mt 1-1- text": Gospel code (Mt, Mc, Lc, Jn), blank, chapter "-" verse "-"
};

// A text scanned by the window itself: its version code, file and label layout; in a French
// text a word also begins after an elision ("l'ab\xEEme").
// An opening bracket or quotation mark, after which a word begins as after a blank:
// ( [ { " and the Windows-1252 left quotes and guillemet (\x91 \x93 \xAB).
inline bool isOpeningMark(char c) {
    return c == '(' || c == '[' || c == '{' || c == '"' || c == '\x91' || c == '\x93' || c == '\xAB';
}
// What a word of a modern text begins after, besides a blank: an opening mark, or a hyphen
// that joins two words ("au-dessus", "dit-il", "burnt-offering").
inline bool opensWord(char c) { return isOpeningMark(c) || c == '-'; }

struct InlineText {
    std::string_view code;
    std::string_view file;
    LabelLayout layout;
    bool french = false;
};
extern const std::array<InlineText, 15> kInlineTexts;

// The inline text of a version code (exact comparison), or nullptr.
const InlineText* inlineText(std::string_view code);

// How a concordance module compares the search text with its lines.
enum class Comparison {
    FoldedPrefix,        // words beginning with the text, letter case ignored
    StrippedWord,        // whole words, both sides without accents, breathings, punctuation, case
    StrippedFormWord,    // as StrippedWord, over the forms of a parsed text's items (its text),
                         // never their lemmas or parsing codes
    ExactPrefix,         // words beginning with the text, compared as typed
    StrippedExactPrefix, // words beginning with the text, both sides without accents and breathings
    ExactAnywhere,       // the text anywhere, compared as typed; one count per line
    HebrewPrefix         // words beginning with the text, in a text stored last letter first
                         // (a word's beginning ends its stored form, before a blank, a maqqef or
                         // the line's end); a text without points compared with the verse's letters
};

// What a hit adds to the result list.
enum class ResultLayout {
    Reference,  // "Mat 1:1 ": the reference and one blank
    ShortText   // the first 50 characters of the line as read, then "..."
};

// The wording of the count label ("12 occurrences in 9 verses" in each text's own form).
enum class Wording {
    Plain,        // "12 occurrences dans 9 versets."
    Spaced,       // " 12 occurrences dans  9 versets."
    SpacedNoStop, // " 12 occurrences dans  9 versets"
    Slash,        // " 12 occ /  9 versets."
    SlashSingle,  // " 12 occ / 9 versets."
    SlashNoStop,  // " 12 occ /  9 versets"
    Comma,        // "12 occurrences, dans 9 versets."
    Passages      // "9 passages trouv\xE9s." (the verse count alone)
};

// A text served by a concordance module of its own.
struct ModuleText {
    std::string_view code;
    std::string_view file;
    LabelLayout layout;
    bool continued;  // records run on over lines without a label, listed under their record
    Comparison comparison;
    ResultLayout result;
    Wording wording;
};
extern const std::array<ModuleText, 14> kModuleTexts;

// The module text of a version code (exact comparison), or nullptr. "Hom\xE8re / H\xE9siode"
// has none: its concordance is the corpus window's.
const ModuleText* moduleText(std::string_view code);

// The count label in a wording.
std::string countLabel(Wording wording, std::int64_t occurrences, std::int64_t verses);

// The reference a line begins with ("Phm 1:5", under the book key) and where its verse text
// begins; nullopt for a line that does not begin with a label of that layout.
struct LineLabel {
    std::string reference;
    std::size_t textStart = 0;
};
std::optional<LineLabel> readLabel(std::string_view line, LabelLayout layout);
// Whether readLabel finds a label there, without making its reference.
bool hasLabel(std::string_view line, LabelLayout layout);

// Where the verse text of a line of that layout begins, judged by the label's shape alone (the
// book key is not looked up); 0 for a line that does not begin with such a label.
using LabelEndFn = std::size_t (*)(std::string_view line);
LabelEndFn labelEndOf(LabelLayout layout);

struct ConcordanceResult {
    bool searched = false;           // false for an empty search box: nothing is to change
    search::ResultLines lines;       // result lines, in file order
    std::int64_t occurrences = 0;
    std::int64_t verses = 0;
    std::string label;               // the count label, or the failure message
    bool failed = false;
};

// " 12 occurrences dans  9 versets".
std::string countLabel(std::int64_t occurrences, std::int64_t verses);

// The search of the window's search box text in the text of a version code. In the inline
// texts the word is sought as " word" (words that begin with it, the first word of a verse
// too), letter case ignored; the module texts compare as their row says. Verse labels are never
// searched. Every occurrence
// so found counts. A line without a label of its text's layout is skipped, except in the texts
// whose records run on, where it is listed under the record it continues. A file that cannot be
// read, or a code no text serves, fails with a message in `label`.
ConcordanceResult concordanceSearch(const DataFolder& data, std::string_view versionCode, std::string_view searchBoxText);

// The search of one module text (what concordanceSearch runs for its code).
ConcordanceResult searchModule(const DataFolder& data, const ModuleText& text, std::string_view searchBoxText);

// The lemma searches: the lemma of a word taken from the parsed-verse scratch file
// (\modules\WHpars\morphwh.txt, the first line that holds the word, letter case ignored), and
// every verse of the parsed New Testament (na27p.txt) or of the parsed Septuagint (lxx.txt) with
// an item of that lemma; each such item counts. No lemma found: a message, no list.
struct LemmaSearch {
    ConcordanceResult result;
    std::string lemma;  // empty when none was found
};
LemmaSearch fctRechercheLemmatiqueNA27(const DataFolder& data, std::string_view word);
LemmaSearch fctRechercheLemmatiqueLXX(const DataFolder& data, std::string_view word);
// The items of a lemma (the Bwgrkn lemma as the parsed texts write it) in the parsed Septuagint.
ConcordanceResult lemmaItemsLXX(const DataFolder& data, std::string_view lemma);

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
