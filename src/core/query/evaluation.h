// The evaluation of a morphological query over one of the five tagged Greek corpora, and the
// word identification that turns a typed word into its lemma and part of speech.
#pragma once

#include "core/query/query_language.h"
#include "core/text/datafolder.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace orvanel::query {

// A corpus of the corpus box: its morphology file and the sign that opens its codes.
struct Corpus {
    std::string_view name;    // "NA27", "LXX", "APF-G", "JOS", "PHIL"
    std::string_view file;
    char marker;              // "(" in parsed Greek lines, "@" in corpus morphology lines
};
extern const std::array<Corpus, 5> kCorpora;
const Corpus* corpusByName(std::string_view name);  // exact comparison; nullptr if unknown

// A search line: the signs of the Bwgrkn code and every "v"/"V" deleted, but for a "v" that
// directly follows "(" or "@"; "(nv", "(av", "(dv" (and with "@") become "(\xB2", "(+", "({".
void fctEnleveAccentsNA27Spe2(std::string& line);
// The same, appended to `out` (the scan's allocation-free form).
void appendSearchLine(std::string_view line, std::string& out);

// An identification line: the same signs deleted, and every "(" and "v"/"V" but for "(v".
void fctEnleveAccentsNA27Spe(std::string& line);

// The French name of a part-of-speech letter ("n" gives "nom"); empty for another letter.
std::string_view partOfSpeechName(std::string_view letter);

struct WordIdentity {
    bool found = false;
    std::string letter;   // the first letter of the parsing code
    std::string kind;     // its French name
    std::string lemma;
    std::string message;  // why nothing was found (empty for "*" or an unknown corpus)
};

// Finds the first line of the New Testament ("NA27") or of the Septuagint (every other
// corpus) in which the word (cut at its first "@", its Bwgrkn signs left out) stands as a whole
// word, form or lemma of an item, and reads that item's lemma and part-of-speech letter.
WordIdentity fctCQuoiCeMot(const DataFolder& data, std::string_view corpusName, std::string_view word);

// The code of a term as the search lines hold it: "*" removed, then normalised like a line.
std::string preparedCode(std::string_view code);

struct SearchResult {
    std::vector<std::string> references;  // "Mat 1:1", in the order of the file
    std::string message;                  // set when the search stopped before the scan
    bool stopped = false;
    bool twoTerms = false;
    std::string scratch;                  // two terms: the next items that matched
};

// One term: every record whose search line holds the term's pattern (and not the exclusion)
// gives its reference; two lines with one label give two entries.
SearchResult fctRechercheUnMot(const DataFolder& data, std::string_view corpusName, const Query& query);
// Two terms: the second term must be the item right after one of the first three
// occurrences of the first term; one entry per run of hits with one reference.
SearchResult fctRechercheDeuxMots(const DataFolder& data, std::string_view corpusName, const Query& query);
// Either, by the number of terms. A two-term search also writes "\tools\temp.txt".
SearchResult runQuery(const DataFolder& data, std::string_view corpusName, const Query& query);

}  // namespace orvanel::query
