// The morphological search: every line of a parsed Greek text holding a lemma under a given
// parsing code ("lo,goj (nnmsc)"), listed by verse label with its counts, and the reading
// of a listed hit back into a book, chapter and verse.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvanel {

class DataFolder;

// The parsed Greek text searched for a version ("WH+", "NA27", "LXX"); empty for others.
std::string_view fichierRechercheMorphologique(std::string_view version);

struct RechercheMorphologique {
    std::vector<std::string> passages;  // one result item per matching line
    std::int64_t versets = 0;           // matching lines
    std::int64_t occurrences = 0;
    std::string lblOcc;                 // the counts as the window shows them
    bool viderLabel1 = false;           // nothing matched: the word-form label is emptied
};

// The pattern is found where a blank (or the line's start) stands before it, so a lemma
// never matches the end of a longer lemma; every such place counts, the line's end included.
RechercheMorphologique fctRechercheMorphologique(const DataFolder& data, std::string_view version,
                                                 std::string_view pattern);
// The same scan over text already in memory.
RechercheMorphologique rechercheDansTexte(std::string_view text, std::string_view pattern);

// "lemma (code)".
std::string motifRecherche(std::string_view lemma, std::string_view code);

// The counts' wording: "0 passages", "Une seule occurrence." or " 4 occurrences, dans  3 versets.".
std::string texteOccurrences(std::int64_t versets, std::int64_t occurrences);

// A line's result item: up to and including the first blank of its first pair of blanks.
std::string_view elementResultat(std::string_view line);

struct LivreRecherche {
    std::string_view cle;  // "Joh"
    std::string_view nom;  // "Jean" (Windows-1252)
};
// The 66 book keys of the result items; the New Testament's 27 are the last.
extern const std::span<const LivreRecherche> kLivresRecherche;
std::span<const LivreRecherche> livresNouveauTestament();

struct LieuHit {
    std::string cle;
    std::string livre;  // empty for a key outside the table
    std::string chapitre;
    std::string verset;
};
// Reads a result item: key before the first blank, chapter up to ":", verse = at most
// `chiffresVerset` characters after it, blanks removed. nullopt for an empty item.
std::optional<LieuHit> lireHit(std::string_view item,
                               std::span<const LivreRecherche> livres = kLivresRecherche,
                               std::size_t chiffresVerset = 3);

// The word form of the first item of the parsed-verse scratch file whose line contains the
// lemma: the line up to and including its first blank. nullopt when the file is missing or
// no line holds the lemma.
std::optional<std::string> formeDuHit(const DataFolder& data, std::string_view lemma);

// The chart's list file: one item a line, each ended by CR LF; an empty list gives one
// empty line.
std::string lignesGraphique(std::span<const std::string> items);

}  // namespace orvanel
