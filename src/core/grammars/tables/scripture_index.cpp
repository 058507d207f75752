// The scripture indexes of Joüon's Hebrew grammar and Abel's Greek grammar: the page where a
// book's entries stand, for a text that contains the book's name. Each row is a test of contained
// names, tried in order, so a text naming two books takes the earlier row.
#include "core/grammars/tables/hebrew.h"
#include "core/grammars/tables/hebrew_chains.h"

namespace orvanel {
namespace {

const KeywordTest kJouonIndex[] = {
    {{contains("Gen\xE8se")}, "300"},
    {{contains("Exode")}, "301"},
    {{contains("L\xE9vitique"), contains("Nombres")}, "302"},
    {{contains("Deut\xE9ronome"), contains("Josu\xE9")}, "303"},
    {{contains("Juges"), contains("1 Samuel")}, "304"},
    {{contains("2 Samuel"), contains("1 Rois")}, "305"},
    {{contains("2 Rois"), contains("Isa\xEF""e"), contains("Esa\xEF""e")}, "306"},
    {{contains("J\xE9r\xE9mie")}, "307"},
    {{contains("Ez\xE9""chiel"), contains("Os\xE9""e")}, "308"},
    {{contains("Jo\xEBl"), contains("Amos"), contains("Abdias"), contains("Jonas"), contains("Mich\xE9""e"),
      contains("Nahoum"), contains("Nahum"), contains("Habbaquq"), contains("Habaquq"),
      contains("Agg\xE9""e"), contains("Zacharie"), contains("Malachie"), contains("Psaumes")},
     "309"},
    {{contains("Proverbes"), contains("Job")}, "310"},
    {{contains("Cantique des cantiques"), contains("Cantique"), contains("Ruth"),
      contains("Lamentations"), contains("Eccl\xE9siaste"), contains("Esther"), contains("Daniel"),
      contains("Esdras"), contains("Ezra"), contains("N\xE9h\xE9mie")},
     "311"},
    {{contains("1 Chroniques"), contains("2 Chroniques"), contains("Siracide"), contains("Ben Sira"),
      contains("1 Maccab\xE9""es"), contains("2 Maccab\xE9""es"), contains("Matthieu"), contains("Tobie"),
      contains("Tobit"), contains("Marc"), contains("Luc"), contains("Jean"), contains("Actes"),
      contains("Jacques"), contains("R\xE9v\xE9lation"), contains("Apocalypse")},
     "312"},
};

// "Lamentations" stands on page 428 only, and the three letters of John are looked for before
// the Gospel, whose name they contain, so that they reach their own page 451.
const KeywordTest kAbelIndex[] = {
    {{contains("Gen\xE8se")}, "424"},
    {{contains("Exode"), contains("L\xE9vitique"), contains("Nombres")}, "425"},
    {{contains("Deut\xE9ronome"), contains("Josu\xE9"), contains("Juges"), contains("Ruth"),
      contains("1 Samuel"), contains("2 Samuel"), contains("1 Rois"), contains("2 Rois")},
     "426"},
    {{contains("Esdras"), contains("Tobit"), contains("Judith"), contains("Esther"), contains("Job"),
      contains("Psaumes"), contains("Proverbes")},
     "427"},
    {{contains("Eccl\xE9siaste"), contains("Cantique des cantiques"), contains("Sagesse"),
      contains("Siracide"), contains("Os\xE9""e"), contains("Amos"), contains("Jo\xEBl"), contains("Agg\xE9""e"),
      contains("Zacharie"), contains("Esa\xEF""e"), contains("J\xE9r\xE9mie"), contains("Baruch"),
      contains("Lamentations"), contains("Ez\xE9""chiel"), contains("Daniel"), contains("1 Maccab\xE9""es")},
     "428"},
    {{contains("Matthieu"), contains("4 Maccab\xE9""es"), contains("3 Maccab\xE9""es"), contains("2 Maccab\xE9""es")},
     "429"},
    {{contains("Marc")}, "433"},
    {{contains("Luc")}, "435"},
    {{contains("1 Jean"), contains("2 Jean"), contains("3 Jean")}, "451"},
    {{contains("Jean")}, "439"},
    {{contains("Actes")}, "441"},
    {{contains("Romains")}, "445"},
    {{contains("1 Corinthiens")}, "446"},
    {{contains("2 Corinthiens")}, "447"},
    {{contains("Philippiens"), contains("Colossiens"), contains("1 Thessaloniciens")}, "448"},
    {{contains("2 Timoth\xE9""e"), contains("1 Timoth\xE9""e"), contains("Tite"), contains("Phil\xE9mon"),
      contains("H\xE9""breux"), contains("2 Thessaloniciens")},
     "449"},
    {{contains("Jacques")}, "450"},
    {{contains("1 Pierre"), contains("2 Pierre"), contains("Jude")}, "451"},
    {{contains("R\xE9v\xE9lation")}, "452"},
};

std::optional<std::string> lookUp(std::span<const KeywordTest> index, std::string_view text) {
    if (auto page = firstKeywordMatch(index, text)) return std::string(*page);
    return std::nullopt;
}

}  // namespace

std::span<const KeywordTest> scriptureIndexJouon() { return kJouonIndex; }
std::span<const KeywordTest> scriptureIndexAbel() { return kAbelIndex; }

std::optional<std::string> fctJouonVersets(std::string_view text) { return lookUp(kJouonIndex, text); }
std::optional<std::string> fctAbelVersets(std::string_view text) { return lookUp(kAbelIndex, text); }

}  // namespace orvanel
