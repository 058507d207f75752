// The Morph Glossor: every form under which a Greek lemma occurs in the parsed NA27 text
// (\modules\NA27\na27p.txt), the item and parsing code of one form, the verses of the NA27
// text (\modules\NA27\na27.txt) holding a form, and the paradigm table page of the forms.
#pragma once

#include "core/text/datafolder.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanel {

inline constexpr std::string_view kNa27Parsed = "\\modules\\NA27\\na27p.txt";
inline constexpr std::string_view kNa27Text = "\\modules\\NA27\\na27.txt";


// The signs the NA27 texts may join to the end of a word; the strip signs are the same
// without ";".
inline constexpr std::string_view kWordEndSigns = "\xC5(;\xC8\xD0\\\xCE&";
inline constexpr std::string_view kStripSigns = "\xC5(\xC8\xD0\\\xCE&";

// One item of a parsed verse ("form lemma (code)") whose lemma is the searched one.
struct LemmaItem {
    std::string form;  // as the text writes it, strip signs removed
    std::string code;  // the parsing code, without its parentheses
};

struct LemmaSearch {
    std::vector<LemmaItem> items;    // in file order, held in memory for the form selections
    std::vector<std::string> forms;  // distinct forms, sorted
    std::string message;             // the parsed text cannot be read: its French message
};

// Every item of the parsed NA27 text whose lemma is exactly `lemma` (a longer lemma ending in
// it does not count), and the distinct forms of those items.
LemmaSearch morphGlossorSearch(const DataFolder& data, std::string_view lemma);

// The parsing code of the first item whose form and lemma are the searched ones; nullopt when
// no item has that form.
std::optional<std::string> formCode(const LemmaSearch& search, std::string_view form);

struct FormOccurrences {
    std::vector<std::string> labels;  // verse labels ("Joh 1:1"), one per verse, in text order
    std::size_t occurrences = 0;      // every place of the form, two in one verse counted twice
};

struct FormConcordance {
    std::vector<FormOccurrences> perForm;  // one per form, in the order given
    std::string message;                   // the NA27 text cannot be read: its French message
};

// Whether each form's verse labels are gathered, or only its occurrences counted (a total
// needs no list, and a hundred lists of a common form's verses are megabytes to fill).
enum class FormLabels { Gathered, Skipped };

// `fctConcordanceNA272` for several forms in one pass over the NA27 text. A line holds a form
// when a blank is followed by the form and then a blank, a word-end sign or the line's end, or
// when the line begins with it.
FormConcordance fctConcordanceNA272(const DataFolder& data, const std::vector<std::string>& forms,
                                    FormLabels labels = FormLabels::Gathered);
FormConcordance fctConcordanceNA272(std::string_view text, const std::vector<std::string>& forms,
                                    FormLabels labels = FormLabels::Gathered);

// The form reference list: each label preceded by CR LF.
std::string formReferenceList(const std::vector<std::string>& labels);

// A verse label ("1Co 13:4") turned into the analysis window's book, chapter and verse; nullopt
// when the key names no book or chapter or verse is missing.
struct VersePlace {
    std::string book;
    std::string chapter;
    std::string verse;
};
std::optional<VersePlace> versePlaceForLabel(std::string_view label);

// ---- paradigm table page ----

enum class ParadigmTable { Noun, Verb };

// The verb table when one of the analyses holds the word "verbe" (a whole word: "adverbe" does
// not count), else the noun table.
ParadigmTable paradigmTableFor(const std::vector<std::string>& analyses);

// The row of the analysis in the table, by whole words, first match in the table's test order:
// noun rows Nominatif 0, Vocatif 1, Accusatif 2, Génitif 3, Datif 4; verb rows Infinitif 0,
// Participe 1, Présent 2, Imparfait 3, Futur 4, Aoriste 5, Parfait 6 ("plusqueparfait" goes to
// Parfait). nullopt for none.
std::optional<int> paradigmRow(std::string_view analysis, ParadigmTable table);

struct ParadigmForm {
    std::string form;        // Bwgrkn
    std::string analysis;    // the French analysis of the form
    std::string references;  // its form reference list
};

// The page of the table; forms are HTML-escaped.
std::string paradigmPage(const std::vector<ParadigmForm>& forms);

}  // namespace orvanel
