// The word-of-the-day card and the chooser of the outside vocabulary programs. Shown, the
// window holds only the chooser; the card lies below its visible area.
#pragma once

#include "core/studytools/word_of_day.h"

#include <QDialog>
#include <string>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace orvanel::ui {

class ClickableLabel;

// Loads the pronunciation page of a Strong number into the hidden browser window.
void openPronunciationPage(const std::string& number, VocabLanguage language);

class frmVocab : public QDialog {
    Q_OBJECT
public:
    // Loading draws a card in the language of "\vocab.ini".
    explicit frmVocab(QWidget* parent = nullptr);

    QListWidget* const lstChoix;
    QLabel* const Label5;
    QPlainTextEdit* const txtDescription;
    QPushButton* const btnGo;
    ClickableLabel* const lblMot;
    QLabel* const lblDef;
    QLabel* const lblStrong;
    QLineEdit* const Text1;
    ClickableLabel* const Label1;  // " >"
    ClickableLabel* const Label4;  // "+"
    ClickableLabel* const Picture1;
    QRadioButton* const optHebreu;
    QRadioButton* const optGrec;
    QLabel* const Label2;
    QLabel* const Label3;

    // Shown modal from the trainer's "Plus d'options".
    static void showModal(QWidget* owner);

    void Form_Load();
    void lstChoix_Click();
    // False when nothing was started (nothing chosen, or the message said why).
    bool btnGo_Click();
    void lblMot_Click();
    void Label1_Click();
    void Label4_Click();
    void optHebreu_Click();
    void optGrec_Click();
    void Picture1_Click();

    VocabLanguage language() const;

protected:
    void done(int result) override;  // closing writes "\vocab.ini"
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace orvanel::ui
