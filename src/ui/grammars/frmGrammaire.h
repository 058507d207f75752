// The grammar help window "Aide Grammaticale Intuitive": an analysis text becomes keywords,
// the grammars of the word's language that treat the selected keyword are listed, and a click
// opens one at its page (the PDF window, the shell for Driver's treatise, the in-program
// browser for the two grammars read online).
#pragma once

#include "core/grammars/members.h"

#include <QString>
#include <QWidget>
#include <span>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace orvanel::ui {

class frmGrammaire : public QWidget {
    Q_OBJECT
public:
    explicit frmGrammaire(QWidget* parent = nullptr);

    QPlainTextEdit* const txtAnalyse;
    QCheckBox* const chkExact;
    QRadioButton* const optGrec;
    QRadioButton* const optHebreu;
    QListWidget* const List1;
    QListWidget* const lstGrammaires;
    QPushButton* const btnGo;
    QPushButton* const btnFermer;
    QLineEdit* const Text1;  // hidden: the language marker "hébreu" of the Hebrew senders

    // The main window's command: the window (created on first use) shown as it is.
    static frmGrammaire* open();
    // The word-analysis windows' one entry: the analysis written, the language chosen (a Hebrew
    // sender sets the marker, a Greek one clears it), the window shown and the extraction run.
    static frmGrammaire* analyse(const QString& analysis, GrammarLanguage language);

    // The grammars offered: the program's member table unless a test gives its own.
    static void useMembers(std::span<const GrammarMember> members);

    void Form_Load();
    void btnGo_Click();
    void List1_Click();
    void lstGrammaires_Click();
    void btnFermer_Click();
    void txtAnalyse_Click();
    void Show();

    // The language of the look-up: Hebrew when "Hébreu" is selected or the marker is set.
    GrammarLanguage language() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool centred_ = false;
};

}  // namespace orvanel::ui
