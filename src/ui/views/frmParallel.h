// The Parallel Glossor window: one verse in three versions side by side. Each column's text is
// the analysis window's verse in that version (or the Hebrew text buffer for "TM", "BHS" and
// "NTH"); the "X" label puts back the passage its opener saved.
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
    // Loading fills the version lists and builds the first page (it is not shown).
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
    QLabel* Command1 = nullptr;        // "X": close, the saved passage put back
    // The saved passage: version, book, chapter and verse the opener found.
    QLineEdit* txt1 = nullptr;
    QLineEdit* txt2 = nullptr;
    QLineEdit* txt3 = nullptr;
    QLineEdit* txt4 = nullptr;

    // The opener keeps the passage the "X" label puts back.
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
    std::string columnText(const std::string& version);
    std::string page_;
};

}  // namespace orvanel::ui
