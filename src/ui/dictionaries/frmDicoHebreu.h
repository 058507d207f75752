// The Hebrew–French dictionary window: a Hebrew word (OLB code) gives its Strong number,
// definition and occurrences; a French word lists Hebrew head words to choose from; an edit
// mode appends the user's own entries to \lex\lexiqueheb.dic.
#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTextEdit;
class QMenu;

namespace orvanel { struct ReferenceLexicon; }

namespace orvanel::ui {

class WebBrowser;

class frmDicoHebreu : public QWidget {
    Q_OBJECT
public:
    explicit frmDicoHebreu(QWidget* parent = nullptr);

    QLineEdit* const txtRecherche;
    QCheckBox* const Check1;
    QPushButton* const Command2;
    QListWidget* const lstRefs;
    QListWidget* const lstChoix;
    QListWidget* const lstStrong;
    QLabel* const lblOcc;
    QLabel* const lblStrong;
    QPushButton* const btnSon;
    QPushButton* const Label2;
    WebBrowser* const web;
    // Edit mode.
    QLineEdit* const txtHebreu;
    QLineEdit* const txtPrononciation;
    QLineEdit* const txtFrancais;
    QTextEdit* const txtNotes;
    QPushButton* const btnAjouter;
    QPushButton* const btnEffacer;
    QPushButton* const Command1;
    QLabel* const Label5;
    QPushButton* const Command4;
    QMenu* const mnuDicos;
    QPushButton* const Command3;   // the OLB Hebrew letter table
    QPushButton* const Label10;    // "X": closes the window
    QPushButton* const btnFermer;  // edit mode: closes the window

    // A caller's word searched in the direction the caller names (Hebrew by default).
    void searchWord(const QString& word, bool french = false);

    // Empties the choice list and its Strong numbers, which go in pairs.
    void clearChoices();

    void Command2_Click();
    void Check1_Click();
    void txtRecherche_Click();
    void lstChoix_Click();
    void lstRefs_Click();
    void Label2_Click();
    // The mode switch; true when the access code was right.
    bool enterEditMode(const QString& accessCode);
    void leaveEditMode();
    void btnAjouter_Click();
    void btnEffacer_Click();
    void Command1_Click();
    bool editMode() const { return editMode_; }
    void Command4_Click();
    void Command3_Click();
    void lblStrong_Click();
    void btnSon_Click();
    // A work of the reference-lexicon menu (or a launcher no menu calls) opened in a new
    // document window; false when it could not be (no number, no host).
    bool openReferenceLexicon(const ReferenceLexicon& work);
    // The page of the last look-up shown (empty before the first).
    const std::string& shownPage() const { return shownPage_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showPage(const std::string& html);
    bool editMode_ = false;
    // The choices take a click outside the edit mode; in it, only those of a French search made
    // since it began or since the edit boxes were last emptied.
    bool choicesTakeClicks_ = true;
    std::string shownPage_;
};

}  // namespace orvanel::ui
