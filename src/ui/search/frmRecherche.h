// The multi-criteria search window: words, text and limits in; the verses found, their count,
// and what to do with them (show one in the analysis window, chart them, copy them) out.
// Other windows drive it as a subroutine: they write its words and version boxes and its range,
// call its set-up and search procedures, and read its lemma label.
#pragma once

#include "core/search/dispatch.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QRadioButton;
class QStringListModel;

namespace orvanel::ui {

class frmRecherche : public QWidget {
    Q_OBJECT
public:
    frmRecherche();

    QLabel* Label1 = nullptr;
    QComboBox* cboversion = nullptr;
    QLabel* lblInfo = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* txtMots = nullptr;
    QPushButton* btnGo = nullptr;
    QPushButton* Command2 = nullptr;
    QCheckBox* chkRacine = nullptr;
    QGroupBox* Frame1 = nullptr;
    QRadioButton* optBible = nullptr;
    QRadioButton* optAT = nullptr;
    QRadioButton* optNT = nullptr;
    QRadioButton* optLivre = nullptr;
    QComboBox* cboRange = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* txtExclure = nullptr;
    QLabel* lblRacine = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* btnStats = nullptr;
    QLabel* Label5 = nullptr;
    QListView* lstResultats = nullptr;
    QStringListModel* resultats = nullptr;  // lstResultats' lines, filled once per search
    QLabel* lblResultat = nullptr;
    QLabel* btnFermer = nullptr;
    QGroupBox* frmType = nullptr;
    QRadioButton* optTous = nullptr;
    QRadioButton* optExact = nullptr;
    QCheckBox* chkPartiel = nullptr;
    QRadioButton* optUn = nullptr;
    QCheckBox* chkAccents = nullptr;

    // Work state below the visible area.
    std::int64_t lblNombreMot = 1;    // the words of the last search
    QString txtCode;                   // "code" while the results are walked in code
    std::vector<std::string> List1;    // the verse label of each hit
    QString txtStats;
    std::vector<std::string> words;    // the search word list

    void cboversion_LostFocus();
    void txtMots_Change();
    void txtMots_Click();
    void txtExclure_Change();
    void chkRacine_Click();
    // The words as searched: with the lemma mark ")" when chkRacine is checked.
    QString wordsWithMark() const;
    // Words written by a caller carry their own lemma mark: without a leading ")" they are
    // searched as written, whatever tick an earlier search left in chkRacine.
    void setWords(const QString& text);
    void optTous_Click();
    void optUn_Click();
    void optExact_Click();
    void cboRange_Click();
    void chkAccents_Click();
    void Command2_Click();
    void btnGo_Click();
    void lstResultats_Click();
    void btnStats_Click();
    void Command1_Click();

    // The result lines as the list shows them.
    QStringList resultLines() const;

    // The word menus of the analysis window: "LSG" runs only on a selection, "NA27" and "TM*"
    // always; the window is shown in every case.
    static void searchFromWordMenu(const std::string& word, const std::string& version);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    search::SearchType searchType() const;
    search::RangeOption rangeOption() const;
    void showResults(const search::SearchResults& results);
    void showSummary(const QString& summary);
    void setWordsFont(QWidget* box, std::string_view family, double size);

    bool placed_ = false;
    // Greek or Hebrew typed in Unicode for the last search, and the box's text (in the
    // version's code) that search left: the box shows the letters typed again under another
    // version.
    QString typedLetters_, searchedText_;
    QString appliedVersion_;  // the version whose set-up (font, ranges, books) the window shows
};

}  // namespace orvanel::ui
