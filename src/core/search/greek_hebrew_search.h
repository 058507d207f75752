// The search window's procedures over the Greek New Testament (\modules\NA27\na27.txt), the
// Masoretic text (\modules\bhs\tm.txt) and the Septuagint's parsed text (\modules\LXX\lxx.txt),
// and the lemma search over the parsed New Testament (\modules\NA27\na27p.txt).
//
// Every test looks at a line's verse text, never at its label; labels come from the line as read.
#pragma once

#include "core/search/french_search.h"

namespace orvanel::search {

inline constexpr std::string_view kGreekText = "\\modules\\NA27\\na27.txt";
inline constexpr std::string_view kParsedGreekText = "\\modules\\NA27\\na27p.txt";
inline constexpr std::string_view kMasoreticText = "\\modules\\bhs\\tm.txt";
inline constexpr std::string_view kSeptuagintText = "\\modules\\LXX\\lxx.txt";
inline constexpr std::string_view kNoResult = "Votre recherche ne retourne aucun r\xE9sultat.";

// Greek New Testament. All words over the New Testament / one book; one of the first two words;
// the exact phrase compared without accents, breathings and punctuation, letter case ignored.
SearchResults fctRechNA271(const DataFolder& data, const SearchRequest& request);
SearchResults fctRechNA271b(const DataFolder& data, const SearchRequest& request);
SearchResults fctRechNA272(const DataFolder& data, const SearchRequest& request);
SearchResults fctRechNA273(const DataFolder& data, const SearchRequest& request);
SearchResults fctRechNA274(const DataFolder& data, const SearchRequest& request);
SearchResults fctRechNA275(const DataFolder& data, const SearchRequest& request);

// Masoretic text: all words / exact phrase, over the Old Testament or one book. A word typed
// without vowel points is compared by its letters; a pointed one as it stands. A whole word ends
// at a blank, a maqaf, a sof pasuq or the verse's ends.
SearchResults fctRechTM1(const DataFolder& data, const SearchRequest& request);
SearchResults fctRechTM4(const DataFolder& data, const SearchRequest& request);
SearchResults fctRechTM10(const DataFolder& data, const SearchRequest& request);
SearchResults fctRechTM12(const DataFolder& data, const SearchRequest& request);

// Septuagint: the words text as one key, stripped and lower-cased like the lines, found as whole
// words among forms, lemmas and parsing codes. Result lines are the verse labels and a blank.
SearchResults fctConcordanceLXXR1(const DataFolder& data, std::string_view wordsText);

// The lemma search: ")" and a Greek form (Bwgrkn), its accents and breathings left out or not. `lemma` is empty when the
// form was not found (then `found.message` says so and nothing else is to change).
struct LemmaResults {
    SearchResults found;
    std::string lemma;
};
LemmaResults fctRechercheLemmatiqueNA27F(const DataFolder& data, std::string_view wordsText);

}  // namespace orvanel::search
