// The "Nouveau Passage" chooser: its version list file, the preset from the active document
// window's caption, its chapter and verse lists, and what a click on a version does.
#pragma once

#include "core/display/remembered_passage.h"
#include "core/text/datafolder.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvanel {

inline constexpr std::string_view kChooserVersionListPath = "\\tools\\versions.ovf";
inline constexpr std::string_view kChooserChapterIndexPath = "\\modules\\TOB\\tob.txt";
inline constexpr std::string_view kChooserVerseIndexPath = "\\modules\\LSG\\lsgfr.txt";

inline constexpr std::string_view kChooserCaption = "Nouveau Passage";
inline constexpr std::string_view kIncompleteReferenceMessage = "La r\xE9" "f\xE9rence est incompl\xE8te !";
inline constexpr std::string_view kIncompleteReferenceTitle = "R\xE9" "f\xE9" "rence incompl\xE8" "te";

// The page builders the chooser calls itself.
enum class PageBuilder { NA27, Darby, Apparatus, Jerusalem, TOB, Vulgate, BFC, NET };

// One row of the chooser's version table. Page rows name their builder; the other rows hand
// a version code to the main window, with the reference trimmed or as typed.
struct ChooserVersion {
    std::string_view longName;  // Windows-1252 bytes, compared exactly after trimming the entry
    bool pageRoute;
    PageBuilder builder;        // page route
    std::string_view code;      // main-window route
    bool trimmed;               // main-window route: the reference is written trimmed
};

// The 47 rows in lookup order (the first equal long name decides).
extern const std::span<const ChooserVersion> kChooserVersions;

// The row for a list entry (trimmed, then compared exactly); nullptr when none.
const ChooserVersion* findChooserVersion(std::string_view entry);

// Every line of the version list file, untrimmed, empty lines included, in file order;
// empty when the file is missing.
std::vector<std::string> readChooserVersionList(const DataFolder& data);

// The preset read from the active document window's caption: the text after the last
// " - " (or the whole caption), cut at its first ":" into book, chapter and verse; none
// unless the book is one of the chooser's books.
struct ChooserPreset {
    std::string book;
    std::string chapter;
    std::string verse;
    std::string caption;  // book, blank, chapter, then ":" and the verse when there is one
};
std::optional<ChooserPreset> chooserPresetFromCaption(std::string_view caption);

// The chapter list: "1" … the number of runs of equal chapter fields among the chapter
// index's lines of the book (the 66 books and the further books of the Greek canon).
std::vector<std::string> chooserChapterList(const DataFolder& data, std::string_view book);

// The verse list: "1" … the number of the verse index's lines holding key, blank, the
// chapter (trimmed) and ":" (the 66 books only).
std::vector<std::string> chooserVerseList(const DataFolder& data, std::string_view book, std::string_view chapter);

// What a click on a list entry does, given the three boxes as they stand.
struct ChooserChoice {
    enum class Kind {
        Incomplete,  // a box is empty: the message, then the chooser again
        NoRow,       // the entry is not in the table: the chooser again
        Page,        // build the page, open it in a new document window, unload the chooser
        MainWindow,  // write `passage` into the main window's selectors, run its go button
    };
    Kind kind = Kind::NoRow;
    const ChooserVersion* row = nullptr;
    // Page route: the trimmed book, chapter and verse to hand to the builder.
    // Main-window route: the version code and the reference to write into the selectors.
    Passage passage;
    bool opensNetNotes = false;  // "The NET Bible": the notes window opens before the page
};
ChooserChoice chooseVersion(std::string_view entry, std::string_view book, std::string_view chapter,
                            std::string_view verse);

// The verse as the row's builder leaves it: the NA27, TOB and NET readers cut a range
// ("16-18") to its first verse, the others keep it.
std::string verseAfterBuilder(PageBuilder builder, std::string_view verse);

// The page route's document caption: the entry as listed (untrimmed), " - ", book, blank,
// chapter, ":", the verse as the builder left it.
std::string chooserPageCaption(std::string_view entry, const ChooserChoice& choice);

// The twelve names outside the 66 books that the chapter list knows.
extern const std::span<const std::string_view> kChooserFurtherBooks;

}  // namespace orvanel
