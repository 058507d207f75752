// The Phrase Glossor: one verse analysed as a phrase. A New Testament verse shows its Greek
// words coloured by case (the list command appends the word-by-word list); an Old Testament
// verse shows its Hebrew words one by one. The verse is read by the core (the analysis window
// keeps its version and passage) and the Hebrew words decoded by the WHM window; a verse that
// does not exist is said; the page can be exported and printed.
#pragma once

#include "core/display/remembered_passage.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <string>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPrinter;
class QPushButton;

namespace orvanel::ui {

class ClickLabel;
class WebBrowser;

class frmLinear : public QWidget {
    Q_OBJECT
public:
    explicit frmLinear(QWidget* parent = nullptr);

    WebBrowser* ctlResultat = nullptr;
    QComboBox* cboLivre = nullptr;
    QLineEdit* txtChapitre = nullptr;
    QLineEdit* txtVerset = nullptr;
    QPushButton* btnGo = nullptr;
    QPushButton* btnListe = nullptr;
    QPushButton* Command2 = nullptr;  // export as HTML
    QPushButton* Command6 = nullptr;  // print
    ClickLabel* Command1 = nullptr;   // "X"
    // Hidden: the verse's words, their Strong numbers, and a box whose any key closes.
    QListWidget* lstMot = nullptr;
    QListWidget* lstStrong = nullptr;
    QLineEdit* Text1 = nullptr;

    // The analysis window's version when this window loaded.
    QString ancienneversion;
    // The reference of the last analysed verse, as the page header names it.
    std::string passage;

    void btnGo_Click();
    void btnListe_Click();
    void Command2_Click();
    void Command6_Click();
    void Command1_Click();
    void lstMot_Click();

    // The page on display, as written to the scratch page.
    const std::string& page() const { return page_; }

    // The save dialog's answer (tests set it); empty: cancelled.
    static inline std::function<QString()> saveFileHook;
    // The print dialog: true to print on the printer as set up (tests set it).
    static inline std::function<bool(QPrinter&)> printDialogHook;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void analyseHebrew(const std::string& book, const std::string& chapter, const std::string& verse);
    void analyseGreek(const std::string& book, const std::string& chapter, const std::string& verse);
    void showPage(std::string page);
    void sayMissingVerse(const Passage& asked);
    void showInTheAnalysisWindow(const Passage& verse);
    void unloadLater();
    // The caption between the buttons' hints: the window's name and the verse it shows.
    QString restingCaption() const;

    Passage analysed_;  // the version read and the verse of the last analysis
    std::string page_;
};

}  // namespace orvanel::ui
