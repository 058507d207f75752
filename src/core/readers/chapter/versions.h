// The chapter readers' version table: for every version code that the main window's go
// procedure knows, the text file, its line layout, the caption, the font and how the
// chapter is shown. One table; the readers and the dispatch both read it.
#pragma once

#include "core/readers/chapter/bookschemes.h"

#include <span>
#include <string_view>

namespace orvanel::chapter {

enum class Layout {
    KeyedLines,       // one verse a line, beginning with a label (book part, chapter, verse)
    KeyedFields,      // the same label at the start of comma-separated fields
    HeadedVerseText,  // a book line, "Chapitre N" lines, numbered verse lines, continuation lines
    HeadedBlocks,     // a heading line "Ge 1:1", then the verse's text lines
    BracketedMarker,  // "(Genèse 1:1 <word>) " inside a line, continuation lines
    SaciText,         // capitalised book and "CHAPITRE"/"PSAUME" lines, or "Book N" lines
    ChouraquiText,    // "Book N" chapter lines, one verse a line, an empty line after
    TmnText,          // "** Book **", "Chapitre_N " with verse 1, then numbered lines
    None,             // no file: another part of the program serves the code
};

// What follows a keyed verse line until the next verse.
enum class Continuation {
    None,
    UntilStopText,     // lines up to one that contains the book part and a blank
    UntilDashedStart,  // lines up to one with "-" as its 2nd, 3rd or 4th character
    UntilDigitDash,    // lines up to one that holds a digit followed by "-"
};

enum class Display {
    Page,       // chapter page shown in a document window
    PlainText,  // plain chapter text shown in a plain text window
    Delegated,  // a reader or window of another area builds what is shown
};

enum VersionFlag : unsigned {
    kTildeToComma = 1u << 0,      // Latin-script text: "~" stands for ","
    kSegondFixes = 1u << 1,       // " '" -> "'", " -" -> "-"
    kNewTestamentOnly = 1u << 2,  // refuses any other book (no page, empty path)
    kCutRange = 1u << 3,          // a verse range "a-b" is cut to its first verse
    kTrimmedHeadings = 1u << 4,   // heading lines may have blanks around them
    kPerBookFile = 1u << 5,       // `file` is a folder; the book part names the file
    kFontByTestament = 1u << 6,   // transliterated text: one font per testament
    kEmptyLineBetween = 1u << 7,  // plain text: an empty line between verse lines
    kWritesBhsText = 1u << 8,     // plain text also written to \tools\bhstxt.txt
    kMasoreticOrder = 1u << 9,    // OLB words stored in reading order: turned for display
};

// How the label of a keyed verse is written: book part, `afterBook`, chapter,
// `afterChapter`, verse, `afterVerse`, then the verse text. For a bracketed marker,
// `afterVerse` is the marker's closing word (" FreBBB) ").
struct LabelForm {
    std::string_view afterBook;
    std::string_view afterChapter;
    std::string_view afterVerse;
};

struct ChapterVersion {
    std::string_view code;       // version code as the version lists hold it
    std::string_view procedure;  // named reader serving the code; empty: the generic reader
    std::string_view file;       // legacy path of the text (a folder for kPerBookFile)
    std::string_view fileNewTestament;  // second file for the New Testament, if any
    Layout layout;
    BookScheme scheme;
    LabelForm label;
    Continuation continuation;
    std::string_view caption;   // version's long name (window caption)
    std::string_view font;      // display font
    int fontSize;
    bool rightToLeft;
    Display display;
    std::string_view pagePath;  // where the page is written (Display::Page)
    unsigned flags;
};

extern const std::span<const ChapterVersion> kChapterVersions;

// The row of a version code (exact, case-sensitive), or nullptr.
const ChapterVersion* findChapterVersion(std::string_view code);

}  // namespace orvanel::chapter
