// The morphological search assistant: a lemma under a code built from seven boxes, the
// matching verses listed with their counts; a listed verse opens in the analysis window.
#pragma once

#include "core/morphology/greek/parsing_code.h"

#include <QWidget>
#include <string>
#include <string_view>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace orvanel::ui {

class frmAssistant : public QWidget {
public:
    frmAssistant();

    QLineEdit* txtMot = nullptr;
    QLineEdit* txtcode = nullptr;       // hidden
    QLineEdit* txtRecherche = nullptr;  // hidden: the lemma
    QComboBox* cbo[7] = {};
    QPushButton* Command2 = nullptr;    // "Ok"
    QListWidget* lstPassages = nullptr;
    QPushButton* btnStats = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblOcc = nullptr;
    QPushButton* Command1 = nullptr;    // "X"

    // The assistant opened on a word's lemma and code (the "Recherche morphologique" road):
    // searched directly, first hit shown, window shown.
    static void openFor(const std::string& word, const std::string& lemma, const std::string& code);

    // The decoders' presets of the seven boxes.
    void appliquerPresets(const CodeMorphResult& r);
    // Runs the search on a pattern and lists its hits.
    void fctRechercheMorphologique(const std::string& pattern);

    void Command2_Click();
    void lstPassages_Click();
    void btnStats_Click();
    void cbo2_GotFocus();
    void cbo3_GotFocus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();

    // The part of speech whose lists boxes 2 to 6 hold (empty: none built yet), and the one the
    // texts of boxes 2 to 7 were set for, by the word's code or by the user.
    std::string listesPour_, partieDesTextes_;
    bool listesParticipe_ = false;  // boxes 5 to 7 hold the participle's lists
};

}  // namespace orvanel::ui
