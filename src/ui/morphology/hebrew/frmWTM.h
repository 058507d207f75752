// The Westminster Hebrew morphology window: the words of a verse as the BHS text writes them;
// selecting a word lists the lemmas of its morphemes and shows the French analysis of the
// selected morpheme's code and the cantillation of the word; Command7 builds the analysis page
// of the whole verse.
#pragma once

#include <QWidget>

#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QToolButton;

namespace orvanel::ui {

class WebBrowser;
class frmBible;

class frmWTM : public QWidget {
    Q_OBJECT
public:
    explicit frmWTM(QWidget* parent = nullptr);

    QListWidget* lstBHS2 = nullptr;
    QListWidget* lstLemme = nullptr;
    QLabel* lblAnalyse = nullptr;
    QLabel* lblNbOcc = nullptr;
    WebBrowser* ctlResultat = nullptr;
    WebBrowser* ctlVP = nullptr;
    QCheckBox* optAccents = nullptr;
    QToolButton *Command2 = nullptr, *btnGo = nullptr, *Command3 = nullptr, *Command6 = nullptr;
    QToolButton *imgST = nullptr, *pctJastrow = nullptr, *Picture1 = nullptr, *imgBDB = nullptr;
    QToolButton *Command7 = nullptr, *btnVerseGlossor = nullptr, *btnListe = nullptr, *Command4 = nullptr,
                *Command8 = nullptr;

    // The window's passage (hidden selectors).
    QComboBox* cboLivre = nullptr;
    QComboBox* cboChapitre = nullptr;
    QComboBox* cboverset = nullptr;
    // Work state.
    QString txtMot;
    std::vector<std::string> lstBHS3, lstCodeLemme, lstMots, lstCode;
    std::string lblVision;
    // The first line of the dictionary page of the last look-up (empty until one ran).
    std::string dictionaryFirstLine;
    // Whether the morphology data held the verse last loaded (Command5_Click).
    bool verseRead = false;

    void Command5_Click();
    void lblAnalyse_Click();  // the grammar help on the analysis
    void btnAnalyse_Click();
    void Command7_Click();
    // The Interlinear Glossor side view: the interlinear page of this window's passage.
    void Command4_Click();
    // The BHS/LXX side view: the glossed page of the analysis window's verse in the aligned text.
    void btnListe_Click();
    void btnVerseGlossor_Click();
    void lstBHS2_Click();
    void lstLemme_Click();
    void Command8_Click();
    void imgBDB_Click();
    void imgST_Click();
    void pctJastrow_Click();
    void Picture1_Click();
    void Command3_Click();
    void Command6_Click();
    // "chercher !": the selected word, or the selected lemma, in the Masoretic text through the
    // main window's search box.
    void Command2_Click();
    void btnGo_Click();
    void lblNbOcc_Click();
    // Height of the window in twips (7800 with a cantillation page).
    void setHeightTwips(double twips);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void goAnalysisWindow(frmBible* bible);
    void lstCodeLemme_Click(int index);
    void selectWordRow(int row);
    void searchMasoreticText(const std::string& text);
};

}  // namespace orvanel::ui
