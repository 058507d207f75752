// The "Lexique NT" window of a New Testament form: the form, its lemma, the lemma's French
// definition and the form's analysis. In edit mode the user types a Greek or a French word,
// gets the other filled in, and adds an entry of their own to \tools\lexiquegr.dic.
#pragma once

#include <QWidget>
#include <string>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QTimer;

namespace orvanel::ui {

class frmLexiqueNT : public QWidget {
    Q_OBJECT
public:
    explicit frmLexiqueNT(QWidget* parent = nullptr);

    QMenuBar* const menuBar;
    QAction* mnuQuit = nullptr;
    QAction* mnuConsultation = nullptr;
    QAction* mnuEdition = nullptr;
    QLabel* const Label3;
    QLineEdit* const txtGrec;
    QLabel* const Label4;
    QPlainTextEdit* const txtFrancais;
    QLabel* const Label7;
    QLineEdit* const txtVientde;
    QLabel* const Label2;
    QPlainTextEdit* const txtAnalyse;
    QPushButton* const btnAjouter;
    QPushButton* const btnFermer;
    QLineEdit* const txtCode;
    QPlainTextEdit* const txtNotes;
    QPushButton* const btnRechercher;
    QPushButton* const btnGo;
    QPushButton* const btnEffacer;
    QCheckBox* const chkCasse;
    QTimer* const Timer1;
    QTimer* const Timer2;

    bool editMode() const;

    // Fills the window from the form list and the analysis list (W: SPIonic capitals, final
    // "S"). Says once when a list is missing. In edit mode the typed French and notes stay.
    void fctLexiqueNTMorph(const std::string& word);

    void mnuConsultation_Click();
    void mnuEdition_Click();
    void Timer1_Timer();
    void Timer2_Timer();
    void btnGo_Click();
    void btnAjouter_Click();
    void btnEffacer_Click();
    void btnFermer_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void lookUp(bool fromTimer);
    void say(const QString& text);
};

// The analysis window's double-click on a "NA26+" word: the window loaded, the word shown, the
// form looked up (lookUp: final "j" as "s", capitals), the lemma's definition filled in.
void openNtLexicon(const std::string& word, const std::string& lookUp);

}  // namespace orvanel::ui
