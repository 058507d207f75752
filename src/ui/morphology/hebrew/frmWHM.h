// The WHM analysis window: one verse of the tagged Hebrew text as a list of words; selecting a
// word shows its lemma, a short French gloss from its Strong entry and the French analysis
// of its WHM parsing code.
#pragma once

#include "ui/platform/legacy_text_box.h"

#include <QWidget>

#include <array>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;
class QToolButton;

namespace orvanel {
struct WhmVerse;
}

namespace orvanel::ui {

class frmWHM : public QWidget {
    Q_OBJECT
public:
    explicit frmWHM(QWidget* parent = nullptr);

    LegacyTextBox* RichTextBox1 = nullptr;
    QComboBox* cboLivre = nullptr;
    QLineEdit* txtChapitre = nullptr;
    QLineEdit* txtverset = nullptr;
    QPushButton* Command3 = nullptr;
    QToolButton* Command12 = nullptr;
    QToolButton* btnInterlineaire = nullptr;
    QLabel* lblFormes = nullptr;
    QListWidget* lstWHM = nullptr;
    QLabel* lblAnalyse = nullptr;
    QLabel* lblMotOriginal = nullptr;
    QLabel* lblDefinitionFr = nullptr;
    QToolButton* Picture1 = nullptr;
    QToolButton* pctJastrow = nullptr;
    QToolButton* imgBDB = nullptr;
    QToolButton* imgST = nullptr;
    QLabel* lblInfo = nullptr;
    QLabel* Command1 = nullptr;
    std::array<QComboBox*, 6> cbo{};

    // Hidden fields other windows read.
    std::vector<std::string> lstWHM2;
    std::string verseLines;  // the word lines of the verse shown ("form@code"), one per list item
    std::string txtMot, txtcode, txtstrong = "(strong)", txtDefinition, txtDefinitionPlusComplete = "Text1";

    // The analysis window's go procedure for "WHM": the verse read, the BHS verse text, the
    // reference; fills the lists, selects the first word and shows the window.
    void showVerse(const WhmVerse& verse, const std::string& verseText, const std::string& book,
                   const std::string& chapter, const std::string& verseNumber);

    void Command3_Click();
    // The verse of a passage for another tool, read by the core (the analysis window is not
    // moved): lists filled, first word selected, window shown.
    void openOn(const std::string& book, const std::string& chapter, const std::string& verse);
    void lstWHM_Click();
    void Command1_Click();
    void imgBDB_Click();
    void imgST_Click();
    void pctJastrow_Click();
    void Picture1_Click();
    void lblAnalyse_Click();
    void lblDefinitionFr_Click();
    void lblMotOriginal_Click();
    void lblFormes_Click();
    void Command12_Click();
    void btnInterlineaire_Click();
    // Selects a word from code: the analysis runs only when the selection changes.
    void selectWord(int index);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    bool userClick_ = false;
    // The passage of the verse shown, as its boxes named it.
    QString shownBook_, shownChapter_, shownVerse_;
};

}  // namespace orvanel::ui
