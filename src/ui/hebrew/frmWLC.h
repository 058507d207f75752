// The Hebrew verse window: one verse of the Masoretic text, the Leningrad Codex, the Aleppo
// Codex or the Hebrew New Testament, shown in its web view by the text's reader. Text, book,
// chapter and verse can be changed here; "<" and ">" step the verse.
#pragma once

#include <QWidget>
#include <string_view>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orvanel::ui {

class WebBrowser;

class frmWLC : public QWidget {
    Q_OBJECT
public:
    explicit frmWLC(QWidget* parent = nullptr);

    WebBrowser* ctlResultat = nullptr;
    QComboBox* cboVersion = nullptr;
    QComboBox* cboLivre = nullptr;
    QLineEdit* txtChapitre = nullptr;
    QLineEdit* txtVerset = nullptr;
    QPushButton* Command1 = nullptr;  // "<"
    QPushButton* Command2 = nullptr;  // ">"
    QPushButton* btnGo = nullptr;     // "ok", the default button (Enter)
    QLabel* btnFermer = nullptr;      // "X"

    void Form_Load();
    void btnGo_Click();
    void txtVerset_Change();
    void Command1_Click();
    void Command2_Click();
    void cboLivre_GotFocus();
    void btnFermer_Click();

    // Shows the page a reader built (its working page a data path such as
    // "\modules\TC\temp.html"), from memory when it could not be written.
    void showPage(std::string_view legacyPath, std::string_view page);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// The readers as the windows call them: each writes its page and shows it in the Hebrew verse
// window (loaded hidden if need be). The Leningrad Codex page is written but not shown while
// the parallel-versions window is on screen.
void fctLireWLC(std::string_view book, std::string_view chapter, std::string_view verse);
void fctLireAleppo(std::string_view book, std::string_view chapter, std::string_view verse);

}  // namespace orvanel::ui
