#include "ui/analysis/word_targets.h"

#include "core/analysis/dispatch.h"
#include "core/dictionaries/strong/strong_keys.h"
#include "core/hebrew/strong_tools.h"
#include "core/readers/verse/strong_tagged.h"
#include "ui/analysis/frmBible.h"
#include "ui/commentaries/apparatus.h"
#include "ui/concordance/frmConcord.h"
#include "ui/corpora/frmHH.h"
#include "ui/corpora/frmMorphoAPFG.h"
#include "ui/concordance/frmVoruDurodu.h"
#include "ui/commentaries/frmCommentaires.h"
#include "ui/dictionaries/frmDicoHebreu.h"
#include "ui/dictionaries/frmDicoLatFr.h"
#include "ui/dictionaries/frmLexiqueNT.h"
#include "ui/dictionaries/frmDictionnaires.h"
#include "ui/dictionaries/frmResultatStrong.h"
#include "ui/dictionaries/frmWestphal.h"
#include "ui/dictionaries/strong_windows.h"
#include "ui/display/messages.h"
#include "ui/platform/appdata.h"
#include "ui/morphology/greek/clicklabel.h"
#include "ui/morphology/greek/frmAnalyseMorphologique.h"
#include "ui/morphology/greek/frmAssistant.h"
#include "ui/morphology/hebrew/bhs_word.h"
#include "ui/platform/text.h"
#include "ui/search/frmRecherche.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/launchers.h"
#include "ui/studytools/frmPrint.h"
#include "ui/wordstudy/frmMorphoLex.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

