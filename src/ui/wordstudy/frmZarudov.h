// The Greek word analyser: a form typed in the box (Bwgrkn, no signs) gets its analysis, its
// lemma and a French gloss from the parsed NA27 text; a button adds the short LSJ gloss. The
// "+" panel lists the lemma's verses in NA27 and the Septuagint and its forms, searches the
// form in Josephus and the Fathers and the lemma in Homer and Hesiod, and leads to the online
// LSJ, the Greek–French dictionary and the Morph Glossor.
#pragma once

#include <QString>
#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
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

    // The search panel of the expanded window.
    QLabel* Label14 = nullptr;          // "Rechercher..."
    QLabel* Label12 = nullptr;          // "NA27"
    ClickLabel* Label5 = nullptr;       // "forme" in NA27: the main search
    ClickLabel* Label6 = nullptr;       // "racine" in NA27: the lemma's verses
    QLabel* Label13 = nullptr;          // "LXX"
    ClickLabel* Label7 = nullptr;       // "forme" in the Septuagint: the main search
    ClickLabel* Label8 = nullptr;       // "racine" in the Septuagint: the lemma's verses
    QFrame* Line3 = nullptr;
    QFrame* Line4 = nullptr;
    ClickLabel* Label15 = nullptr;      // "Josèphe"
    ClickLabel* Label16 = nullptr;      // "Pères apostoliques"
    ClickLabel* Label17 = nullptr;      // "Perseus": the online LSJ
    ClickLabel* Label18 = nullptr;      // "Homère / Hésiode"
    ClickLabel* Label9 = nullptr;       // "Voir toutes les formes de ce mot": the Morph Glossor
    QLabel* lblNum = nullptr;           // count of the last lemma verse list, " occ"
    QListWidget* lstResultat = nullptr; // sorted result list, seen in the widened window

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

    void Label5_Click();
    void Label7_Click();
    void Label6_Click();
    void Label8_Click();
    void lstResultat_Click();
    void lblVientde1_Click();
    void Label15_Click();
    void Label16_Click();
    void Label18_Click();
    void Picture2_Click();
    void Label17_Click();
    void lblTraduc1_Click();
    void Label9_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The definition's text, in a smaller letter when its lines would not all fit its room.
    void showDefinition(const QString& text);
    QFont definitionFont_;
    // What the result list holds: its references are shown in the analysis window in the
    // corpus the list was filled from, whatever label was hovered since.
    enum class ListKind { None, Na27Verses, LxxVerses, Forms };
    ListKind listKind_ = ListKind::None;
    // The form of the text that the last analysis found, with its signs: what the Morph Glossor looks up.
    QString foundForm_;

    void setCompact();
    void unloadLater();
    void fillLemmaVerses(bool septuagint);
    void mainSearch(const QString& version);
    void corpusSearch(const QString& version);
    void say(const std::string& text);
};

}  // namespace orvanel::ui
