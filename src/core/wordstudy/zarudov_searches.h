// The searches of the Greek word analyser's panel: the verses of a lemma in the parsed NA27 text
// or the parsed Septuagint, the NT forms of a lemma (\modules\NA27\morph_NT.txt), the lines of
// Homer and Hesiod under a lemma (\modules\HH\hjm.txt), the dictionary key of a lemma and the
// address of its online LSJ entry.
#pragma once

#include "core/text/datafolder.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvanel {

inline constexpr std::string_view kLxxParsed = "\\modules\\LXX\\lxx.txt";
inline constexpr std::string_view kNtFormList = "\\modules\\NA27\\morph_NT.txt";
inline constexpr std::string_view kHomerMorphology = "\\modules\\HH\\hjm.txt";

// A list of the panel and, when its file cannot be read, the French message to show.
struct ZarudovList {
    std::vector<std::string> entries;
    std::string message;
};

// The verse labels of the parsed lines (NA27 or Septuagint) that hold an item of `lemma` (the
// lemma with its signs, between a blank and " ("): one per line, whatever the number of its
// items of that lemma, sorted as text ("1Co 1:1" before "Act 1:1", "Mat 10:1" before
// "Mat 2:1"). The label is the line up to the first blank after its first ":".
ZarudovList lemmaVerseList(const DataFolder& data, std::string_view parsedFile, std::string_view lemma);

// The forms of `lemma` in the NT form list: each line holding a blank, the lemma and a blank
// gives its first word, lower-cased and stripped of signs and punctuation; each form once,
// sorted.
ZarudovList lemmaForms(const DataFolder& data, std::string_view lemma);

// The references ("ILI 1:1") of the Homer and Hesiod morphology lines holding a token of the
// lemma: the lemma (Bwgrkn, with its signs) stripped of its signs and written in the file's
// SPIonic letters, matched as a whole token before "@" (a longer lemma that ends with it does
// not count); each line once, in file order.
ZarudovList homerLemmaLines(const DataFolder& data, std::string_view lemma);

// The same for a lemma already in SPIonic (the Homer and Hesiod analysis window's label):
// stripped of its signs, its final sigma "j" read as the file's "s".
ZarudovList homerSpionicLemmaLines(const DataFolder& data, std::string_view lemma);

// The lemma stripped as the Homer and Hesiod search compares it.
std::string homerSearchLemma(std::string_view lemma);

// The lemma cleaned for the Greek–French dictionary's search box: ",", "v", "`", ".", "|",
// "[", "]", ";", "~", "/", "\" and "-" deleted, then "c" turned into "x".
std::string dictionaryKeyOfLemma(std::string_view lemma);

// The online LSJ index page of the lemma on `site`: the lemma lower-cased, trimmed, turned into
// SPIonic and percent-encoded. Empty when no site is set.
std::string lsjIndexAddress(std::string_view site, std::string_view lemma);

}  // namespace orvanel
