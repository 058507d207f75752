#include "core/morphology/greek/lookup_keys.h"

#include "core/catalogue/encodings.h"
#include "core/text/cp1252.h"
#include "core/text/datafolder.h"
#include "core/text/lines.h"

#include <array>
#include <optional>

namespace orvanel {

namespace {

// The order matters: "/" becomes "=" before "," becomes "/", "\" becomes "|" before "."
// becomes "\".
constexpr std::array<ChainStep, 15> kLemme{{
    {"/", "="},
    {"\\", "|"},
    {"v", ")"},
    {"~", "("},
    {".", "\\"},
    {"_", "(="},
    {"+", ")="},
    {"[", "(/"},
    {"]", "(\\"},
    {";", ")/"},
    {"'", ")\\"},
    {",", "/"},
    {"-", ")"},
    {"`", "("},
    {"V", ")"},
}};

constexpr std::array<ChainStep, 13> kLemmeLXX{{
    {"/", "="},
    {"\\", "|"},
    {"`", "("},
    {"v", ")"},
    {"~", "("},
    {".", "\\"},
    {"_", "(="},
    {"+", ")="},
    {"[", "(/"},
    {"]", "(\\"},
    {";", ")/"},
    {"'", ")\\"},
    {",", "/"},
}};

void remplacerDebut(std::string& s, std::string_view from, std::string_view to) {
    if (startsWith(s, from)) s.replace(0, from.size(), to);
}

constexpr std::string_view kFichierItems = "\\modules\\WHpars\\morphwh.txt";
constexpr std::string_view kFormesNT = "\\modules\\NA27\\morph_NT.txt";

enum class RegleCode { NA27, Contextuelle, LXX };

ItemMorph lireItem(const DataFolder& data, std::string_view word, RegleCode regle,
                   std::string_view fichier = kFichierItems) {
    ItemMorph item;
    const auto file = data.read(fichier);
    if (!file) {
        item.status = ItemMorph::Status::Failed;
        return item;
    }
    if (word.empty()) return item;  // an empty word is the form of no item

    LineCursor lines(*file);
    std::string_view line;
    while (lines.next(line)) {
        // The whole form must be the word: a longer form that only begins with it is
        // another word.
        if (!startsWith(line, word)) continue;
        if (line.size() > word.size() && line[word.size()] != ' ') continue;

        // Lemma: after the first blank, trimmed, up to its next blank.
        const std::size_t blank = line.find(' ');
        const std::string_view rest =
            trimView(blank == std::string_view::npos ? line : line.substr(blank + 1));
        const std::size_t end = rest.find(' ');
        if (end == std::string_view::npos) {
            item.status = ItemMorph::Status::Failed;
            return item;
        }
        item.lemma = std::string(rest.substr(0, end));

        const std::size_t par = regle == RegleCode::LXX ? line.find('(') : line.rfind('(');
        if (par == std::string_view::npos) {
            if (regle != RegleCode::LXX) {
                item.lemma.clear();
                item.status = ItemMorph::Status::Failed;
                return item;
            }
        } else {
            item.code = std::string(line.substr(par + 1));
            if (regle == RegleCode::NA27)
                deleteChars(item.code, "()");
            else if (endsWith(item.code, ")"))
                item.code.pop_back();
        }
        item.lemmaKey = regle == RegleCode::LXX ? fctCleLemmeLXX(item.lemma)
                                                        : fctCleLemme(item.lemma);
        item.status = ItemMorph::Status::Found;
        return item;
    }
    return item;
}

}  // namespace

const std::span<const ChainStep> kChainCleLemme{kLemme};
const std::span<const ChainStep> kChainCleLemmeLXX{kLemmeLXX};

std::string fctCleLemme(std::string_view lemma) {
    std::string s = applied(lemma, kLemme);
    remplacerDebut(s, ")A", "a)");
    remplacerDebut(s, ")E", "e)");
    return s;
}

std::string fctCleLemmeLXX(std::string_view lemma) { return applied(lemma, kLemmeLXX); }

// Same effect as the catalogue's Bwgrkn-to-SPIonic chain, which serves both.
std::string fctGrenetTOBw(std::string_view word) { return fctBWtoSPIonic(word); }

std::string fctCleLexiqueEnLigne(std::string_view word) {
    std::string s = fctGrenetTOBw(word);
    remplacerDebut(s, ")A", "a)");
    remplacerDebut(s, "(A", "a(");
    return s;
}

std::string fctCleDictionnaire(std::string_view lemma) {
    std::string s(lemma);
    deleteChars(s, ",v`.|[];~/\\-");
    replaceAll(s, "c", "x");
    return s;
}

std::string fctInitialeBailly(std::string_view word) {
    // Bwgrkn letters to their SPIonic keys, one for one: xi and chi swap ("x" and "c"), final
    // sigma is sigma. Breathings ("v", "~", "[", the grave accent) and the signs the SPIonic
    // conversion drops ("_", "+", "\\") may stand before the first letter.
    constexpr std::string_view kBwgrkn = "abgdezhqiklmnxoprsjtufcyw";
    constexpr std::string_view kSPIonic = "abgdezhqiklmncoprsstufxyw";
    std::string s = lowerCp1252(word);
    deleteChars(s, "v~[`_+\\");
    if (s.empty()) return {};
    const std::size_t at = kBwgrkn.find(s.front());
    return at == std::string_view::npos ? std::string() : std::string(1, kSPIonic[at]);
}

ItemMorph fctMorphNA27Plus(const DataFolder& data, std::string_view word) {
    return lireItem(data, word, RegleCode::NA27);
}

namespace {

// The first New Testament form whose letters are the word's, accents, breathings and letter case
// aside; nullopt when none is.
std::optional<std::string> listedFormOfLetters(const DataFolder& data, std::string_view word) {
    const std::string letters = lowerCp1252(fctEnleveAccentsNA27(word));
    if (letters.empty()) return std::nullopt;
    const auto file = data.read(kFormesNT);
    if (!file) return std::nullopt;
    LineCursor lines(*file);
    std::string_view line;
    while (lines.next(line)) {
        const std::string_view form = line.substr(0, line.find(' '));
        if (lowerCp1252(fctEnleveAccentsNA27(form)) == letters) return std::string(form);
    }
    return std::nullopt;
}

}  // namespace

// Typed without its accents and breathings, a form is the first listed form of the same letters.
ItemMorph morphOfNtForm(const DataFolder& data, std::string_view word) {
    ItemMorph item = lireItem(data, word, RegleCode::NA27);
    if (item.status == ItemMorph::Status::Found) return item;
    const ItemMorph listed = lireItem(data, word, RegleCode::NA27, kFormesNT);
    if (listed.status == ItemMorph::Status::Found) return listed;
    // Typed without its accents and breathings, or with others: the form of the same letters.
    if (const std::optional<std::string> form = listedFormOfLetters(data, word); form && *form != word) {
        const ItemMorph byLetters = lireItem(data, *form, RegleCode::NA27, kFormesNT);
        if (byLetters.status == ItemMorph::Status::Found) return byLetters;
    }
    return item;
}

ItemMorph fctMorphContextuelle(const DataFolder& data, std::string_view word) {
    return lireItem(data, word, RegleCode::Contextuelle);
}

ItemMorph fctMorphLXX(const DataFolder& data, std::string_view word) {
    return lireItem(data, word, RegleCode::LXX);
}

}  // namespace orvanel
