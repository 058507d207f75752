// The Hebrew word pop-up of a BHS word: the word, its lemma, analysis and definition as the WHM
// window decodes them, with links to the concordance, the Hebrew dictionary, the Strong entry
// and the lexicons; and the choice among the parts of a maqqef-joined word.
#pragma once

#include <QWidget>

#include <string>

class QLabel;
class QListWidget;
class QToolButton;

namespace orvanel::ui {

class frmBHSAnalyse : public QWidget {
    Q_OBJECT
public:
    explicit frmBHSAnalyse(QWidget* parent = nullptr);

    QLabel* lblMot = nullptr;
    QLabel* lblVientde = nullptr;
    QLabel* lblAnalyse = nullptr;
    QLabel* lblDefinition = nullptr;
    QToolButton* Image3 = nullptr;
    QToolButton* pctAideGrammaticale = nullptr;
    QToolButton* imgBDB = nullptr;
    QToolButton* imgST = nullptr;
    QToolButton* Picture1 = nullptr;
    QToolButton* pctJastrow = nullptr;
    QLabel* Label2 = nullptr;  // "X"

    void lblMot_Click();
    void lblVientde_Click();
    void lblAnalyse_Click();
    void lblDefinition_Click();
    void Image3_Click();
    void imgBDB_Click();
    void imgST_Click();
    void Picture1_Click();
    void pctJastrow_Click();
    void Label2_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

class frmBHSChoix : public QWidget {
    Q_OBJECT
public:
    explicit frmBHSChoix(QWidget* parent = nullptr);

    QListWidget* lstChoix = nullptr;

    // Lists the parts of the joined word and shows the window.
    static frmBHSChoix* openFor(const std::string& joined);
    void lstChoix_Click();
};

// Analyses a BHS word (Bwhebb, cantillation included) through the WHM window and shows the
// pop-up; a maqqef-joined word opens the choice of its parts instead. `word` comes back without
// its cantillation.
void fctDbleClickBHS(std::string& word);

}  // namespace orvanel::ui
