// The concordance-page window: a web view over one row of controls. The concordance row writes
// the concordance page of a word in one of six texts; the parallel-reading row copies its verse
// reference into the analysis window for the reading groups; the page commands go back, open
// the page in the browser window, export it as HTML and print it.
#pragma once

#include "core/concordance/concordance_pages.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace orvanel::ui {

class WebBrowser;

class frmConcord : public QWidget {
    Q_OBJECT
public:
    // Loading fills the three lists; nothing is navigated and nothing is shown.
    explicit frmConcord(QWidget* parent = nullptr);

    WebBrowser* ctlResultat = nullptr;
    QPushButton* btnPrevious = nullptr;  // "<"
    QComboBox* cboChoix = nullptr;       // text code
    QLineEdit* txtMots = nullptr;        // search term
    QPushButton* btnChercher = nullptr;
    QComboBox* cboversion = nullptr;     // reading group
    QComboBox* cboLivre = nullptr;
    QLineEdit* txtChapitre = nullptr;
    QLineEdit* txtVerset = nullptr;
    QPushButton* btnGo = nullptr;        // "ok"
    QToolButton* Command2 = nullptr;     // open in the browser window
    QToolButton* Command3 = nullptr;     // HTML export
    QToolButton* Command6 = nullptr;     // print
    QToolButton* Command5 = nullptr;     // PDF export (hidden)
    QPushButton* Command4 = nullptr;     // "X"
    QToolButton* Command1 = nullptr;     // hidden, no action
    // Work lists of the glossed verse pages, outside the visible area.
    QListWidget* lstTxt = nullptr;
    QListWidget* lstStrong = nullptr;
    QListWidget* lstMorpho = nullptr;
    QListWidget* lstBHS = nullptr;

    // The window on a page: loaded if need be, navigated and shown modeless.
    static frmConcord* openOn(const QString& page);
    // The window on the concordance page of a word in a text code, shown modeless.
    static frmConcord* openConcordance(const QString& word, const QString& textCode);
    // Shows the start page under the window's own name, remembered for "<" like a search's page.
    void showStartPage(const QString& page);
    // Shows the scratch page just written (by a search made elsewhere) under its caption and
    // remembers both.
    void showScratchPage(const QString& caption);
    // The caption of a text's concordance page: the term in the letters it is shown in (Greek
    // and Hebrew in Unicode, not in the text's code), " dans " and the text's name.
    static QString pageCaption(concordance::PageText text, std::string_view term, bool josephus);

    // The button that Enter presses: btnChercher after the term box was touched, btnGo after a
    // reference box changed.
    QPushButton* defaultButton() const { return default_; }

    // What prints the print copy once shown (and answers a page's window.print()): the print
    // dialog, then the view printed.
    // A test replaces it so that no dialog waits.
    std::function<void()> printRequested;

    void Form_Load();
    void txtMots_Change();
    void btnChercher_Click();
    // The reading of the group chosen; false when nothing was shown (the reason was said).
    bool btnGo_Click();
    void btnPrevious_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setDefaultButton(QPushButton* button);
    void pressDefault();
    // The page the browser and export commands take: the paradigm page while the Greek
    // word-study window is visible, else the scratch page.
    std::string sourcePage() const;

    // Shows an address under its caption and remembers both for "<"; the scratch page's bytes
    // are kept with it, as every search writes the same page over the last one.
    void showRemembered(const QString& address, bool scratch, const QString& caption);

    struct Shown {
        QString address;
        std::string scratch;  // the scratch page's bytes; empty for another page
        QString caption;      // the window's caption over the page
    };
    std::vector<Shown> shown_;
    QPushButton* default_ = nullptr;
};

}  // namespace orvanel::ui
