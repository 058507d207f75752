// The book catalogue: French book names as the book lists show them and the keys and
// codes the data files use for them.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace orvanel {

// One of the 66 books of the canon, in canonical order (Genèse = 1 … Révélation = 66).
struct Book {
    std::string_view french;  // Windows-1252 bytes, as the book lists show it
    std::string_view key;     // the three-letter key of the verse-per-line texts
    // The file prefix of the recorded Hebrew chapters ("01-Gen"…, numbered in the order of the
    // Hebrew Bible); empty for the New Testament.
    std::string_view audio = {};
};

// The 66 books in canonical order.
extern const std::array<Book, 66> kBooks;

// A French name (or short form) outside the 66 books that still has a book key: the further
// books of the Greek canon and the works of Josephus.
struct NamedKey {
    std::string_view name;  // Windows-1252 bytes
    std::string_view key;
};
extern const std::array<NamedKey, 26> kFurtherBookKeys;

// Canonical index 0..65 of a French book name (exact, case-sensitive), or -1.
int bookIndex(std::string_view frenchName);
inline bool isNewTestament(int index) { return index >= 39 && index < 66; }

// French book name to book key: the 66 books, the further books of the Greek canon and the
// works of Josephus (titles and short forms); empty for a name the table does not know.
std::string fctLivresBW(std::string_view frenchName);

// Book key of one of the 66 books only (the texts that hold no further books); empty for any
// other name, even one that fctLivresBW knows.
std::string canonBookKey(std::string_view frenchName);

// The book key of one of the 66 books; any other name comes back unchanged (the search
// window's one-book range).
std::string fctSetRange(std::string_view frenchName);

// The testament test on the book shown: "nt" for the 27 New Testament names (exact
// comparison), otherwise the book itself.
std::string fctVerseGlossorFr(std::string_view shownBook);

}  // namespace orvanel
