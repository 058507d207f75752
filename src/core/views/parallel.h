// The parallel page: one verse in three versions side by side, a two-row table (the version
// names, then the three verse texts). A column's text is the analysis window's verse box in
// that version, or for "TM"/"BHS" and "NTH" the Hebrew text buffer the Hebrew readers fill.
#pragma once

#include "core/text/word_run.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace orvanel {

// The entries of the three version boxes; "--" separates the groups and names no version.
inline constexpr std::array<std::string_view, 22> kParallelVersions = {
    "TM*", "--", "LXX", "NA27", "WH+", "Tischendorf+", "W/H & Strong", "Stephanus", "Scrivener", "--", "Vulgate",
    "--", "LSG", "Fillion", "Ostervald", "Crampon", "Darby", "Martin", "--", "NET", "ASV", "KJV"};

// The versions the boxes start on, left to right.
inline constexpr std::array<std::string_view, 3> kParallelStartVersions = {"TM*", "LSG", "NET"};

// The book box's list.
inline constexpr std::array<std::string_view, 72> kParallelBooks = {
    "Gen\xE8se", "Exode", "L\xE9vitique", "Nombres", "Deut\xE9ronome", "Josu\xE9", "Juges", "Ruth", "1 Samuel",
    "2 Samuel", "1 Rois", "2 Rois", "1 Chroniques", "2 Chroniques", "Esdras", "N\xE9h\xE9mie", "Esther", "Judith",
    "Tobit", "1 Maccab\xE9" "es", "2 Maccab\xE9" "es", "Psaumes", "Proverbes", "Eccl\xE9siaste",
    "Cantique des cantiques", "Job", "Sagesse", "Os\xE9" "e", "Amos", "Mich\xE9" "e", "Jo\xEBl", "Abdias", "Jonas",
    "Nahum", "Habbacuc", "Sophonie", "Agg\xE9" "e", "Zacharie", "Malachie", "Isa\xEF" "e", "J\xE9r\xE9mie",
    "Baruch", "Lamentations", "Ez\xE9kiel", "Daniel", "Matthieu", "Marc", "Luc", "Jean", "Actes", "Romains",
    "1 Corinthiens", "2 Corinthiens", "Galates", "Eph\xE9siens", "Philippiens", "Colossiens", "1 Thessaloniciens",
    "2 Thessaloniciens", "1 Timoth\xE9" "e", "2 Timoth\xE9" "e", "Tite", "Phil\xE9mon", "H\xE9" "breux", "Jacques",
    "1 Pierre", "2 Pierre", "1 Jean", "2 Jean", "3 Jean", "Jude", "R\xE9v\xE9lation"};

// The font of a column whose version sets none (the analysis window's plain font).
inline constexpr std::string_view kParallelNoFont = "Times New Roman";

// What the window says of a version code that no reader knows: "La version « ZZZ » est
// inconnue." (Windows-1252).
inline std::string parallelUnknownVersionMessage(std::string_view version) {
    return "La version \xAB " + std::string(version) + " \xBB est inconnue.";
}

// Where a column's text comes from.
enum class ParallelSource {
    VerseBox,         // the analysis window's verse box in that version
    MasoreticText,    // "TM" and "BHS": the Masoretic reader's buffer
    ModernHebrew,     // "NTH": the modern-Hebrew New Testament reader's buffer
};
ParallelSource parallelSource(std::string_view version);

// The name the Hebrew readers know a book by: "Nahum", "Habbacuc", "Isaïe" and "Ezékiel" of
// the book list are "Nahoum", "Habaquq", "Esaïe" and "Ezéchiel" there; others unchanged.
std::string hebrewReaderBook(std::string_view book);

// The first version when its box is empty: "NA27" for a New Testament book, else "TM".
std::string_view emptyFirstVersion(std::string_view book);

// A buffer column (UTF-8 text and its meta tag): taken byte for byte, its digits and ":"
// removed.
std::string bufferColumn(std::string_view buffer);
// Whether a buffer holds a verse's text beside its charset declaration.
bool bufferHoldsVerse(std::string_view buffer);

// A verse-box column: the text in a font tag of the box's font ("Bwgrkn" size 4, "Bwhebb"
// size 5), escaped for HTML; in a Latin-script font the French clean-ups and entities of
// fctAccentsHTML apply; every other byte above 127 becomes a numeric character reference, as
// the page declares UTF-8. Hebrew in a legacy code (`hebrew` set: the order its words are
// stored in, each word's letters in display order) reads right to left: its words go in
// reading order into a right-to-left span, each drawn left to right as stored, so that a
// wrapped verse's lines follow one another from top to bottom.
std::string verseBoxColumn(std::string_view font, std::string_view text,
                           std::optional<HebrewLineOrder> hebrew = std::nullopt);

// One column of the page: its version (as typed) and its text, ready for the page.
struct ParallelColumn {
    std::string version;
    std::string html;
};

// The caption of the window and title of the page: book chapter:verse " dans : " V1, V2 et V3.
std::string parallelCaption(std::string_view book, std::string_view chapter, std::string_view verse,
                            const std::array<ParallelColumn, 3>& columns);

// The page, each line preceded by a line break. Only the first column can be right-aligned,
// when its version is "BHS".
std::string parallelPage(std::string_view book, std::string_view chapter, std::string_view verse,
                         const std::array<ParallelColumn, 3>& columns);

}  // namespace orvanel