namespace orvanel::ui::targets {

void analyseMorphologique(const std::string& word, std::string_view version) { showGreekWordAnalysis(word, version); }
void analyseMorphologiqueDefinition(const std::string& definition) {
    Forms::get<frmAnalyseMorphologique>()->setDefinition(toQt(definition));
}
void assistantSearch(const std::string& word, const std::string& code, const std::string& lemma) {
    frmAssistant::openFor(word, lemma, code);
}
void morphoLex(const std::string& word) { frmMorphoLex::openOn(toQt(word)); }
void zarudov(const std::string& word) { launch::frmZarudov_Analyse(toQt(word)); }

void fctDbleClickBHS2(const std::string& word) { ui::fctDbleClickBHS2(toQt(word)); }
void wtmAnalyseWord(const std::string& word) {
    Forms::frmMain()->Command11_Click();
    analyseWordInWtm(toQt(word));
}
void dicoHebreu(std::span<const std::string> keys) {
    auto* window = Forms::get<frmDicoHebreu>();
    for (const auto& key : keys) {
        window->searchWord(toQt(key));
        if (window->lstRefs->count() > 0) break;
    }
    window->show();
    window->raise();
}

void mainDictionaryBoxHebrew(const std::string& word) {
    frmMain* main = Forms::frmMain();
    main->optHebreu->setChecked(true);
    main->txtDico->setText(toQt(word));
    main->btnDico_Click();
    main->btnAudio->setVisible(true);
}

void fctLireStrongLSG2(const std::string& word) { showStrongOfLsgWord(word); }
void fctStrongBHSPlus(const std::string& word) { showStrongOfBhsPlusWord(word); }
// The analysis window's double-clicks: the user asked for the entry, so it is shown whatever
// analysis window is up.
void fctLireStrongFrN(const std::string& strongNumber) {
    showStrongNumber(strongNumber, StrongLexicon::Greek, StrongShowing::Always);
}
void fctLireStrongNEG(const std::string& word) {
    // The word-tag list the "LSG+" reader wrote for the verse on display.
    const auto list = dataFolder().read(kLsgPlusWordListFile);
    const std::string number = strongOfTaggedWord(list ? std::string_view(*list) : std::string_view(), word);
    if (number.empty()) {
        showMessage({toQt("Ce mot n'est pas apparent\xE9 \xE0 un num\xE9ro Strong"), QStringLiteral("Orvanel"),
                     QMessageBox::Information});
    } else if (number.front() == '0') {
        showStrongNumber(number, StrongLexicon::Hebrew, StrongShowing::Always);
    } else {
        showStrongNumber(number, strongLexiconOfTestament(currentTestament()), StrongShowing::Always);
    }
}

void westphal(const std::string& word) {
    frmWestphal* w = Forms::get<frmWestphal>();
    w->txtMot->setText(toQt(word));
    w->btnGo_Click();
    // Centred on the analysis window, its owner.
    if (Forms::isLoaded<frmBible>()) {
        const QWidget* owner = Forms::get<frmBible>();
        w->move(owner->mapToGlobal(owner->rect().center()) - w->rect().center());
    }
    w->show();
    w->raise();
    w->activateWindow();
}
void dictionnairesEaston(const std::string& word) { showEnglishDictionaries(word); }
void dicoLatFr(const std::string& word) { searchLatinDictionary(word); }
void lexiqueNT(const std::string& word, const std::string& lookUp) { openNtLexicon(word, lookUp); }

void recherche(const std::string& word, const std::string& version) {
    frmRecherche::searchFromWordMenu(word, version);
}
void voruDurodu(const std::string& word, const std::string& textCode) { launch::frmVoruDurodu_Search(toQt(textCode), toQt(word)); }
void lemmaSearch(const std::string& word, const std::string& source, bool thenInLxx) {
    frmVoruDurodu::lemmaSearch(toQt(word), toQt(source), thenInLxx);
}
void concord(const std::string& word, const std::string& textCode) {
    // The reading row holds the passage the word was taken from, as when F8 opens the window.
    const frmBible* bible = Forms::get<frmBible>();
    frmConcord* concord = Forms::get<frmConcord>();
    concord->cboLivre->setEditText(bible->cboLivre->currentText());
    concord->txtChapitre->setText(bible->txtChapitre->text());
    concord->txtVerset->setText(bible->txtVerset->text());
    frmConcord::openConcordance(toQt(word), toQt(textCode));
}

void printContext(const std::string& chapter, const std::string& verse, const std::string& lastVerse) {
    frmPrint::openContext(chapter, verse, lastVerse);
}

void homerHesiod(const std::string& selection, const std::string& book, const std::string& chapter,
                 const std::string& verse) {
    ui::fctMorphoHH(selection, book, chapter, verse, fromQt(Forms::get<frmBible>()->txtPassage->toPlainText()));
}
void apostolicFathersSearch(const std::string& word) { ui::fctRechercheMorphAPFG(word); }
void fctContextuelAPFG() { ui::fctContextuelAPFG(); }

void mnuAutomatos() { Forms::get<frmBible>()->mnuAutomatos_Click(); }
void mnuAssistantMorph() {
    const frmBible* bible = Forms::get<frmBible>();
    launch::frmLinear_Open(bible->cboLivre->currentText(), bible->txtChapitre->text(), bible->txtVerset->text());
}
void mnuCommentaires() {
    const frmBible* bible = Forms::get<frmBible>();
    frmCommentaires::openModeless(bible->cboLivre->currentText(), bible->txtChapitre->text(),
                                  bible->txtVerset->text());
}
void mnuSepRWP2b() { Forms::get<frmBible>()->mnuSepRWP2b_Click(); }
void mnuNewApparatCritique() { showApparatusWindow(); }
void mnuRWPCont() { Forms::get<frmBible>()->mnuRWPCont_Click(); }
void mnuExpositor() { Forms::get<frmBible>()->mnuExpositor_Click(); }
void mnuCantillation() { Forms::get<frmBible>()->mnuCantillation_Click(); }
void mnuWordsworth() { Forms::get<frmBible>()->mnuWordsworth_Click(); }
void mnuApparatCritique() { Forms::get<frmBible>()->mnuApparatCritique_Click(); }
void mnuNA28() { Forms::get<frmBible>()->mnuNA28_Click(); }
void mnuAudioHebrew() { Forms::get<frmBible>()->mnuAudioHebrew_Click(); }

}  // namespace orvanel::ui::targets
