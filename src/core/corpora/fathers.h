// The Apostolic Fathers: one work table for the readers and the book lists, and the readers
// of the Greek text ("APF-G"), the French ("APF-F") and the two English translations
// ("APF-E", "Lightfoot").
#pragma once

#include "core/corpora/records.h"
#include "core/readers/verse/verse_reader.h"
#include "core/text/datafolder.h"

#include <array>
#include <string_view>

namespace orvanel::corpora {

inline constexpr std::array<Work, 42> kApostolicFathers = {{
    {"1\xE8re de Cl\xE9ment", "1Cl"},
    {"2\xE8me de Cl\xE9ment", "2Cl"},
    {"Ep\xEEtre de Barnab\xE9", "Brn"},
    {"Lettre \xE0 Diogn\xE8te", "Dio"},
    {"Ignace - 1\xE8re Eph\xE9siens", "IEp"},
    {"Ignace - 2\xE8me Eph\xE9siens", "IIEp"},
    {"Ignace - aux Magn\xE9siens", "IMg"},
    {"Ignace - aux Tralliens", "ITr"},
    {"Ignace - aux Romains", "IRo"},
    {"Ignace - aux Philadelphiens", "IPh"},
    {"Ignace - aux Smyrniotes", "ISm"},
    {"Ignace - \xE0 Polycarpe", "IPo"},
    {"Polycarpe - aux Philippiens", "Pol"},
    {"Martyr de Polycarpe", "MPo"},
    {"La Didach\xE8", "Did"},
    {"Hermas - Vision 1", "HV1"},
    {"Hermas - Vision 2", "HV2"},
    {"Hermas - Vision 3", "HV3"},
    {"Hermas - Vision 4", "HV4"},
    {"Hermas - Vision 5", "HV5"},
    {"Hermas - Pr\xE9""cepte 1", "HMA"},
    {"Hermas - Pr\xE9""cepte 2", "HMB"},
    {"Hermas - Pr\xE9""cepte 3", "HMC"},
    {"Hermas - Pr\xE9""cepte 4", "HMD"},
    {"Hermas - Pr\xE9""cepte 5", "HME"},
    {"Hermas - Pr\xE9""cepte 6", "HMF"},
    {"Hermas - Pr\xE9""cepte 7", "HMG"},
    {"Hermas - Pr\xE9""cepte 8", "HMH"},
    {"Hermas - Pr\xE9""cepte 9", "HMI"},
    {"Hermas - Pr\xE9""cepte 10", "HMJ"},
    {"Hermas - Pr\xE9""cepte 11", "HMK"},
    {"Hermas - Pr\xE9""cepte 12", "HML"},
    {"Hermas - Similitudes 1", "HSA"},
    {"Hermas - Similitudes 2", "HSB"},
    {"Hermas - Similitudes 3", "HSC"},
    {"Hermas - Similitudes 4", "HSD"},
    {"Hermas - Similitudes 5", "HSE"},
    {"Hermas - Similitudes 6", "HSF"},
    {"Hermas - Similitudes 7", "HSG"},
    {"Hermas - Similitudes 8", "HSH"},
    {"Hermas - Similitudes 9", "HSI"},
    {"Hermas - Similitudes 10", "HSJ"},
}};

// The book list of the four versions: every title of the table, in its order.
inline constexpr auto kApostolicFathersTitles = titlesOf(kApostolicFathers);

}  // namespace orvanel::corpora

namespace orvanel {

// The last record of the section with its continuation lines, as stored; heading
// "title chapter:verse". Greek: "Bwgrkn" 14; French and English: "Times" 12.
VerseResult fctLirePereGrecs(const DataFolder& data, std::string_view title, std::string_view chapter,
                             std::string_view verse);
VerseResult fctLirePeresFr(const DataFolder& data, std::string_view title, std::string_view chapter,
                           std::string_view verse);
// "Lightfoot" reads \modules\APF\Lightfoot.txt, any other version \modules\APF\ape.txt.
VerseResult fctLirePeresEn(const DataFolder& data, std::string_view version, std::string_view title,
                           std::string_view chapter, std::string_view verse);

}  // namespace orvanel
