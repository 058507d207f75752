// Philo in Greek ("Philon - Gr": \modules\PHIL\phi.txt, Bwgrkn): sections that may run on
// over the following lines.
#pragma once

#include "core/corpora/records.h"
#include "core/readers/verse/verse_reader.h"
#include "core/text/datafolder.h"

#include <array>
#include <string_view>

namespace orvanel::corpora {

// The treatises, in the order of the book list. "De vita contemplative" is "Cut" in the text
// file ("Cnt" in the morphology file).
inline constexpr std::array<Work, 34> kPhilo = {{
    {"De opificio mundi", "Opi"},
    {"Legum allegoriarum", "Leg"},
    {"De cherubim", "Che"},
    {"De sacrificiis Abelis et Caini", "Sac"},
    {"Quod deterius potiori insidiari soleat", "Pot"},
    {"De posteritate Caini", "Pos"},
    {"De gigantibus", "Gig"},
    {"Quod deus sit immutabilis", "Imm"},
    {"De agricultura", "Agr"},
    {"De plantatione", "Pla"},
    {"De ebrietate", "Ebr"},
    {"De sobrietate", "Sob"},
    {"De confusione lingarum", "Lin"},
    {"De migratione Abraham", "Mig"},
    {"Quis rerum divinarum heres sit", "Her"},
    {"De congressu eruditionis gratia", "Cng"},
    {"De fuga et inventione", "Fug"},
    {"De mutatione nominum", "Mut"},
    {"De somniis", "Som"},
    {"De Abrahamo", "Abr"},
    {"De Josepho", "Ios"},
    {"De vita Mosis", "Mos"},
    {"De decalogo", "Dec"},
    {"De specialibus legibus", "Spe"},
    {"De virtutibus", "Vir"},
    {"De praemiis et poenis + De exsecrationibus", "Pep"},
    {"Quod omnis probus liber sit", "Prb"},
    {"De vita contemplative", "Cut"},
    {"De aeternitate mundi", "Aet"},
    {"In Flaccum", "Fla"},
    {"Legatio ad Gaium", "Gai"},
    {"Hypothetica sive Apologia pro Judaeis", "Hyp"},
    {"De providentia", "Prv"},
    {"Quaestiones in Genesim (fragmenta)", "Qge"},
}};

inline constexpr auto kPhiloTitles = titlesOf(kPhilo);

}  // namespace orvanel::corpora

namespace orvanel {

// The book list of "Philon - Gr": the 34 titles, "De opificio mundi" shown.
corpora::CorpusBookList fctRemplirPhilon();

// The last record of the key with its continuation lines joined by single blanks, as
// stored, in "Bwgrkn" 14; heading "title chapter:verse".
VerseResult fctPhilonGr(const DataFolder& data, std::string_view title, std::string_view chapter,
                        std::string_view verse);

}  // namespace orvanel
