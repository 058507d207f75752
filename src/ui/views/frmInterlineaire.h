// The Verse Glossor window: the analysis window's verse as a glossed page, each Hebrew, Greek or
// Latin word carrying its gloss. Loading the window builds the page; for the Strong-tagged texts
// the analysis window is switched to that version for the build and then put back on its own.
#pragma once

#include <QWidget>
#include <string>

class QPushButton;

namespace orvanel::ui {

class WebBrowser;

class frmInterlineaire : public QWidget {
    Q_OBJECT
public:
    explicit frmInterlineaire(QWidget* parent = nullptr);

    WebBrowser* ctlResultat = nullptr;
    QPushButton* Command1 = nullptr;  // out of sight; Enter and Esc press it

    // The build: the page of the analysis window's verse, written and shown.
    void Form_Load();
    void Command1_Click();
    // The page last built (as written, line end and all).
    const std::string& page() const { return page_; }
    // Whether the page glosses any word of the verse (a verse its text lacks gives none).
    bool showsWords() const { return showsWords_; }

private:
    std::string page_;
    bool showsWords_ = false;
};

}  // namespace orvanel::ui
