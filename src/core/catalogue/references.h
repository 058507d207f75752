// Book keys and typed abbreviations back to French book names and work titles.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace orvanel {

// A key or abbreviation and the French book name or work title it stands for.
struct KeyName {
    std::string_view key;   // Windows-1252 bytes
    std::string_view name;  // Windows-1252 bytes
};

// Book key to French book name, for the copies and finds of result lists. The key is trimmed
// of blanks; an exact match (case included) gives the name, any other text comes back trimmed
// and otherwise unchanged. Knows the 66 keys ("Sol" gives "Cantique"), the shortened keys "Le"
// and "Re", the lower-case keys of the numbered books ("1sa" … "3jo"), the Josephus keys and
// the further Septuagint keys.
std::string fctRefVerset(std::string_view key);

// Which rows a caller of bookTitleForKey takes: the biblical ones (66 books, Josephus, further
// Septuagint books), or those and the work codes of the corpora (Apostolic Fathers with their
// second spellings "Iep", "Hv1"…, Ante-Nicene Fathers, Homer and Hesiod).
enum class KeyRows { Biblical, WithCorpora };

// The key-to-title table of result lists, without alternative keys: the 66 keys ("Sol" gives
// "Cantique des cantiques"), the shortened "Le" and "Re", the Josephus keys and the further
// Septuagint keys with "Epj", and with KeyRows::WithCorpora the corpus work codes and the
// treatises of Philo. Exact comparison, case included. Empty for a
// key it does not hold.
std::string bookTitleForKey(std::string_view key, KeyRows rows = KeyRows::Biblical);

// The work codes of the Apostolic Fathers, the Ante-Nicene Fathers, Homer and Hesiod with their
// French titles, in that order; a work with two spellings of its code has a row for each.
extern const std::span<const KeyName> kWorkTitles;

// The book abbreviations of the search box (lower case, at most three characters).
extern const std::span<const KeyName> kBookAbbreviations;

// A lower-cased search-box abbreviation ("gn", "jn", "1co", "aj") to the French book name or
// Josephus title it stands for; empty for an abbreviation it does not know. Exact comparison.
std::string fctRefversLivre(std::string_view abbreviation);

// A book's other French name, as some texts spell it ("Apocalypse"), to the name of the book
// lists that every reader takes ("Révélation"); any other name comes back unchanged.
std::string canonicalBookName(std::string_view name);

}  // namespace orvanel
