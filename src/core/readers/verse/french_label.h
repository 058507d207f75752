// Readers of the texts keyed by the French verse label ("Gen-1-1-", book codes of the French
// verse label) and by the dashed label ("Gen 1-1 "), read as comma fields: a comma inside a
// verse is stored as "~". The last field that begins with the key is the verse.
#pragma once

#include "core/readers/verse/verse_reader.h"
#include "core/text/datafolder.h"

#include <string>
#include <string_view>

namespace orvanel {

// French verse label: code, "-", chapter, "-", verse, "-" (Genèse 1:1 "Gen-1-1-").
std::string frenchVerseLabel(std::string_view code, std::string_view chapter, std::string_view verse);

// Each: "~" shown as ",", "Times" 12, heading "book chapter:verse".
VerseResult fctLireDarby(const DataFolder& data, std::string_view book, std::string_view chapter,
                         std::string_view verse);
VerseResult fctLireVulgate(const DataFolder& data, std::string_view book, std::string_view chapter,
                           std::string_view verse);
VerseResult fctLireKJV(const DataFolder& data, std::string_view book, std::string_view chapter,
                       std::string_view verse);
VerseResult fctLireYLT(const DataFolder& data, std::string_view book, std::string_view chapter,
                       std::string_view verse);
VerseResult fctLireWEB(const DataFolder& data, std::string_view book, std::string_view chapter,
                       std::string_view verse);
VerseResult fctLireBBE(const DataFolder& data, std::string_view book, std::string_view chapter,
                       std::string_view verse);
VerseResult fctLireDR(const DataFolder& data, std::string_view book, std::string_view chapter,
                      std::string_view verse);
VerseResult fctLireWebster(const DataFolder& data, std::string_view book, std::string_view chapter,
                           std::string_view verse);
// Dashed label: book key of the 66 books, " ", chapter, "-", verse, " ".
VerseResult fctLireJerusalem(const DataFolder& data, std::string_view book, std::string_view chapter,
                             std::string_view verse);
VerseResult fctLireBFC(const DataFolder& data, std::string_view book, std::string_view chapter,
                       std::string_view verse);

}  // namespace orvanel
