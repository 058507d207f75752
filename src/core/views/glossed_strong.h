// Strong-tagged glossed verse pages: each word a link whose title tooltip gives the LSG
// renderings of its Strong number (and, for Greek, the French analysis of its parsing code).
// Hebrew words come from the BHS text paired by position with the BHS+ numbers; Greek words
// from the Westcott-Hort word list; Septuagint words from the analytic text's items.
#pragma once

#include "core/text/datafolder.h"
#include "core/views/glossed.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvanel {

inline constexpr std::string_view kStrongGlossedPage = "\\modules\\TC\\bhsp.htm";
inline constexpr std::string_view kLxxAnalyticItemFile = "\\modules\\LXX\\temp";
inline constexpr GlossStyle kStrongStyle{"top: 3em;", "background: #FFFFCE;"};
inline constexpr GlossStyle kLxxAnalyticStyle{"top: 2em;", "background: #FFFFCC;"};
inline constexpr std::string_view kNoLxxStrong = "(pas de d\xE9" "finition)";

// The renderings of a rendering line: from its first "LSG -" on, digits removed, "LSG -"
// dropped, trimmed, then every ";" removed.
std::string strongRenderings(std::string_view renderingLine);

// `fctDefStrongAT` / `fctDefStrongNT`: the LSG renderings of a Hebrew / Greek Strong number,
// from the first "LSG -" line of its record in shf.dat / sgf.dat (the record filed under the
// number's value padded to five digits). A Hebrew entry "non traduit" gives "---"; a number
// without record or rendering line is given back unchanged.
std::string fctDefStrongAT(const DataFolder& data, std::string_view number);
std::string fctDefStrongNT(const DataFolder& data, std::string_view number);

struct StrongGlossLinks {
    std::string links;  // the word links, each after a blank
    std::vector<std::string> messages;
};

// The Hebrew links: the Strong numbers of the BHS+ word list (lines beginning "<") paired by
// position with the BHS words (the word file split at "-", parts under three characters
// dropped); extra numbers fall on the last word.
StrongGlossLinks strongHebrewLinks(const DataFolder& data, std::string_view bhsPlusList,
                                   std::string_view bhsWordFile);
// The BHS word file with every "-" made a line break, as the build writes it back.
std::string bhsWordFileSplit(std::string_view bhsWordFile);

// One line of the W/H word list: word (digits against it removed), Strong field (at most four
// characters), parsing code (braces removed).
struct WhGlossItem {
    std::string word;
    std::string strong;
    std::string code;
};
std::vector<WhGlossItem> whGlossItems(std::string_view whWordList);
StrongGlossLinks strongGreekLinks(const DataFolder& data, std::string_view whWordList);

// `fctLemmatiserBHSP`: the Hebrew page of a verse, from the BHS+ and BHS readers' word lists;
// writes \tools\bhsplus.txt's pairing partner \tools\temp.txt (split at "-") and the page
// \modules\TC\bhsp.htm (style block and links).
StrongGlossLinks fctLemmatiserBHSP(const DataFolder& data, std::string_view book, std::string_view chapter,
                                   std::string_view verse);
// `fctLemmatiserWHP`: the Greek page of a New Testament verse, from the W/H word list; writes
// \modules\TC\bhsp.htm.
StrongGlossLinks fctLemmatiserWHP(const DataFolder& data, std::string_view book, std::string_view chapter,
                                  std::string_view verse);

// One item of the analytic Septuagint: word, Strong field ("-" when the item has none), code.
std::vector<WhGlossItem> lxxAnalyticItems(std::string_view items);
// `fctLemmatiserLXX2`: the Septuagint style block followed by the links of the verse's items
// (one a line, as fctAnalyticLXX gives them); writes \modules\LXX\temp. No item, no link.
StrongGlossLinks fctLemmatiserLXX2(const DataFolder& data, std::string_view items);

}  // namespace orvanel
