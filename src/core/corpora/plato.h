// Plato in Greek ("Platon": \modules\Platon\pto.txt, Bwgrkn) and in English ("Platon - En":
// \modules\Platon\pte.txt): one verse per line, shown from its verse number on.
#pragma once

#include "core/corpora/records.h"
#include "core/readers/verse/verse_reader.h"
#include "core/text/datafolder.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace orvanel::corpora {

// The work table, in the order of the book list. "Le Banquet" and "Symposium" are two works.
inline constexpr std::array<Work, 55> kPlato = {{
    {"Apologie de Socrate", "Apy"},
    {"Criton", "Cto"},
    {"Ph\xE9""don", "Pdo"},
    {"La R\xE9publique - Livre 1", "R01"},
    {"La R\xE9publique - Livre 2", "R02"},
    {"La R\xE9publique - Livre 3", "R03"},
    {"La R\xE9publique - Livre 4", "R04"},
    {"La R\xE9publique - Livre 5", "R05"},
    {"La R\xE9publique - Livre 6", "R06"},
    {"La R\xE9publique - Livre 7", "R07"},
    {"La R\xE9publique - Livre 8", "R08"},
    {"La R\xE9publique - Livre 9", "R09"},
    {"La R\xE9publique - Livre 10", "R10"},
    {"Les Lois - Livre 1", "No1"},
    {"Les Lois - Livre 2", "No2"},
    {"Les Lois - Livre 3", "No3"},
    {"Les Lois - Livre 4", "No4"},
    {"Les Lois - Livre 5", "No5"},
    {"Les Lois - Livre 6", "No6"},
    {"Les Lois - Livre 7", "No7"},
    {"Les Lois - Livre 8", "No8"},
    {"Les Lois - Livre 9", "No9"},
    {"Les Lois - Livre 10", "N10"},
    {"Les Lois - Livre 11", "N11"},
    {"Les Lois - Livre 12", "N12"},
    {"Euthyphron", "Eut"},
    {"Ph\xE8""dre", "Pdr"},
    {"Symposium", "Smp"},
    {"Tim\xE9""e", "Tms"},
    {"Ion", "Ion"},
    {"Critias", "Cri"},
    {"Minos", "Min"},
    {"Parm\xE9nide", "Pmn"},
    {"Epinomis", "Epn"},
    {"Hippias Majeur", "Hip"},
    {"Hipias Mineur", "Hmn"},
    {"M\xE9n\xE9x\xE8ne", "Mnx"},
    {"Clitophon", "Clt"},
    {"Phil\xE8""be", "Phb"},
    {"Cratyle", "Crl"},
    {"Th\xE9\xE9t\xE8te", "Tht"},
    {"Gorgias", "Gor"},
    {"Le Sophiste", "Sph"},
    {"Politique", "Ptk"},
    {"Premier Alcibiade", "Al1"},
    {"Second Alcibiade", "Al2"},
    {"Hipparque", "Hpa"},
    {"Le Banquet", "Lvr"},
    {"Th\xE9""ag\xE8s", "Teg"},
    {"Charmide", "Cmd"},
    {"Lach\xE8s", "Lch"},
    {"Lysias", "Lys"},
    {"Euthyd\xE8me", "Eud"},
    {"Protagoras", "Prg"},
    {"M\xE9non", "Mno"},
}};

inline constexpr auto kPlatoTitles = titlesOf(kPlato);

// The shown text when no line carries the verse.
inline constexpr std::string_view kPlatoNotFound = "Livre non disponible.";

}  // namespace orvanel::corpora

namespace orvanel {

// The work code of `title`; `code` is left as it was when the table lacks the title.
void fctLivresPlaton(std::string_view title, std::string& code);

// The book list of "Platon" and "Platon - En": the 55 titles, "Apologie de Socrate" shown.
corpora::CorpusBookList fctRemplirPlaton();

// The first line of the key, from its verse number on; "Livre non disponible." when none.
// "Platon": "Bwgrkn" 14; "Platon - En": "Times" 12; any other version has no file.
VerseResult fctLirePlaton(const DataFolder& data, std::string_view version, std::string_view title,
                          std::string_view chapter, std::string_view verse);

}  // namespace orvanel
