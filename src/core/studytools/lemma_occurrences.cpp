#include "core/studytools/lemma_occurrences.h"

#include "core/catalogue/encodings.h"
#include "core/catalogue/references.h"
#include "core/text/chain.h"
#include "core/text/cp1252.h"
#include "core/text/lines.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace orvanel {
namespace {

// The text as it is searched: each line lower-cased, stripped of its accents, with a blank at
// each end, the lines joined by "\n"; and where each searched line and each raw line begins.
struct SearchedText {
    std::string work;
    std::vector<std::size_t> workStarts;
    std::vector<std::string_view> lines;
};

SearchedText prepare(std::string_view text) {
    SearchedText searched;
    searched.work.reserve(text.size() + text.size() / 16);
    LineCursor cursor(text);
    std::string_view line;
    while (cursor.next(line)) {
        searched.lines.push_back(line);
        searched.workStarts.push_back(searched.work.size());
        searched.work += ' ';
        searched.work += fctEnleveAccentsNA27(lowerCp1252(line));
        searched.work += " \n";
    }
    return searched;
}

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

std::string search(const SearchedText& searched, std::string_view lemma) {
    // The marks go, the letter case stays: the lines are compared in lower case, so a lemma
    // typed with a capital finds nothing.
    const std::string bare = trim(applied(lemma, chains::kEnleverAccentsNA7));
    // No line holds a line end, nor (the stripper keeps none) a stripped mark.
    if (bare.find_first_of("\r\n") != std::string::npos) return {};
    const std::string key = " " + bare + " (";
    const auto found = std::search(searched.work.begin(), searched.work.end(),
                                   std::boyer_moore_horspool_searcher(key.begin(), key.end()));
    if (found == searched.work.end()) return {};
    const auto at = static_cast<std::size_t>(found - searched.work.begin());
    const auto next = std::upper_bound(searched.workStarts.begin(), searched.workStarts.end(), at);
    const auto line = static_cast<std::size_t>(next - searched.workStarts.begin()) - 1;
    return referenceOfLine(lowerCp1252(searched.lines[line]));
}

}  // namespace

std::string firstLemmaReference(std::string_view parsedText, std::string_view lemma) {
    return search(prepare(parsedText), lemma);
}

std::optional<std::string> fctConcordanceNA27Temp(const DataFolder& data, std::string_view lemma) {
    const auto text = data.read(kParsedNA27Path);
    if (!text) return std::nullopt;
    // The searched form of the text is kept while the file stays the same: the export asks
    // for 200 lemmas in a row.
    static std::mutex mutex;
    static std::shared_ptr<const std::string> source;
    static SearchedText searched;
    const std::lock_guard<std::mutex> lock(mutex);
    if (source != text) {
        searched = prepare(*text);
        source = text;
    }
    return search(searched, lemma);
}

}  // namespace orvanel
