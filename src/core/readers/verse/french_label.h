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

// The texts read this way; the first eight are keyed by the French verse label, the last two
// by the dashed label: book key of the 66 books, " ", chapter, "-", verse, " ".
enum class LabelledText { Darby, Vulgate, KJV, YLT, WEB, BBE, DR, Webster, Jerusalem, BFC };
enum class LabelKey { FrenchLabel, Dashed };

// The verse of one of those texts: "~" shown as ",", "Times" 12, heading "book chapter:verse".
VerseResult readLabelledVerse(LabelledText text, const DataFolder& data, std::string_view book,
                              std::string_view chapter, std::string_view verse);

template <LabelledText T>
VerseResult readLabelled(const DataFolder& data, std::string_view book, std::string_view chapter,
                         std::string_view verse) {
    return readLabelledVerse(T, data, book, chapter, verse);
}

// The reader of each text, under its own name.
using LabelledReader = VerseResult (*)(const DataFolder&, std::string_view, std::string_view, std::string_view);
inline constexpr LabelledReader fctLireDarby = readLabelled<LabelledText::Darby>;
inline constexpr LabelledReader fctLireVulgate = readLabelled<LabelledText::Vulgate>;
inline constexpr LabelledReader fctLireKJV = readLabelled<LabelledText::KJV>;
inline constexpr LabelledReader fctLireYLT = readLabelled<LabelledText::YLT>;
inline constexpr LabelledReader fctLireWEB = readLabelled<LabelledText::WEB>;
inline constexpr LabelledReader fctLireBBE = readLabelled<LabelledText::BBE>;
inline constexpr LabelledReader fctLireDR = readLabelled<LabelledText::DR>;
inline constexpr LabelledReader fctLireWebster = readLabelled<LabelledText::Webster>;
inline constexpr LabelledReader fctLireJerusalem = readLabelled<LabelledText::Jerusalem>;
inline constexpr LabelledReader fctLireBFC = readLabelled<LabelledText::BFC>;

}  // namespace orvanel
