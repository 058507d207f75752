#include "core/readers/verse/tm_olb.h"

#include "core/text/chain.h"

#include <algorithm>

namespace orvanel {

namespace {

// The replacements run over the reversed verse, in this order. Each ignores letter case,
// so every step whose pattern holds a letter is listed for both cases (an upper-case step
// whose result is the same text is left out).
// After the reversal a letter that follows a blank was the last letter of its word: those
// get the font's final forms. "." becomes a blank first, so a letter after it counts too;
// "+" becomes "j" only after "j" has become "e".
constexpr ChainStep kTmDisplayChain[] = {
    {".", " "},
    {"v ", "w "},
    {"V ", "w "},
    {"` ", "a "},
    {" `", " a"},
    {" &", " U"},
    {"&", "u"},
    {" m", " M"},
    {" k", " K"},
    {" p", " P"},
    {" n", " N"},
    {"j", "e"},
    {"J", "e"},
    {"$", "o"},
    {"+", "j"},
    {"v", "w"},
    {"V", "w"},
    {"`", "a"},
};

}  // namespace

std::string tmVerseForDisplay(std::string_view stored) {
    std::string text(stored.rbegin(), stored.rend());
    applyChain(text, kTmDisplayChain);
    // The sof pasuq closes the verse: in display order it comes first, on the left, in place
    // of the blank left by the verse's closing ".".
    if (!text.empty() && text.front() == ' ') text.front() = ':';
    else text.insert(text.begin(), ':');
    return text;
}

}  // namespace orvanel
