#include "core/studytools/lemma_occurrences.h"

#include "core/catalogue/encodings.h"
#include "core/catalogue/references.h"
#include "core/text/chain.h"
#include "core/text/cp1252.h"
#include "core/text/lines.h"

namespace orvanel {
namespace {

// The reference of a hit line (lower case): its label up to the blank after the first ":",
// the book key's first letter in upper case; empty when the line has no such label.
std::string referenceOfLine(std::string_view raw) {
    const auto colon = raw.find(':');
    if (colon == std::string_view::npos) return {};
    const auto blank = raw.find(' ', colon);
    const std::string_view head = trimView(blank == std::string_view::npos ? raw : raw.substr(0, blank + 1));
    const auto space = head.find(' ');
    if (space == std::string_view::npos) return {};
    std::string key(head.substr(0, 3));
    key[0] = upperCp1252(key[0]);  // "1co" stays: digits have no capital
    return fctRefVerset(key) + " " + std::string(head.substr(space + 1)) + ",";
}

}  // namespace

std::string firstLemmaReference(std::string_view parsedText, std::string_view lemma) {
    // The marks go, the letter case stays: the lines are compared in lower case, so a lemma
    // typed with a capital finds nothing.
    const std::string bare = trim(applied(lemma, chains::kEnleverAccentsNA7));
    const std::string key = " " + bare + " (";
    LineCursor cursor(parsedText);
    std::string_view line;
    std::string raw;
    std::string work;
    while (cursor.next(line)) {
        raw = lowerCp1252(line);
        work.assign(1, ' ');
        work += fctEnleveAccentsNA27(raw);
        work += ' ';
        if (work.find(key) != std::string::npos) return referenceOfLine(raw);
    }
    return {};
}

std::optional<std::string> fctConcordanceNA27Temp(const DataFolder& data, std::string_view lemma) {
    const auto text = data.read(kParsedNA27Path);
    if (!text) return std::nullopt;
    return firstLemmaReference(*text, lemma);
}

}  // namespace orvanel
