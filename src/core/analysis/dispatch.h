// The analysis window's show operation: the dispatch from a version code to the verse reader
// or window that shows it, as a table, and the operation that runs one display and returns
// everything the window then shows.
#pragma once

#include "core/analysis/passage.h"
#include "core/readers/verse/verse_reader.h"
#include "core/text/datafolder.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace orvanel {

// What the dispatcher does with the text a reader returns.
enum class ReaderOutput {
    AsIs,             // the text is the verse
    Trimmed,          // the text without leading and trailing blanks
    DropVerseLength,  // the text from the character after its first n, n = length of the verse
};

// When the row's font is set: before the call (the reader may set its own) or after it.
enum class FontStep { None, Before, After };

// Book name swapped by a row before its reader runs, in the book box and/or in the copy the
// reader receives.
struct BookSwap {
    std::string_view from;  // empty: no swap
    std::string_view to;
    bool inBox = false;
    bool inCopy = false;
};

// A window the row opens instead of (or besides) a reader.
enum class Companion {
    None,
    HebrewTextWindow,   // frmWLC, its version box set to `companionVersion`
    HebrewGreekWindow,  // frmBible.mnuBHSLXX_Click
    WhmWindow,          // frmWHM, fed with the verse and its first word selected
    JosephusPdf,        // frmPDF on \modules\JOS\jof.pdf at the page of the work
};

struct DispatchRow {
    int number = 0;                                   // 1..66, the order the codes are tested in
    std::span<const std::string_view> codes;          // exact, case-sensitive
    std::string_view reader;                          // procedure name; empty for rows without one
    VerseReaderFn read = nullptr;                     // nullptr for rows that show nothing themselves
    ReaderOutput output = ReaderOutput::AsIs;
    std::string_view font;
    int fontSize = 0;                                 // 0: size unchanged
    FontStep fontStep = FontStep::None;
    bool rightAligned = false;                        // the verse box right-aligned
    bool rightToLeft = false;                         // right-to-left reading order
    BookSwap bookSwap;
    bool headingBefore = false;                       // heading := book copy, " ", chapter, ":", verse
    std::string_view tip;                             // tool tip set after the reader
    bool noMatchStepAfter = false;                    // "Times New Roman", and " " for an empty verse
    bool showsNothing = false;                        // no reader output: the verse box stays empty
    Companion companion = Companion::None;
    std::string_view companionVersion;                // HebrewTextWindow: the version it is set to
    bool companionGo = false;                         // HebrewTextWindow: its go button runs
    bool companionFocus = false;                      // the companion window receives the focus
    std::span<const std::string_view> workingFiles;   // left by the reader for the word commands
};

// The 66 rows, in order.
std::span<const DispatchRow> dispatchTable();

// The first row holding the code (exact comparison); nullptr when no row does (the
// separators "**" and "--", "NEG+", a mistyped code, a capital shortcut letter).
const DispatchRow* dispatchRowFor(std::string_view version);

inline constexpr std::string_view kNotAvailableMessage = "Fonction non disponible.";

// What the analysis window says when a version's text file is missing or empty.
inline std::string missingTextMessage(std::string_view version) {
    return "Le texte de la version \xAB " + std::string(version) +
           " \xBB est introuvable ou vide dans le dossier des donn\xE9" "es.";
}

// What is said of a verse that the text does not hold: "Le verset Jean 3:16 est introuvable
// dans la version « NA27 ».", or without the version's part when several versions were read.
inline std::string verseNotFoundMessage(std::string_view book, std::string_view chapter, std::string_view verse,
                                        std::string_view version = {}) {
    std::string text = "Le verset " + verseHeading(book, chapter, verse) + " est introuvable";
    if (!version.empty()) text += " dans la version \xAB " + std::string(version) + " \xBB";
    return text + ".";
}

// What the analysis window says when a version's text was read but gave nothing for the verse:
// "Le verset Jean 1:99 n'existe pas dans la version « LSG »." (the verse box's notice says the
// same words). The blanks inside the quotes do not break, so a wrapped message never parts the
// code from its quotes.
inline std::string verseNotInTextMessage(std::string_view version, std::string_view book, std::string_view chapter,
                                         std::string_view verse) {
    return "Le verset " + verseHeading(book, chapter, verse) + " n'existe pas dans la version \xAB\xA0" +
           std::string(version) + "\xA0\xBB.";
}

// What the analysis window says of a verse range ("1-3") that a version's reader does not
// show: such a version shows one verse at a time; the verses are not said to be missing.
inline std::string oneVerseAtATimeMessage(std::string_view version, std::string_view verse) {
    return "La version \xAB\xA0" + std::string(version) +
           "\xA0\xBB affiche un seul verset \xE0 la fois : tapez un seul num\xE9ro de verset au lieu de \xAB\xA0" +
           std::string(verse) + "\xA0\xBB.";
}

// A verse box holding a range of verses joined by "-".
inline bool isVerseRange(std::string_view verse) { return verse.find('-') != std::string_view::npos; }

// Page of the complete works of Josephus for a work title: 603, 22, 1318; 0 for any other.
int josephusPdfPage(std::string_view title);

// One display of the analysis window. The caller hands a verse range of "LSG" or "NA27" to the
// passage print window first (printRange, core/analysis/passage.h), since that window may
// write its own version into the version box before the dispatch.
struct VerseDisplay {
    Passage passage;           // the boxes afterwards (shortcut expanded, book swapped by the row)
    std::string caption;       // the window caption
    bool shown = false;        // false: the verse box was empty and the display stopped there,
                               // leaving the verse box (and its text, font, heading) as it was
    const DispatchRow* row = nullptr;      // nullptr: no row matched (the no-match step ran)
    VerseResult verse;                     // text, font, direction, heading, tip, message
    std::string readerBook;                // the book copy the reader received (companions use it)
    bool unknownVersion = false;           // no row and no text of that code anywhere: no heading
};

// Runs the show operation on the passage: shortcut, caption, empty-verse stop, dispatch, the row's steps and the reader; writes the working files of the row's version
// (cleared when the reader did not give them). Never throws; failures are in `verse`.
VerseDisplay showVerse(const DataFolder& data, const Passage& passage);

// What a display leaves in one of its working files (empty when it leaves nothing there).
inline std::string workingFileOf(const VerseDisplay& d, std::string_view path) {
    for (const WorkingFile& f : d.verse.workingFiles)
        if (f.path == path) return f.content;
    return {};
}

// The verse as showVerse reads it, for the tools that only need a verse's text: no working
// file is written and the shared buffers are left as they were, so the analysis window's own
// verse and its word commands stay as the user left them.
VerseDisplay readVerse(const DataFolder& data, const Passage& passage);

// What the analysis window says in place of an empty verse box after a display (Windows-1252):
// where the verse is shown instead, or that the text or the verse is not there. Empty when the
// box holds a verse or the display stopped at an empty verse box.
std::string emptyVerseNotice(const VerseDisplay& display);

}  // namespace orvanel
