#include "core/dictionaries/french/word_cleanup.h"

#include "core/text/chain.h"
#include "core/text/cp1252.h"

#include <algorithm>
#include <array>

namespace orvanel {

namespace {

// Versions whose words are Greek or Hebrew in legacy codes: punctuation there is letters.
constexpr std::array<std::string_view, 9> kUntouchedVersions = {
    "WH+", "Flavius Jos\xE8phe", "Tischendorf", "W/H & Strong", "NA26+", "BHS+", "BHS", "LXX", "NA27",
};

// Removed wherever they stand, in this order.
constexpr std::string_view kPunctuation = ",;.!?*\xA7%\x80()[]";

// Each tested once, in this order, on the first two characters of the word as it is then.
constexpr std::array<std::string_view, 12> kElisions = {
    "l'", "d'", "s'", "L'", "D'", "S'", "l\x92", "d\x92", "s\x92", "L\x92", "D\x92", "S\x92",
};

}  // namespace

std::string fctEnleverPonctuation(std::string_view word, std::string_view version) {
    std::string out(word);
    if (std::find(kUntouchedVersions.begin(), kUntouchedVersions.end(), version) != kUntouchedVersions.end())
        return out;
    deleteChars(out, kPunctuation);
    for (std::string_view pair : kElisions)
        if (startsWith(out, pair)) out.erase(0, pair.size());
    return out;
}

}  // namespace orvanel
