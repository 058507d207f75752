// The Morph Glossor: the distinct NA27 forms of a Greek word's lemma, each with its analysis
// and verses, a total over all forms, a copy, an occurrence chart and the paradigm table page.
#pragma once

#include "core/wordstudy/morph_glossor.h"

#include <QString>
#include <QWidget>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace orvanel::ui {

class ClickLabel;

class frmMorphoLex : public QWidget {
    Q_OBJECT
public:
    explicit frmMorphoLex(QWidget* parent = nullptr);

    QLineEdit* txtMot = nullptr;
    QPushButton* btnGo = nullptr;
    QPushButton* Command1 = nullptr;  // copy
    QPushButton* btnStats = nullptr;  // chart
    QPushButton* Command2 = nullptr;  // paradigm table page
    QListWidget* lstMots = nullptr;
    QLabel* lblNombreForme = nullptr;
    QListWidget* lstResultats = nullptr;
    ClickLabel* lblNombre = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblVientDe = nullptr;
    QLabel* lblAnalyse = nullptr;
    QLabel* lblTraduction = nullptr;
    ClickLabel* btnFermer = nullptr;
    QLineEdit* txtvientde = nullptr;       // hidden: the lemma of the current search
    QPlainTextEdit* txtpresspap = nullptr;  // hidden: the form reference list
    QLineEdit* txtCode = nullptr;          // hidden: the code of the searched form

    // The window shown, the form put in and searched.
    static frmMorphoLex* openOn(const QString& form);
    // Visible on screen (the concordance window's buttons take the paradigm page then).
    static bool visibleNow();

    void btnGo_Click();
    void lstMots_Click();
    void lstResultats_Click();
    void lblNombre_Click();
    void btnStats_Click();
    void Command1_Click();
    void Command2_Click();
    void btnFermer_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool fini = true;             // false while lstMots is being filled
    bool analysisAside_ = false;  // the analysis window put out of sight, to be shown again
    LemmaSearch search_;          // the lemma's items, kept for the form selections
    void say(const std::string& text, bool information = false);
};

}  // namespace orvanel::ui
