// The Westphal Bible encyclopedia window: a word or a prefix looked up in the per-letter files,
// the head-word list, the licence page, the atlas maps and the compiled-help edition.
#pragma once

#include "core/dictionaries/french/westphal.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace orvanel::ui {

class frmWestphal : public QWidget {
    Q_OBJECT
public:
    explicit frmWestphal(QWidget* parent = nullptr);

    QLineEdit* const txtMot;
    QComboBox* const cboContenu;
    QPushButton* const btnGo;
    QPushButton* const Command2;
    QTextEdit* const txtResultat;
    QComboBox* const cboAtlas;
    QPushButton* const Command1;
    QLabel* const Label1;
    QLabel* const btnFermer;

    // The look-up of a word: the article (or the licence text, or a missing-file message) in
    // txtResultat, the entry page written to \tools\temp.html. Returns what it found.
    WestphalLookUp fctRechercherWestphalNew(const std::string& word);

    void Form_Load();
    void btnGo_Click();
    void cboContenu_LostFocus();
    void Command1_Click();
    void Command2_Click();
    void Label1_Click();
    void txtMot_Click();
    void btnFermer_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showLicencePage();
};

// The French encyclopedias page of a word (the dictionary box's "Encyclopédies"): the Westphal
// look-up, then \tools\temp.htm written whole and shown in a new document window captioned
// "\"word\" dans Encyclopédies FR", the document windows tiled vertically.
void fctEncyFr(const std::string& word, std::string_view topicalReferences = {});

}  // namespace orvanel::ui
