// The aligned Hebrew-Greek window: one Old Testament verse as two lists, the Hebrew words and
// the Septuagint words that render them at the same positions; a click on a word shows its
// equivalent in the large label. The analysis window uses it as a work window for the
// version "BHS/LXX"; its "X" label hands the analysis window back to the Hebrew text.
#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;

namespace orvanel::ui {

class frmBHSLXX : public QWidget {
    Q_OBJECT
public:
    // Loading fills the book list and shows Genèse 1:1 (the window is not shown).
    explicit frmBHSLXX(QWidget* parent = nullptr);

    QComboBox* cboLivre = nullptr;
    QLineEdit* txtChapitre = nullptr;
    QLineEdit* txtverset = nullptr;
    QPushButton* btnGo = nullptr;        // "ok"
    QLabel* Label2 = nullptr;            // "chapitre"
    QLabel* Label3 = nullptr;            // "verset"
    QLabel* lblprecedent = nullptr;      // "<"
    QLabel* lblsuivant = nullptr;        // ">"
    QListWidget* lstHebreu = nullptr;    // Bwhebb, each item's letters in display order
    QListWidget* lstGrec = nullptr;      // Grenet
    QLabel* lblMotNumero = nullptr;      // position of the clicked pair
    QLabel* lblMot = nullptr;            // the equivalent of the clicked word
    QLabel* Label1 = nullptr;            // "X"
    QLabel* Label4 = nullptr;            // "Notes"
    QTextEdit* Text1 = nullptr;          // the notes of the verse shown

    void Form_Load();
    // Shows the verse of the three boxes; an empty box changes nothing.
    void btnGo_Click();
    void lblprecedent_Click();
    void lblsuivant_Click();
    void lstHebreu_Click();
    void lstGrec_Click();
    void Label1_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void txtVerset_Change();
    void stepVerse(int step);
    void wordClicked(QListWidget* clicked, QListWidget* other);
};

}  // namespace orvanel::ui
