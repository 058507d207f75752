// The book schemes that the version files key their verses by. Each scheme turns a French
// book name (exact, case-sensitive) into the book part of a file's keys; an unknown name
// gives an empty part, so no key matches.
#pragma once

#include <string>
#include <string_view>

namespace orvanel::chapter {

enum class BookScheme {
    BookKey,          // "Gen" … "Rev", the 66 books
    BookKeyTob,       // the 66 book keys and ten deuterocanonical books
    AnyBookKey,       // every key fctLivresBW gives: the 66, the Greek canon's further books, Josephus
    LxxKey,           // the Septuagint's own 58 names (Old Testament and deuterocanon)
    FrenchCode,       // "Gen", "Samde", "UnCo", "Php", "Phi" …: the French verse label files
    MasoreticCode,    // "Gen", "Samun", "Samede", "UnCh" …: the 39 books of the OLB Hebrew text
    NumberedCode,     // "01O" … "39O", "40N" … "66N", "67A" … "86A"
    ZkCode,           // "Ge" … "Apo"
    FillionAbbr,      // "Gn", "I Cor" …
    Ns21Abbr,         // "Mt", "1.Cor" … (New Testament)
    GospelAbbr,       // "Mt", "Mc", "Lc", "Jn"
    FrenchName,       // the French book name itself
    FrenchNameApocalypse,  // the French book name, "Apocalypse" for "Révélation"
    ChouraquiName,    // the French book name with the Chouraqui text's three spellings
    NbsFileName,      // the French book name with the NBS files' four spellings
    SaciOldTestament, // the capitalised name of the Saci Old Testament text
};

// The book part of the keys for a French book name; empty when the scheme does not know it.
std::string bookPart(BookScheme scheme, std::string_view frenchName);

}  // namespace orvanel::chapter
