// The Interlinear Glossor window: the analysis window's verse as a table, each Hebrew or Greek
// word over its French gloss and, on request, its Strong number. Its load builds the page from
// the verse read in the versions it needs (by the core: the analysis window is not moved);
// "+" and "-" step through the verses from there.
#pragma once

#include "core/analysis/dispatch.h"

#include <QWidget>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QToolButton;

namespace orvanel::ui {

class WebBrowser;

class frmInterlinearGlossor : public QWidget {
    Q_OBJECT
public:
    // Loading the window builds the page (it is not shown: its openers show it).
    explicit frmInterlinearGlossor(QWidget* parent = nullptr);

    WebBrowser* WebBrowser1 = nullptr;
    QLabel* Label4 = nullptr;  // "+": next verse
    QLabel* Label5 = nullptr;  // "-": previous verse
    QToolButton* Command4 = nullptr;  // Strong switch
    QToolButton* Command2 = nullptr;  // open in the browser
    QToolButton* Command3 = nullptr;  // export
    QToolButton* Command6 = nullptr;  // print
    QLabel* Label1 = nullptr;  // "X"
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QCheckBox* Check1 = nullptr;  // the Strong switch's state; never shown

    // The work lists of the last build: the words, the Strong numbers and (Old Testament) the
    // words of the tagged text, entry i of each describing the same word.
    std::vector<std::string> lstBHS;
    std::vector<std::string> lstStrong;
    std::vector<std::string> lstOriginal;

    // The page of the last build: what open, export and print act on.
    const std::string& page() const { return page_; }
    // Whether the last build gave no column (its verse was said instead).
    bool tableEmpty() const { return columnCount_ == 0; }

    // The analysis window's verse taken, then the build.
    void Form_Load();
    // The table of the window's verse, written to the scratch page and shown.
    void build();
    // The New Testament build ("NA27", "W/H & Strong", "LSG & Strong"); returns the page, titled `title`.
    std::string fctInterlinearGlossorNT(std::string_view title);

    void Label4_Click();
    void Label5_Click();
    void Command4_Click();
    void Command2_Click();
    void Command3_Click();
    void Command6_Click();
    void Label1_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void stepVerse(int step);
    // Whether the text the window glosses (BHS, or NA27 for the New Testament) holds its verse.
    bool verseHeld() const;
    VerseDisplay verseIn(std::string_view version) const;
    Passage passage_;  // its version unused
    std::string page_;
    std::size_t columnCount_ = 0;  // the columns of the last build's table
    std::string strongWordList_;   // the last build's French Strong-tagged word list (its glosses)
};

}  // namespace orvanel::ui
