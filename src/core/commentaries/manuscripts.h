// The Greek New Testament manuscript lists of \tools\: the main list (ntmss.csv), the complete
// list (nttout.csv) and the papyri (NT_Papyri.csv, their contents in NT_Papyri2.csv). Fields are
// separated by ";" and may be enclosed in double quotes. Each reader returns the record as the
// manuscript browser shows it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvanel {

inline constexpr std::string_view kMainManuscriptList = "\\tools\\ntmss.csv";
inline constexpr std::string_view kCompleteManuscriptList = "\\tools\\nttout.csv";
inline constexpr std::string_view kPapyrusRecords = "\\tools\\NT_Papyri.csv";
inline constexpr std::string_view kPapyrusContents = "\\tools\\NT_Papyri2.csv";

struct ManuscriptRecord {
    std::string date;
    std::string category;
    std::string contents;
    std::string name;  // name, place and further information
};

// A main-list category in French: the ordered chain of replacements, the single letters last.
std::string frenchCategory(std::string_view category);

// The record of `key` in the main list's text; all empty when no line begins with key + ";".
ManuscriptRecord fctNtPap(std::string_view mainList, std::string_view key);

// The record of `key` in the complete list's text; nullopt when no line begins with key + ";".
std::optional<ManuscriptRecord> completeListRecord(std::string_view completeList, std::string_view key);

struct PapyrusRecord {
    ManuscriptRecord fields;              // category in words, date, contents, further information
    std::vector<std::string> contentsLines;  // NT_Papyri2.csv's lines for the papyrus
};

// Papyrus n (as typed: "52"); nullopt when NT_Papyri.csv has no line "p" + n + ";".
std::optional<PapyrusRecord> papyrusRecord(std::string_view papyri, std::string_view papyriContents,
                                           std::string_view n);
// "Le papyrus 52 n'existe pas !"
std::string missingPapyrusMessage(std::string_view n);
// "Le manuscrit zz999 n'existe pas dans cette liste !"
std::string missingManuscriptMessage(std::string_view key);

// The choices offered: the first field of every line holding ";" (main list); of the complete
// list, not the lines that are ";" alone or hold ";;".
std::vector<std::string> mainListChoices(std::string_view mainList);
std::vector<std::string> completeListChoices(std::string_view completeList);

// The English description of a text-type word ("alexandrian", "byzantine", "caesarean",
// "western", compared in lower case); nullopt for any other text.
std::optional<std::string_view> textTypeDescription(std::string_view selected);

}  // namespace orvanel
