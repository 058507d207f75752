// The Greek word-analysis pop-up: word, lemma, French analysis and definition of a word of
// the parsed verse on display, each line leading further. Also the program's store of the
// last Greek analysis (its labels are read back by other windows).
#pragma once

#include "core/morphology/greek/word_analysis.h"

#include <QWidget>
#include <optional>
#include <string_view>

class QLabel;
class QPushButton;

namespace orvanel::ui {

class ClickLabel;

class frmAnalyseMorphologique : public QWidget {
public:
    frmAnalyseMorphologique();

    ClickLabel* lblMot = nullptr;
    ClickLabel* lblVientde = nullptr;
    ClickLabel* lblAnalyse = nullptr;
    ClickLabel* lblDefinition = nullptr;
    QLabel* lblanalyse2 = nullptr;  // hidden: the raw code
    ClickLabel* Image1 = nullptr;   // morphological search
    ClickLabel* Image3 = nullptr;   // occurrences
    ClickLabel* Picture2 = nullptr; // LSJ entry
    ClickLabel* Picture3 = nullptr; // morphology + LSJ
    ClickLabel* Picture4 = nullptr; // Bailly
    ClickLabel* Label2 = nullptr;   // "X"
    QPushButton* Command1 = nullptr;

    // Fills the five labels from an analysis.
    void remplir(const AnalyseMotGrec& a);
    // The definition, fitted to its place: a smaller letter, or a taller pop-up, never lines
    // drawn over the analysis or cut at the foot.
    void setDefinition(const QString& definition);

    void Label2_Click();
    void lblMot_Click();
    void lblVientde_Click();
    void Image3_Click();
    void Image1_Click();
    void lblAnalyse_Click();
    void lblDefinition_Click();
    void Picture2_Click();
    void Picture3_Click();
    void Picture4_Click();
};

// The double-click road of the analysis window for a word of a "NA27" or "LXX" verse: the
// word's item in the parsed-verse scratch file, the pop-up filled and shown, the search
// assistant's boxes preset. Returns the analysis (for the clipboard text of "NA27"), nullopt
// when nothing was shown (other versions, a New Testament word without item, no scratch file).
std::optional<AnalyseMotGrec> showGreekWordAnalysis(std::string_view word, std::string_view version);

// The analysis window's "Recherche morphologique" on a word: its lemma and code taken without
// showing the pop-up, then the assistant opened on them with its first hit shown.
// False when the word has no item.
bool openMorphologicalSearch(std::string_view word);

// The online addresses of the links (host and document identifier are settings).
QUrl adresseLSJ(std::string_view lemme);
QUrl adresseMorphologieLSJ(std::string_view mot);

}  // namespace orvanel::ui
