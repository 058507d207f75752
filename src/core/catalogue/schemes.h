// Further book schemes of particular files and sites, each keyed by the French book name of
// the 66 books (exact, case-sensitive comparison) unless said otherwise.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace orvanel {

// One code or name per book of the 66, in canonical order (index as bookIndex gives it).
using BookColumn = std::array<std::string_view, 66>;

extern const BookColumn kZkCodes;             // "Ge" … "Apo"
extern const BookColumn kEnglishNames;        // "Genesis" … "Revelation"
extern const BookColumn kStudySiteCodes;      // "ge" … "re"
extern const BookColumn kBiblicalStudiesPages;  // "Genesis" … "Revelation", shared pages
extern const BookColumn kFrenchBookCodes;     // "Gen" … "Rev" of the French verse labels

// ZK book code ("Ge" … "Apo"); empty for any other name.
std::string fctLivresZK(std::string_view frenchName);

// Canonical book number as text, "1" … "66"; empty for any other name.
std::string fctNETChiffre(std::string_view frenchName);

// English book name ("Genesis" … "Revelation", "Song of Solomon"); a name without an English
// form comes back unchanged.
std::string fctLivresFRtoEN(std::string_view frenchName);

// French book name of an English one ("Genesis" gives "Genèse"); empty for any other name.
std::string fctLivresENtoFR(std::string_view englishName);

// English book name as the scripture-search site is asked for it: as fctLivresFRtoEN but with
// "Song of Salomon" and "Phillipians"; any other name comes back unchanged.
std::string fctVerseFRtoEN(std::string_view frenchName);

// Book, chapter and verse as the online-commentary site addresses them.
struct StudySiteRef {
    std::string book;
    std::string chapter;
    std::string verse;
};
// Chapter and verse of one or two characters are padded with "0" to three ("5" gives "005",
// "12" gives "012"); the French book name becomes the site's book code ("Genèse" "ge"), any
// other name staying unchanged.
StudySiteRef fctConvStudyLight(std::string_view book, std::string_view chapter,
                               std::string_view verse);

// Root address of the biblical-studies site whose book pages fctBiblicalStudies names.
inline constexpr std::string_view kBiblicalStudiesRoot = "https://www.biblicalstudies.org.uk/";

// Address of the book's page on the biblical-studies site: the root, the page name in lower
// case, ".php". Empty for a name outside the 66 books.
std::string fctBiblicalStudies(std::string_view frenchName);

// Numbered book code: "01O" … "39O", "40N" … "66N", and "67A" … "86A" for the further books
// of the Greek and Latin canons; empty for any other name.
std::string fctLireUnbound(std::string_view frenchName);

// French book code of the French verse labels ("Gen", "Samde", "UnJn", "TrJn"; Philippiens
// "Php", Philémon "Phi"); empty for any other name.
std::string fctLivresFrCode(std::string_view frenchName);

}  // namespace orvanel
