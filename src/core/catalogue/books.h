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
};

// The 66 books in canonical order.
extern const std::array<Book, 66> kBooks;

// Canonical index 0..65 of a French book name (exact, case-sensitive), or -1.
int bookIndex(std::string_view frenchName);
inline bool isNewTestament(int index) { return index >= 39 && index < 66; }

// French book name to book key; empty for a name the table does not know.
std::string fctLivresBW(std::string_view frenchName);

}  // namespace orvanel
