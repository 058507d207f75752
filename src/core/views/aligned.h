// The aligned Hebrew-Greek text: each Hebrew word of an Old Testament verse beside the
// Septuagint words that render it, one file per book under \modules\parallel\. A file is a
// sequence of blocks: a key line ("Gen 1:1 ..."), word lines (Hebrew in the WHM
// transliteration, a tab, Greek in the Grenet code), an empty line or the end of the file.
// Alignment markers in the word lines become notes and are taken out before display.
#pragma once

#include "core/text/datafolder.h"
#include "core/views/glossed.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvanel {

inline constexpr std::string_view kAlignedTextFolder = "\\modules\\parallel\\";
inline constexpr std::string_view kBhsLxxGlossedPage = "\\modules\\TC\\bhslxx.htm";

// One book of the aligned text.
struct AlignedBook {
    std::string_view name;   // French name, compared exactly
    std::string_view alias;  // another name that selects the row ("" for none)
    std::string_view key;    // key code of the verse keys
    std::string_view file;   // file name under \modules\parallel\ (no extension)
    bool chapterInKey;       // false: the key is the code and the verse alone
};

// The 45 books, in the order of the look-up.
std::span<const AlignedBook> alignedBooks();
// The 45 names of the aligned window's book list, in its order.
std::span<const std::string_view> alignedWindowBooks();

// The file and key of a verse.
struct AlignedVerseFile {
    std::string key;   // "Gen 1:1", "Ps151 2"
    std::string path;  // "\modules\parallel\Genese"
};

// `fctBhsLxxDefFichier`: the row of the book (its name or its alias) gives the key and the
// file; nullopt for a book outside the table (the plain "Josué" and "Juges", the New
// Testament). Chapter and verse go into the key as given.
std::optional<AlignedVerseFile> fctBhsLxxDefFichier(std::string_view book, std::string_view chapter,
                                                    std::string_view verse);

// `fctConvBHSLXXGrec`: "s " becomes "j ", a final "s" becomes "j", blanks trimmed.
std::string fctConvBHSLXXGrec(std::string_view greek);

// `fctNotesBHSLXX`: the note of the first marker found in the word line (its number, then
// the message; "-" between them for "{#}"), "" when none; the line loses that marker and
// every item of the removal list.
std::string fctNotesBHSLXX(std::string& line, int number);

// One verse read: item i of `hebrew` (Bwhebb, letters in display order) and item i of
// `greek` (Grenet, lower case) are one aligned pair.
struct AlignedVerse {
    std::vector<std::string> hebrew;
    std::vector<std::string> greek;
    std::string notes;    // one note per marked line, CR LF between them
    std::string message;  // a book file that cannot be read; empty otherwise
};

// `fctLectureBhsLxx`: the block of the first line that begins with the key followed by a
// non-digit or the line's end (Gen 1:1 never takes the block of Gen 1:10). An empty path, a
// missing file or a missing key give no pairs.
AlignedVerse fctLectureBhsLxx(const DataFolder& data, std::string_view path, std::string_view key);

// The verse of a book, chapter and verse: the file and key, then the reading.
AlignedVerse readAlignedVerse(const DataFolder& data, std::string_view book, std::string_view chapter,
                              std::string_view verse);

// The glossed page of aligned pairs: the style block, then one hover box per pair, last pair
// first, each followed by a blank.
std::string bhsLxxPage(const std::vector<std::string>& hebrew, const std::vector<std::string>& greek);

// The same boxes for reading in a window: first pair first, in a right-to-left block, each box
// kept whole, so a verse too long for one line wraps with its first words on the first line and
// every line reads from the right.
std::string bhsLxxReadingPage(const std::vector<std::string>& hebrew, const std::vector<std::string>& greek);

// `fctLemmatiserBHSLXX`: the glossed page of an aligned verse, written to
// \modules\TC\bhslxx.htm with a line break after it. A verse without pairs gives the style
// block alone, returned and written like any page.
GlossedPage fctLemmatiserBHSLXX(const DataFolder& data, std::string_view book, std::string_view chapter,
                                std::string_view verse);

}  // namespace orvanel
