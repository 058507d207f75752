// The morphological query language of the query window, parsed once into a value:
//
//   query     := body [ "/" suffix ]          the suffix (any text) names a corpus filter
//   body      := term [ ">" term ] [ "-" exclusion ]
//   term      := word [ "@" code ]            no "@": the code is "*"
//
// Words and codes are trimmed of blanks and hold none inside; a word or code holding "*"
// stands for any word or code; every "@" after a term's first one is dropped from its code.
// The exclusion is the text after the body's first "-", as typed. Errors (each a French
// message, nothing is searched): an empty body; nothing before "@"; nothing on one side of
// ">"; a second ">"; a "-" before the last term's "@" (or before ">"); nothing after "-";
// a blank inside a word or a code.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanel::query {

struct Term {
    std::string word;  // a form or lemma in Bwgrkn letters, or text holding "*"
    std::string code;  // a parsing code, text holding "*", or empty ("word@")

    bool anyWord() const { return word.find('*') != std::string::npos; }
    bool anyCode() const { return code.find('*') != std::string::npos; }
};

struct Query {
    std::vector<Term> terms;                // one, or two in sequence
    std::optional<std::string> exclusion;   // verses whose line holds it are left out
    std::optional<std::string> suffix;      // the text after the first "/"
};

struct ParsedQuery {
    std::optional<Query> query;
    std::string error;  // French message when query is empty
};

ParsedQuery parseQuery(std::string_view text);

// "Il n'y pas de recherche à effectuer."
extern const std::string_view kNothingToSearch;

}  // namespace orvanel::query
