// The grammars that the grammar help offers, in the order it lists them for each language, and
// what a click on one of them opens.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvanel {

enum class GrammarLanguage { Greek, Hebrew };

// A keyword table: the page of the grammar's document as decimal text, "" when not treated.
using GrammarPageTable = std::string (*)(std::string_view keyword);
// The table of a grammar read online: a web address on the library's site, "" when not treated.
using GrammarAddressTable = std::string (*)(std::string_view keyword, std::string_view siteAddress);

struct GrammarMember {
    GrammarLanguage language;
    std::string_view title;       // as listed (Windows-1252)
    std::string_view function;    // the keyword table's name
    GrammarPageTable pages;       // null for the two grammars read online
    GrammarAddressTable address;  // their table; null for the others
    std::string_view document;    // legacy path in the data folder; empty for the online ones
    std::string_view caption;     // the PDF window's caption when it differs from the title
    bool wholeDocument = false;   // opened whole by the shell, whatever the keyword (Driver)
};

// The 27 members: 17 Greek (the two online ones after Votaw), then 10 Hebrew.
std::span<const GrammarMember> grammarMembers();

// A member's answer for a keyword. An online member answers "" while no site address is set.
std::string grammarAnswer(const GrammarMember& member, std::string_view keyword, std::string_view siteAddress);

// The members of a language whose table answers the keyword, in member order.
std::vector<const GrammarMember*> grammarsForKeyword(std::span<const GrammarMember> members,
                                                     GrammarLanguage language, std::string_view keyword,
                                                     std::string_view siteAddress);

// What a click on a listed title opens.
struct GrammarOpening {
    enum class Kind {
        Nothing,     // unknown title, no keyword, or the table does not answer it
        PdfPage,     // `document` in the PDF window at `page`, under `caption`
        Document,    // `document` opened whole by the shell, under `caption`
        WebAddress,  // the in-program browser at `address`
    };
    Kind kind = Kind::Nothing;
    std::string document;  // legacy path
    std::string caption;
    std::int32_t page = 0;
    std::string address;
};

GrammarOpening grammarOpening(std::span<const GrammarMember> members, std::string_view title,
                              std::optional<std::string_view> keyword, std::string_view siteAddress);

// A page answer as a number: leading blanks skipped, then decimal digits (beyond the 32-bit
// range: the highest such number). nullopt when no digit follows.
std::optional<std::int32_t> grammarPageNumber(std::string_view answer);

}  // namespace orvanel
