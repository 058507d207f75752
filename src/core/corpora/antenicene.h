// The Ante-Nicene Fathers in English ("ANF": \modules\ANF\anf.txt): one line per passage,
// each work chosen by its French title.
#pragma once

#include "core/corpora/records.h"
#include "core/readers/verse/verse_reader.h"
#include "core/text/datafolder.h"

#include <array>
#include <span>
#include <string_view>

namespace orvanel::corpora {

// The work table. No title occurs twice, so its order only serves the book list: the 74
// titles it offers come first, in its order; the five further books of the Pedagogue and
// Origen's title of the Refutation (also "HRH") follow, read when typed.
inline constexpr std::array<Work, 80> kAnteNicene = {{
    {"Justin - Apologie", "JAP"},
    {"Justin - Dialogue avec Tryphon", "DJT"},
    {"Justin - Discours avec les Grecs", "JDi"},
    {"Justin - Adresse aux Grecs", "JHG"},
    {"Justin - Sur le gouvernement de Dieu", "JSG"},
    {"Justin - Fragments sur la R\xE9surrection", "FJR"},
    {"Ir\xE9n\xE9""e - Contre les H\xE9r\xE9sies Livre 1", "IH1"},
    {"Ir\xE9n\xE9""e - Contre les H\xE9r\xE9sies Livre 2", "IH2"},
    {"Ir\xE9n\xE9""e - Contre les H\xE9r\xE9sies Livre 3", "IH3"},
    {"Ir\xE9n\xE9""e - Contre les H\xE9r\xE9sies Livre 4", "IH4"},
    {"Ir\xE9n\xE9""e - Contre les H\xE9r\xE9sies Livre 5", "IH5"},
    {"Tatien - Adresse aux Grecs", "TAG"},
    {"Th\xE9ophile d'Antioche \xE0 Autolycus", "TAA"},
    {"Ath\xE9nagore - D\xE9""fense des Chr\xE9tiens", "PCA"},
    {"Ath\xE9nagore - Sur la R\xE9surrections des morts", "ARD"},
    {"Cl\xE9ment d'Alexandrie - Exhoration aux cieux", "CEH"},
    {"Cl\xE9ment d'Alexandrie - P\xE9""dagogue Livre 1", "CI1"},
    {"Cl\xE9ment d'Alexandrie - P\xE9""dagogue Livre 2", "CI2"},
    {"Cl\xE9ment d'Alexandrie - P\xE9""dagogue Livre 3", "CI3"},
    {"Cl\xE9ment d'Alexandrie - Stromates Livre 1", "CS1"},
    {"Cl\xE9ment d'Alexandrie - Stromates Livre 2", "CS2"},
    {"Cl\xE9ment d'Alexandrie - Stromates Livre 3", "CS3"},
    {"Cl\xE9ment d'Alexandrie - Stromates Livre 4", "CS4"},
    {"Cl\xE9ment d'Alexandrie - Stromates Livre 5", "CS5"},
    {"Cl\xE9ment d'Alexandrie - Stromates Livre 6", "CS6"},
    {"Cl\xE9ment d'Alexandrie - Stromates Livre 7", "CS7"},
    {"Cl\xE9ment d'Alexandrie - Stromates Livre 8", "CS8"},
    {"Tertullien - Apologie", "TAP"},
    {"Tertullien - Sur l'idol\xE2trie", "TID"},
    {"Tertullien - Sur les spectacles", "TSH"},
    {"Tertullien - Sur le chapelet", "TCH"},
    {"Tertullien - A Scapula", "TTS"},
    {"Tertullien - Ad Nationes", "TAD"},
    {"Tertullien - R\xE9ponse aux Juifs", "TAJ"},
    {"Tertullien - Le t\xE9moignage de l'\xE2me", "TST"},
    {"Tertullien - Prescription contre les h\xE9r\xE9tiques", "TPH"},
    {"Tertullien - Contre Marcion Livre 1", "TM1"},
    {"Tertullien - Contre Marcion Livre 2", "TM2"},
    {"Tertullien - Contre Marcion Livre 3", "TM3"},
    {"Tertullien - Contre Marcion Livre 4", "TM4"},
    {"Tertullien - Contre Marcion Livre 5", "TM5"},
    {"Tertullien - Contre Hermog\xE8ne", "TAH"},
    {"Tertullien - Contre les Valentiniens", "TAV"},
    {"Tertullien - Sur la chair du Christ", "TFC"},
    {"Tertullien - Sur la r\xE9surrection de la chair", "TRF"},
    {"Tertullien - Contre Praxeas", "TPR"},
    {"Tertullien - Scorpiace", "TSC"},
    {"Tertullien - Contre toutes les h\xE9r\xE9sies", "AAH"},
    {"Tertullien - Sur la repentance", "TOR"},
    {"Tertullien - Sur le bapt\xEAme", "TBa"},
    {"Tertullien - Sur la pri\xE8re", "TOP"},
    {"Tertullien - Ad martyras", "TAM"},
    {"Tertullien - Martyr de Perp\xE9tue et F\xE9l\xE9""cie", "TPF"},
    {"Tertullien - Sur la patience", "TPA"},
    {"Tertullien - Sur le Pallium", "TPl"},
    {"Tertullien - Sur les ornements des femmes", "TAW"},
    {"Tertullien - Sur le voile des vierges", "TVV"},
    {"Tertullien - A sa femme", "THW"},
    {"Tertullien - Exhortation \xE0 la chastet\xE9", "TEC"},
    {"Tertullien - Sur la monogamie", "TOM"},
    {"Tertullien - Sur la modestie", "TMD"},
    {"Tertullien - Sur les f\xEAtes", "TOF"},
    {"Tertullien - De fuga in persecutione", "TFP"},
    {"Munucius Felix - L'Octavius", "MFO"},
    {"Munucius Felix - Instructions de Commodianus", "MFC"},
    {"Orig\xE8ne - Prologue", "OPP"},
    {"Orig\xE8ne - De Principiis Livre 1", "OP1"},
    {"Orig\xE8ne - De Principiis Livre 2", "OP2"},
    {"Orig\xE8ne - De Principiis Livre 3", "OP3"},
    {"Orig\xE8ne - De Principiis Livre 4", "OP4"},
    {"Orig\xE8ne - Lettres", "OLt"},
    {"Orig\xE8ne - Contre Celse", "OAC"},
    {"Hippolyte - R\xE9""futation de toutes les h\xE9r\xE9sies", "HRH"},
    {"Anonyme - Canon de Muratori", "TMC"},
    {"Cl\xE9ment d'Alexandrie - P\xE9""dagogue Livre 4", "CI4"},
    {"Cl\xE9ment d'Alexandrie - P\xE9""dagogue Livre 5", "CI5"},
    {"Cl\xE9ment d'Alexandrie - P\xE9""dagogue Livre 6", "CI6"},
    {"Cl\xE9ment d'Alexandrie - P\xE9""dagogue Livre 7", "CI7"},
    {"Cl\xE9ment d'Alexandrie - P\xE9""dagogue Livre 8", "CI8"},
    {"Orig\xE8ne - R\xE9""futation de toutes les h\xE9r\xE9sies", "HRH"},
}};

inline constexpr std::size_t kAnteNiceneListed = 74;
inline constexpr auto kAnteNiceneAllTitles = titlesOf(kAnteNicene);
// The book list of "ANF", "Justin - Apologie" shown.
inline constexpr std::span<const std::string_view> kAnteNiceneTitles =
    std::span<const std::string_view>(kAnteNiceneAllTitles).first(kAnteNiceneListed);

}  // namespace orvanel::corpora

namespace orvanel {

// The last line of the key, as stored, in "Times" 12; heading "title chapter:verse".
VerseResult fctLireANF(const DataFolder& data, std::string_view title, std::string_view chapter,
                       std::string_view verse);

}  // namespace orvanel
