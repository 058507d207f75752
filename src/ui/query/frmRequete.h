// The query window: a morphological query over one of five tagged Greek texts, its result
// references narrowed to groups of New Testament books, counted per group, copied and pruned;
// a click shows the verse in the analysis window. An assistant names the word typed before
// "@" and opens a dialog that builds the rest of its code.
#pragma once

#include "core/query/filters.h"

#include <QPoint>
#include <QPointer>
#include <array>
#include <optional>
#include <QString>
#include <QWidget>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QProgressBar;
class QPushButton;

namespace orvanel::ui {

class frmRequete : public QWidget {
    Q_OBJECT
public:
    frmRequete();

    QLabel* Label1 = nullptr;
    QLineEdit* txtSyntaxe = nullptr;
    QPushButton* btnRecherche = nullptr;
    QCheckBox* optAssistant = nullptr;
    QLabel* Label3 = nullptr;
    QComboBox* cboVersion = nullptr;
    QListWidget* lstResultat = nullptr;
    QLabel* Label4 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* btnStats = nullptr;
    QPushButton* Command1 = nullptr;
    QLabel* lblAide = nullptr;
    QMenu* menu = nullptr;
    std::vector<std::string> lstResultat2;  // the filters' work list

    void btnRecherche_Click();
    void btnStats_Click();
    void Command1_Click();
    void Command2_Click();
    void Label4_Click();
    void lstResultat_Click();
    void mnuEvangiles_Click() { runFilter(query::CorpusFilter::Evangiles); }
    void CL_Click() { runFilter(query::CorpusFilter::Luc); }
    void CJ_Click() { runFilter(query::CorpusFilter::Jean); }
    void CP_Click() { runFilter(query::CorpusFilter::Paul); }
    void PH_Click() { runFilter(query::CorpusFilter::PaulHb); }
    void EC_Click() { runFilter(query::CorpusFilter::EC); }
    // The key help and the assistant, for a character typed into the query box.
    void txtSyntaxe_Typed(const QString& typed);

    std::vector<std::string> results() const;
    // The code dialog now open (nullptr when none), for the tests.
    QWidget* codeDialog() const { return dialog_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool search();  // false when it stopped on a message
    void runFilter(query::CorpusFilter filter);
    void setResults(const std::vector<std::string>& references);
    void showCodeDialog(const std::string& letter);

    std::string searchedCorpus_;  // the corpus of the search that filled the list
    QPointer<QWidget> dialog_;
    // Where the pointer stood when the menu closed: the window and its controls are entered
    // again there without the pointer moving, which brings no hover help over a filter's count.
    std::optional<QPoint> pointerAtMenuClose_;
};

// The statistics window: one bar per group of books, each at its share of the total.
class frmStatistiques : public QWidget {
    Q_OBJECT
public:
    frmStatistiques();
    void fill(const query::Statistics& statistics);

    std::array<QProgressBar*, 5> bars{};  // colEvangiles, colLuc, colJean, colPaul, colEC
    std::array<QLabel*, 5> counts{};            // lblEvangiles, lblLuc, lblJean, lblPaul, lblEC
    QLabel* lbltotal = nullptr;
};

}  // namespace orvanel::ui
