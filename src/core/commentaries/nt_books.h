// The New Testament books as the apparatus readers know them: one row a book, in canonical
// order, looked up by the French name exactly as the book selectors write it.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace orvanel {

struct NtBook {
    std::string_view french;    // "Jean"
    std::string_view na27File;  // file of \modules\na27app\ ("JOHN.htm")
    std::string_view anchor;    // key of the NA27 verse anchors ("Joh")
    std::string_view english;   // "John"
    std::string_view ubs4File;  // UBS4 entries, \modules\TC\...; empty: the book has no file
};

std::span<const NtBook> ntBooks();

// The row of a French book name (exact, case-sensitive); nullptr outside the New Testament.
const NtBook* findNtBook(std::string_view french);

// The row's position, 1 for Matthieu to 27 for Révélation; 0 for nullptr.
int ntBookNumber(const NtBook* book);

}  // namespace orvanel
