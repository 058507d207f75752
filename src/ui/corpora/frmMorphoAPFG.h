// The word analysis of the Greek Apostolic Fathers in the analysis window: a double-click fills
// the word-analysis pop-up; a right click opens a menu of four commands on the selection.
#pragma once

#include <QWidget>
#include <string>

class QAction;
class QMenu;

namespace orvanel::ui {

// Never shown: it owns the verse box's context menu of "APF-G".
class frmMorphoAPFG : public QWidget {
public:
    frmMorphoAPFG();

    QMenu* mnuMenu = nullptr;
    QAction* mnuDefinir = nullptr;
    QAction* mnuAnalyse = nullptr;
    QAction* mnuConcordance = nullptr;
    QAction* mnuLemmatique = nullptr;

    void mnuDefinir_Click();
    void mnuAnalyse_Click();
    void mnuConcordance_Click();
    void mnuLemmatique_Click();
};

// The analysis of `word` in the section the analysis window shows: the pop-up filled and
// shown, or the message. False when nothing was shown.
bool fctRechercheMorphAPFG(const std::string& word);

// The menu popped up at the mouse pointer over the analysis window.
void fctContextuelAPFG();

}  // namespace orvanel::ui
