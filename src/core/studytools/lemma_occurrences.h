// Where a Greek lemma first occurs in the parsed New Testament text.
#pragma once

#include "core/text/datafolder.h"

#include <optional>
#include <string>
#include <string_view>

namespace orvanel {

inline constexpr std::string_view kParsedNA27Path = "\\modules\\NA27\\na27p.txt";

// The reference of the first verse of "\modules\NA27\na27p.txt" with an item whose lemma is
// `lemma` (Bwgrkn; accents and breathings ignored; the lines are compared in lower case): the French book name, a
// blank, chapter ":" verse and a final ",", as "Matthieu 1:1,". Empty when no verse carries
// it; nullopt when the text cannot be read.
std::optional<std::string> fctConcordanceNA27Temp(const DataFolder& data, std::string_view lemma);

// The same scan over a text already in memory.
std::string firstLemmaReference(std::string_view parsedText, std::string_view lemma);

}  // namespace orvanel
