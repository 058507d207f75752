// The Parallel Glossor window: one verse in three versions side by side. Each column's text is
// the verse as the analysis window would show it in that version, read by the core (or the
// Hebrew text buffer for "TM", "BHS" and "NTH"); the analysis window itself is never moved.
#pragma once

#include <QWidget>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace orvanel::ui {

class WebBrowser;

class frmParallel : public QWidget {
    Q_OBJECT
public:
    // Loading fills the version and book lists (the window is not shown); the opener builds.
    explicit frmParallel(QWidget* parent = nullptr);

    WebBrowser* ctlResultat = nullptr;
    QComboBox* cboLivre = nullptr;
    QLineEdit* txtChapitre = nullptr;
    QLineEdit* txtverset = nullptr;
    QComboBox* cboV1 = nullptr;
    QComboBox* cboV2 = nullptr;
    QComboBox* cboV3 = nullptr;
    QPushButton* btnGo = nullptr;      // "chercher !", the default button (Enter)
    QToolButton* Command2 = nullptr;   // open in the browser
    QToolButton* Command3 = nullptr;   // export
    QToolButton* Command6 = nullptr;   // print
    QLabel* Command1 = nullptr;        // "X": close
    // The saved passage: version, book, chapter and verse the opener found.
    QLineEdit* txt1 = nullptr;
    QLineEdit* txt2 = nullptr;
    QLineEdit* txt3 = nullptr;
    QLineEdit* txt4 = nullptr;

    // The analysis window's verse with the opener's first version (the text of the verse's
    // testament), the page built on them.
    // The passage of an analysis window that shows none yet is the one handed here (the main
    // window's selectors).
    void openOn(const QString& firstVersion, const QString& book = {}, const QString& chapter = {},
                const QString& verse = {});

    // The passage the opener found (kept for the record: the analysis window is never moved).
    void savePassage(const QString& version, const QString& book, const QString& chapter, const QString& verse);

    // The page of the last build: what open, export and print act on.
    const std::string& page() const { return page_; }

    void Form_Load();
    void build();
    void btnGo_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command6_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Column {
        std::string html;
        bool found = false;    // the version holds the verse
        bool unknown = false;  // no reader knows the version
    };
    Column columnText(const std::string& version);
    std::string page_;
};

}  // namespace orvanel::ui
