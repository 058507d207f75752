#include "ui/analysis/word_targets.h"

#include "core/analysis/dispatch.h"
#include "ui/analysis/frmBible.h"
#include "ui/dictionaries/frmWestphal.h"
#include "ui/platform/text.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace orvanel::ui::targets {

namespace {

// A window or look-up still to come.
void notAvailable() { Forms::get<frmBible>()->say(toQt(kNotAvailableMessage)); }

}  // namespace

void analyseMorphologique(const GreekWordAnalysis&) { notAvailable(); }
void analyseMorphologiqueDefinition(const std::string&) { notAvailable(); }
void assistantSearch(const std::string&, const std::string&, const std::string&) { notAvailable(); }
void morphoLex(const std::string&) { notAvailable(); }
void zarudov(const std::string&) { notAvailable(); }

void fctDbleClickBHS2(const std::string&) { notAvailable(); }
void wtmAnalyseWord(const std::string&) { notAvailable(); }
void dicoHebreu(std::span<const std::string>) { notAvailable(); }

void mainDictionaryBoxHebrew(const std::string& word) {
    frmMain* main = Forms::frmMain();
    main->optHebreu->setChecked(true);
    main->txtDico->setText(toQt(word));
    main->btnDico_Click();
    main->btnAudio->setVisible(true);
}

void fctLireStrongLSG2(const std::string&) { notAvailable(); }
void fctStrongBHSPlus(const std::string&) { notAvailable(); }
void fctLireStrongFrN(const std::string&) { notAvailable(); }
void fctLireStrongNEG(const std::string&) { notAvailable(); }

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
void dictionnairesEaston(const std::string&) { notAvailable(); }
void dicoLatFr(const std::string&) { notAvailable(); }
void lexiqueNT(const std::string&, const std::string&) { notAvailable(); }

void recherche(const std::string&, const std::string&) { notAvailable(); }
void voruDurodu(const std::string&, const std::string&) { notAvailable(); }
void lemmaSearch(const std::string&, const std::string&, bool) { notAvailable(); }
void concord(const std::string&, const std::string&) { notAvailable(); }

void printContext(const std::string&, const std::string&, const std::string&) { notAvailable(); }

void homerHesiod(const std::string&, const std::string&, const std::string&, const std::string&) { notAvailable(); }
void apostolicFathersSearch(const std::string&) { notAvailable(); }
void fctContextuelAPFG() { notAvailable(); }

void mnuAutomatos() { notAvailable(); }
void mnuAssistantMorph() { notAvailable(); }
void mnuCommentaires() { notAvailable(); }
void mnuSepRWP2b() { notAvailable(); }
void mnuNewApparatCritique() { notAvailable(); }
void mnuRWPCont() { notAvailable(); }
void mnuExpositor() { notAvailable(); }
void mnuCantillation() { notAvailable(); }
void mnuWordsworth() { notAvailable(); }
void mnuApparatCritique() { notAvailable(); }
void mnuNA28() { notAvailable(); }
void mnuAudioHebrew() { notAvailable(); }
void webLookUp(const std::string&, const std::string&) { notAvailable(); }

}  // namespace orvanel::ui::targets
