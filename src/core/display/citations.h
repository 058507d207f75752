// The citation look-up: the Old Testament passages that a verse cites or alludes to, from
// the list "\tools\Citations_AT.csv" (one line per citation, holding the references it joins).
#pragma once

#include "core/text/datafolder.h"

#include <string>
#include <string_view>

namespace orvanel {

inline constexpr std::string_view kCitationListPath = "\\tools\\Citations_AT.csv";

struct CitationResult {
    // The cited passages, each "," followed by a blank; empty when none.
    std::string text;
    // Caption of the analysis window's two citation menu items: ">> Citation ou allusion à "
    // and the passages, or "-" (a separator) when there are none.
    std::string menuCaption;
    // The status line: "Citation de " and the text, or "État" when there are none.
    std::string status;
};

// Finds where `reference` stands whole in `line`, from `from` on: not glued to a preceding
// letter or digit, not after a book number ("1 Jean 3:1" does not hold "Jean 3:1"), and not
// followed by a digit ("Jean 3:16" does not hold "Jean 3:1"). npos when it does not.
std::size_t findWholeReference(std::string_view line, std::string_view reference, std::size_t from = 0);

// Collects, joined by blanks, every line of the list holding the reference book, blank,
// chapter, ":", verse; removes that reference, every ";" and doubled blanks from it. A
// missing or unreadable list collects nothing.
CitationResult fctCitationNT(const DataFolder& data, std::string_view book, std::string_view chapter,
                             std::string_view verse);

}  // namespace orvanel
