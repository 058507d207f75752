// The plain text window's word analysis: a double-click hands the word to the tool of the
// main window's version.
#include "ui/display/frmTxt.h"

#include "core/dictionaries/strong/strong_lookups.h"
#include "core/analysis/double_click.h"
#include "core/analysis/menu_commands.h"
#include "core/dictionaries/french/word_cleanup.h"
#include "core/display/plain_text_word.h"
#include "core/text/cp1252.h"
#include "ui/analysis/frmBible.h"
#include "ui/analysis/word_targets.h"
#include "ui/platform/appdata.h"
#include "ui/platform/text.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"

#include <QApplication>
#include <algorithm>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QTextEdit>

namespace orvanel::ui {

namespace {

// The Greek verse: the analysis window shows it in the W/H text (its word list then names the
// verse's Strong numbers), then in NA27, and analyses the word there.
void analyseGreekWord(const std::string& word, const std::string& verse) {
    frmMain* main = Forms::frmMain();
    frmBible* bible = Forms::get<frmBible>();
    bible->txtSel->setText(toQt(word));
    bible->cboVersion->setEditText(QStringLiteral("W/H & Strong"));
    bible->cboLivre->setEditText(main->cboLivre->currentText());
    bible->txtChapitre->setText(main->cboChapitre->currentText());
    bible->txtVerset->setText(toQt(verse));
    bible->btnGo_Click();
    bible->cboVersion->setEditText(QStringLiteral("NA27"));
    bible->btnGo_Click();
    bible->txtPassage_DblClick();

    const DataFolder& data = dataFolder();
    const std::optional<std::string> number = strongNumberFromWhList(data, wordLookUpKeys(word));
    targets::analyseMorphologiqueDefinition(
        number ? fctStrongSimplifie(data, *number, StrongLexicon::Greek).definition : std::string(kNoStrongDefinition));
    const GreekWordAnalysis analysis = greekWordAnalysis(data, word, false);
    if (analysis.found) QApplication::clipboard()->setText(toQt(analysisClipboardText(analysis, true)));
}

// The BHS chapter: shown again from the clicked verse for the Westminster morphology window,
// then from the verse the user had chosen. The verse is the number heading the clicked line, so
// that a word standing in an earlier verse too is analysed where it was clicked; a line without
// a number falls back on the first line holding the word.
void analyseBhsWord(const std::string& word, const std::string& lineVerse) {
    if (trim(word).empty()) return;
    const bool numbered = !lineVerse.empty() && std::all_of(lineVerse.begin(), lineVerse.end(), [](char c) {
        return c >= '0' && c <= '9';
    });
    const std::optional<std::string> first = bhsVerseOfWord(dataFolder(), word);
    if (!first) return;  // a word of no line of the text: nothing changes
    const std::string verse = numbered ? lineVerse : *first;
    frmMain* main = Forms::frmMain();
    const QString remembered = main->cboverset->currentText();
    main->cboverset->setEditText(toQt(trim(verse)));
    main->btnGo_Click();
    targets::wtmAnalyseWord(word);
    main->cboverset->setEditText(remembered);
    main->btnGo_Click();
}

}  // namespace

void frmTxt::rtf_DblClick() {
    // Everything the tools need is taken now: the main window's go button may close this
    // window (its closing waits for the event loop, but nothing here touches it afterwards).
    const std::string word = trim(fromQt(rtf->selectedText()));
    const std::string version = fromQt(Forms::frmMain()->cboVersions->currentText());

    switch (plainTextToolFor(version)) {
    case PlainTextTool::None: break;
    case PlainTextTool::GreekAnalysis:
        analyseGreekWord(word, verseNumberOfLine(fromQt(rtf->toPlainText()),
                                                 static_cast<std::size_t>(rtf->selectionTextStart())));
        break;
    case PlainTextTool::MainDictionary: targets::mainDictionaryBoxHebrew(word); break;
    case PlainTextTool::HebrewDictionary: {
        const std::string key = hebrewNtDictionaryKey(word);
        targets::dicoHebreu(std::span<const std::string>(&key, 1));
        break;
    }
    case PlainTextTool::WtmMorphology:
        analyseBhsWord(word, verseNumberOfLine(fromQt(rtf->toPlainText()),
                                               static_cast<std::size_t>(std::max(0, rtf->selectionTextStart()))));
        break;
    }
}

}  // namespace orvanel::ui
