// The analysis of a word of Homer and Hesiod: the word, its lemma (a click looks it up in the
// Greek–French dictionary) and its French analysis (a click lists the lemma's lines in the
// concordance window). A click on the background closes it.
#pragma once

#include <QWidget>
#include <string>

class QLabel;
class QListWidget;

namespace orvanel::ui {

class ClickLabel;

class frmHH : public QWidget {
public:
    frmHH();

    QLabel* lblMot = nullptr;
    QLabel* Label1 = nullptr;
    ClickLabel* lblVientde = nullptr;
    QLabel* Label2 = nullptr;
    ClickLabel* lblCode = nullptr;
    QListWidget* List1 = nullptr;  // the words of the line, out of sight
    QListWidget* List2 = nullptr;  // their morphology tokens, out of sight

    void Form_Click();
    void List1_Click();
    void lblVientde_Click();
    void lblCode_Click();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// The double-click on a word of "Homère / Hésiode": the window loaded, its word set to the
// selection, then filled from the line's morphology and shown; the failures as messages.
void fctMorphoHH(const std::string& selection, const std::string& title, const std::string& book,
                 const std::string& line, const std::string& verseText);

}  // namespace orvanel::ui
