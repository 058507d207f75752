// The Greek word analyser: a form typed in the box (Bwgrkn, no signs) gets its analysis, its
// lemma and a French gloss from the parsed NA27 text; a button adds the short LSJ gloss.
#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace orvanel::ui {

class ClickLabel;

class frmZarudov : public QWidget {
    Q_OBJECT
public:
    explicit frmZarudov(QWidget* parent = nullptr);

    QLineEdit* txtMot1 = nullptr;
    ClickLabel* lblMot1 = nullptr;      // analysis
    ClickLabel* lblVientde1 = nullptr;  // lemma, with its signs
    ClickLabel* lblTraduc1 = nullptr;   // gloss
    ClickLabel* Picture1 = nullptr;     // adds the short LSJ gloss
    ClickLabel* Picture2 = nullptr;     // the online LSJ page of the lemma
    ClickLabel* lblplus = nullptr;      // "+": the expanded window
    ClickLabel* Label11 = nullptr;      // "x": closes the window
    QLineEdit* txtCode = nullptr;       // hidden: the parsing code of the last analysis
    QLabel* lblChoix = nullptr;         // hidden: corpus marker, "" (NA27) or "LXX"
    QPushButton* Command1 = nullptr;    // hidden default button "go"

    // The openers: the dictionary box and the analysis window's double-click (the form put in
    // the box and analysed), the menu item (the window empty).
    static frmZarudov* openWithForm(const QString& form);
    static frmZarudov* open();

    void Form_Load();
    void Command1_Click();
    void txtMot1_Click();
    void lblMot1_Click();  // the grammar help on the analysis
    void Picture1_Click();
    void lblplus_Click();
    void Label11_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setCompact();
    void unloadLater();
};

}  // namespace orvanel::ui
