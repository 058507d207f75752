// The Latin–French dictionary: the dictionary line of a Latin word in \lex\fralat.raw, its
// analysis block in \lex\LVD.raw, the lemma the block names and the lemma's own line, and the
// block's analysis lines worded in French; the other way, the Latin head words whose French
// meanings hold a French word. Each returns what the window's boxes then hold.
#pragma once

#include "core/text/datafolder.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanel {

inline constexpr std::string_view kLatinDictionary = "\\lex\\fralat.raw";
inline constexpr std::string_view kLatinAnalyses = "\\lex\\LVD.raw";

struct LatinLookup {
    std::optional<std::string> meanings;  // Text2's new text; nullopt: Text2 keeps what it held
    bool blockRead = false;               // false (concordance shown): txtWords and List1 keep theirs
    std::string block;                    // txtWords: the block, header first, lines joined by CR LF
    std::string lemma;                    // named by the block's first "," line without "("
    std::vector<std::string> analyses;    // worded analysis lines, appended to List1
    std::vector<std::string> messages;    // files missing or empty
};

// `fctLatinFrancais` over the two files' texts. `concordanceVisible`: the concordance-page
// window is on screen, so only the dictionary line is looked up.
LatinLookup latinFrenchLookup(std::string_view dictionary, std::string_view analyses, std::string_view word,
                              bool concordanceVisible);
LatinLookup fctLatinFrancais(const DataFolder& data, std::string_view word, bool concordanceVisible);

// The analysis file and where its first line equal to `header` ("*" and a form) starts, found
// through an index built once per version of the file; nullopt when the file or the line is
// missing.
struct LatinAnalysisBlock {
    std::shared_ptr<const std::string> file;
    std::size_t start = 0;
};
std::optional<LatinAnalysisBlock> latinAnalysisBlock(const DataFolder& data, std::string_view header);

struct FrenchLatinLookup {
    std::string meanings;  // Text2: the head part of the first line with the word as first meaning,
                           // else every line with it as a later meaning, each + CR LF; else empty
    std::string message;   // the dictionary missing or empty
};
FrenchLatinLookup frenchLatinLookup(std::string_view dictionary, std::string_view word);
FrenchLatinLookup fctFrancaisLatin(const DataFolder& data, std::string_view word);

}  // namespace orvanel

namespace orvanel {

// The outside Latin dictionaries of the window's menu.
enum class LatinWebDictionary { Morphology, Valpy, Estienne };

// The address on `host` (a setting); the word percent-encoded. Empty when the host is empty.
std::string latinWebAddress(LatinWebDictionary which, std::string_view host, std::string_view word);

}  // namespace orvanel
