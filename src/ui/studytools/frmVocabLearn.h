// The vocabulary trainer ("Vocab Builder"): Hebrew or Greek Strong words as flash cards, dealt
// by frequency band or by typed occurrence counts.
#pragma once

#include "core/studytools/word_of_day.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;

namespace orvanel::ui {

class ClickableLabel;

class frmVocabLearn : public QDialog {
    Q_OBJECT
public:
    explicit frmVocabLearn(QWidget* parent = nullptr);

    QComboBox* const cboLangue;
    QListWidget* const lstChoix;
    QLineEdit* const txtMin;
    QLineEdit* const txtMax;
    QPushButton* const btnGo;
    ClickableLabel* const lblMot;
    QLabel* const lblDef;
    QScrollArea* const defArea;  // holds the definition: a long one scrolls within the card
    ClickableLabel* const lblprecedent;
    ClickableLabel* const lblsuivant;
    QLabel* const lblOcc;
    ClickableLabel* const Picture1;
    QPushButton* const Command2;
    QListWidget* const lstMots;  // the deck, below the visible area
    QPushButton* const Command1;  // batch export, below the visible area

    // The single window, shown modeless (analysis window, word-of-the-day card) or modal
    // (main window's menu).
    static frmVocabLearn* showModeless();
    static void showModal();

    void cboLangue_Click();
    void lstChoix_Click();
    void btnGo_Click();
    void lstMots_Click();
    void lblMot_Click();
    void lblprecedent_Click();
    void lblsuivant_Click();
    void Picture1_Click();
    void Command2_Click();
    void Command1_Click();

    VocabLanguage language() const;

protected:
    void done(int result) override;  // closing writes "\vocab.ini"
    void paintEvent(QPaintEvent* event) override;

private:
    void search();  // VocabHebreu / VocabGrec
    void emptyDeck();
    // The word in the largest size, at most its own, that its place holds whole.
    void fitWord();
};

}  // namespace orvanel::ui
