// The full entry of the Liddell–Scott–Jones lexicon \ref\sup\LSJ\lsj.txt (a tagged text: an
// "<entry key=...>" line, the entry's lines, an empty line) turned into an HTML page.
#pragma once

#include "core/text/chain.h"
#include "core/text/datafolder.h"

#include <span>
#include <string>
#include <string_view>

namespace orvanel {

inline constexpr std::string_view kLsjLexicon = "\\ref\\sup\\LSJ\\lsj.txt";
inline constexpr std::string_view kLsjPage = "\\tools\\temp.html";

// The 23 replacements (the 15th twice) that turn the entry's tags into HTML, in their order.
extern const std::span<const ChainStep> kLsjTagChain;

// The entry key searched: a final "j" made "s", the signs ")" "(" "/" "\" "|" "=" deleted.
std::string lsjEntryKey(std::string_view word);

// The lines after the entry's first line up to the first empty line, each preceded by CR LF;
// empty when the lexicon has no such entry.
std::string lsjEntryText(std::string_view lexicon, std::string_view word);

struct LsjPage {
    std::string page;     // the entry as HTML, or "Pas de résultat."
    std::string message;  // the lexicon cannot be read: its French message (also the page)
};
// `fctSearchLSJ`: the entry through the tag chain, then the article after the head word put in
// the Greek font and every word-final sigma of the Greek text made the final sigma.
LsjPage fctSearchLSJ(const DataFolder& data, std::string_view word);

}  // namespace orvanel
