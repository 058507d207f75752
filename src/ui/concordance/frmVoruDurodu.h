// The list concordance: a word sought in one of about thirty texts, its verses listed with the
// counts; a click shows a verse through the analysis window, the list copies to the editor.
// Other windows drive it as a subroutine: they write txtRecherche and cboVersion and call
// btnRechercher_Click, then show it.
#pragma once

#include "ui/platform/legacy_text_box.h"

#include <QString>
#include <QWidget>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;

namespace orvanel::ui {

class frmVoruDurodu : public QWidget {
    Q_OBJECT
public:
    frmVoruDurodu();

    QLineEdit* txtRecherche = nullptr;
    QComboBox* cboVersion = nullptr;
    QPushButton* btnGo = nullptr;
    QPushButton* btnStats = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command2 = nullptr;
    QLabel* lblResultat = nullptr;
    QListWidget* lstResultat = nullptr;
    LegacyTextBox* txtTxt = nullptr;
    QPushButton* btnRechercher = nullptr;  // hidden: the entry point of every search
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Picture1 = nullptr;

    void btnRechercher_Click();
    // The search of Homer and Hesiod: the lines holding the word (Bwgrkn, led by a blank), the
    // counts, the window shown.
    void fctConcordanceHH(const std::string& word);
    void btnGo_Click();
    void txtRecherche_MouseMove();
    void txtRecherche_Click();
    void cboVersion_LostFocus();
    void Command2_Click();
    void Command3_Click();
    void btnStats_Click();
    void lstResultat_Click();

    // The caller's search: the word and the text written, the search run, the window shown.
    static void search(const QString& versionCode, const QString& word);
    // The word menu's lemma searches: the lemma of the selected word (taken from the verse on
    // display) sought in the NA27 text or the Septuagint and shown modally with the lemma in the
    // search box; with thenInLxx, the NA27 lemma is then sought as a Septuagint form.
    static void lemmaSearch(const QString& word, const QString& source, bool thenInLxx);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The window's size for its state (the verse box below the list or out of sight), with
    // what the user added by making it larger.
    void setHeightTwips(double twips);
    // The list (and the verse box, when shown) take the window's width and height.
    void layOut();
    bool verseShown_ = false;
    QSize base_;
    void markCaption();
    void fillVersionList();
};

}  // namespace orvanel::ui
