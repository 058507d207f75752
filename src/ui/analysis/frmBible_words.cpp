// The analysis window's word commands: the double-click on the verse, the word menus popped up
// over it, and their commands.
#include "ui/analysis/frmBible.h"
#include "ui/search/frmRecherche.h"

#include "core/analysis/double_click.h"
#include "core/analysis/menu_commands.h"
#include "core/dictionaries/french/word_cleanup.h"
#include "core/display/citations.h"
#include "core/morphology/greek/lookup_keys.h"
#include "core/text/cp1252.h"
#include "ui/analysis/word_targets.h"
#include "ui/dictionaries/frmResultatStrong.h"
#include "ui/platform/appdata.h"
#include "ui/platform/text.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <utility>

namespace orvanel::ui {

namespace {

using Command = void (frmBible::*)();

// The command of each item that has one here; the launchers of reference works go to their
// target functions.
struct ItemCommand {
    std::string_view name;
    Command command = nullptr;
    void (*launcher)() = nullptr;
};

const ItemCommand kItemCommands[] = {
    {"mnuContexte", &frmBible::mnuContexte_Click},
    {"mnuRM_NA27", &frmBible::mnuRM_NA27_Click},
    {"mnuFormeExacte", &frmBible::mnuFormeExacte_Click},
    {"mnuLemme", &frmBible::mnuLemme_Click},
    {"mnuMorphGlossor", &frmBible::mnuMorphGlossor_Click},
    {"mnuRechercheMorphoC", &frmBible::mnuRechercheMorphoC_Click},
    {"mnuNA27LXX", &frmBible::mnuNA27LXX_Click},
    {"mnuLXXLemme", &frmBible::mnuLXXLemme_Click},
    {"mnuVerseGlossorNA27", nullptr, &targets::mnuAutomatos},
    {"mnuMorphoLexNA27", &frmBible::mnuMorphoLexNA27_Click},
    {"mnuSepRWP2b", nullptr, &targets::mnuSepRWP2b},
    {"mnuNewApparatCritique", nullptr, &targets::mnuNewApparatCritique},
    {"mnuRWPCont", nullptr, &targets::mnuRWPCont},
    {"mnuExpositor", nullptr, &targets::mnuExpositor},
    {"mnuWordsworth", nullptr, &targets::mnuWordsworth},
    {"mnuCommentairesG", nullptr, &targets::mnuCommentaires},
    {"mnuApparatCritique", nullptr, &targets::mnuApparatCritique},
    {"mnuNA28", nullptr, &targets::mnuNA28},
    {"mnuZGC", &frmBible::mnuZGC_Click},
    {"mnuDictionnairesC", &frmBible::mnuDictionnairesC_Click},
    {"mnuAudioEn", &frmBible::mnuAudioEn_Click},
    {"mnuCommentairesE", nullptr, &targets::mnuCommentaires},
    {"mnuVulZG", &frmBible::mnuVulZG_Click},
    {"mnuDicoLatC", &frmBible::mnuDicoLatC_Click},
    {"mnuDefinirBHS", &frmBible::mnuDefinirBHS_Click},
    {"mnuRM_BHS", &frmBible::mnuRM_BHS_Click},
    {"mnuConcordBHS", &frmBible::mnuConcordBHS_Click},
    {"mnuConcordBHS2", &frmBible::mnuConcordBHS2_Click},
    {"mnuVerseGlossor", nullptr, &targets::mnuAutomatos},
    {"mnuMorphoLexBHS", &frmBible::mnuMorphoLexBHS_Click},
    {"mnuCantillation", nullptr, &targets::mnuCantillation},
    {"mnuAudioHebrew", nullptr, &targets::mnuAudioHebrew},
    {"mnuCommentairesH", nullptr, &targets::mnuCommentaires},
    {"mnuFrWestphal", &frmBible::mnuFrWestphal_Click},
    {"mnuRM_LSG", &frmBible::mnuRM_LSG_Click},
    {"mnuFrVuvaVururi", &frmBible::mnuFrVuvaVururi_Click},
    {"mnuVerseGlossorFr", nullptr, &targets::mnuAutomatos},
    {"mnuCommentairesF", nullptr, &targets::mnuCommentaires},
    {"mnuMorphoLex", &frmBible::mnuMorphoLex_Click},
    // The look-ups of the selected word on web sites.
    {"mnuAnalyseMorphoFr", &frmBible::mnuAnalyseMorphoFr_Click},
    {"mnuTFLI", &frmBible::mnuTFLI_Click},
    {"mnuJo", &frmBible::mnuJo_Click},
    {"mnuPerseusVulgate", &frmBible::mnuPerseusVulgate_Click},
    {"mnuLS", &frmBible::mnuLS_Click},
    {"mnuLexiConc", &frmBible::mnuLexiConc_Click},
    {"mnuThayerC", &frmBible::mnuThayerC_Click},
    {"mnuGesHC", &frmBible::mnuGesHC_Click},
};

}  // namespace

void frmBible::buildWordMenus() {
    const auto menu = [this](const char* name) {
        auto* m = new QMenu(this);
        m->setObjectName(QString::fromLatin1(name));
        return m;
    };
    mnuRecherche = menu("mnuRecherche");
    mnuDicoC = menu("mnuDicoC");
    mnuVulgate = menu("mnuVulgate");
    mnuAudioH = menu("mnuAudioH");
    mnuContextuelFr = menu("mnuContextuelFr");
    mnuLexiquesC = menu("mnuLexiquesC");
    const auto menuOf = [this](WordMenu m) {
        switch (m) {
        case WordMenu::Recherche: return mnuRecherche;
        case WordMenu::DicoC: return mnuDicoC;
        case WordMenu::Vulgate: return mnuVulgate;
        case WordMenu::AudioH: return mnuAudioH;
        case WordMenu::ContextuelFr: return mnuContextuelFr;
        case WordMenu::LexiquesC: return mnuLexiquesC;
        case WordMenu::Outils: break;
        }
        return static_cast<QMenu*>(nullptr);  // placed by the menu tree
    };

    for (const WordMenuItem& item : kWordMenuItems) {
        auto* action = new QAction(this);
        action->setObjectName(toQt(item.name));
        if (QMenu* m = menuOf(item.menu)) m->addAction(action);
        if (!item.shortcut.empty()) {
            // The menus never show in a menu bar: the window holds the keys itself.
            action->setShortcut(QKeySequence(toQt(item.shortcut)));
            action->setShortcutContext(Qt::WindowShortcut);
            addAction(action);
        }
        const std::string_view name = item.name;
        connect(action, &QAction::triggered, this, [this, name] {
            for (const ItemCommand& c : kItemCommands) {
                if (c.name != name) continue;
                if (c.command) (this->*c.command)();
                else c.launcher();
                return;
            }
        });
        wordActions_.push_back(action);
    }
    addStudyAidItems();
    applyWordMenus();
}

void frmBible::applyWordMenus() {
    for (std::size_t i = 0; i < wordActions_.size(); ++i) {
        const WordMenuItemState& s = wordMenus_.at(i);
        QAction* a = wordActions_[i];
        // A caption "-" is a separator (with no text, which the menu would print over the
        // line); any other caption makes an item of it again.
        const bool separator = s.caption == "-";
        a->setSeparator(separator);
        a->setText(separator ? QString() : toQt(escapeMnemonics(s.caption)));
        a->setVisible(s.visible);
        a->setEnabled(s.enabled);
    }
    // The study aids go with the commentaries of the Greek word menu.
    const bool commentaries = wordMenus_["mnuRWPCont"].visible;
    if (mnuOpenText) mnuOpenText->menuAction()->setVisible(commentaries);
    if (mnuVincentNTWordStudies) mnuVincentNTWordStudies->setVisible(commentaries);
}

QAction* frmBible::wordMenuItem(const QString& name) const {
    const int i = wordMenuItemIndex(fromQt(name));
    return i < 0 ? nullptr : wordActions_[static_cast<std::size_t>(i)];
}

void frmBible::say(const QString& text, const QString& title, QMessageBox::Icon icon) {
    // Apart from the verse box's own message, which a new display replaces: a command's answer
    // stays when the command shows verses after it.
    said_ = {text, title, icon, {}, nullptr};
    if (std::exchange(sayQueued_, true)) return;
    QTimer::singleShot(0, this, [this] {
        sayQueued_ = false;
        said_.parent = isVisible() ? this : nullptr;
        showMessage(said_);
    });
}

std::string frmBible::selection() const {
    // The box's selection as typed text: a paragraph break inside it reads as a line break.
    QString s = txtPassage->selectedText();
    s.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return fromQt(s);
}

std::string frmBible::reference() const {
    return fromQt(cboLivre->currentText()) + " " + fromQt(txtChapitre->text()) + ":" + fromQt(txtVerset->text());
}

// ---- double-click -------------------------------------------------------------------------

void frmBible::txtPassage_DblClick() {
    const std::string version = fromQt(cboVersion->currentText());
    const std::string book = fromQt(cboLivre->currentText());
    const std::string selected = selection();
    const DoubleClickAction a = fctDoubleClick(version, selected, fromQt(txtSel->text()));
    if (a.showVerseFirst) btnGo_Click();

    switch (a.tool) {
    case WordTool::Nothing: break;
    case WordTool::Westphal: targets::westphal(a.word); break;
    case WordTool::GreekWordStudy: targets::zarudov(a.word); break;
    case WordTool::HomerHesiod:
        targets::homerHesiod(a.word, book, fromQt(txtChapitre->text()), fromQt(txtVerset->text()));
        break;
    case WordTool::HebrewMorphology: targets::fctDbleClickBHS2(a.word); break;
    case WordTool::ApostolicFathers: targets::apostolicFathersSearch(a.word); break;
    case WordTool::Concordance: targets::voruDurodu(a.word, std::string(a.textCode)); break;
    case WordTool::StrongLsg: targets::fctLireStrongLSG2(a.word); break;
    case WordTool::GreekAnalysisNA27: {
        const GreekWordAnalysis analysis = greekWordAnalysis(dataFolder(), a.word, false);
        targets::analyseMorphologique(a.word, "NA27");
        // A word that is not found leaves the clipboard as it was.
        if (analysis.found) QApplication::clipboard()->setText(toQt(analysisClipboardText(analysis, false)));
        break;
    }
    case WordTool::GreekAnalysisLXX:
        targets::analyseMorphologique(a.word, "LXX");
        break;
    case WordTool::StrongBhsPlus: targets::fctStrongBHSPlus(a.word); break;
    case WordTool::LatinDictionary: targets::dicoLatFr(a.word); break;
    case WordTool::StrongNeg: targets::fctLireStrongNEG(a.word); break;
    case WordTool::HebrewDictionary: targets::dicoHebreu(std::vector<std::string>{a.word}); break;
    case WordTool::GreekLexiconNT: targets::lexiqueNT(a.word, a.lookUp); break;
    case WordTool::EnglishDictionaries: targets::dictionnairesEaston(a.word); break;
    case WordTool::WhStrong: {
        const WhStrongAnswer answer = fctAnalyseWHStrong(dataFolder(), a.word);
        if (!answer.message.empty()) say(toQt(answer.message));
        else {
            targets::fctLireStrongFrN(answer.number);
            // The Greek entry keeps the window's caption: it names the word's analysis.
            if (!answer.analysis.empty() && Forms::isLoaded<frmResultatStrong>())
                Forms::get<frmResultatStrong>()->setWindowTitle(toQt(answer.analysis));
        }
        break;
    }
    }

    if (a.showBhsAfter) {
        cboVersion->setEditText(QStringLiteral("BHS"));
        btnGo_Click();
    }
}

// ---- mouse-down and the menus -------------------------------------------------------------

bool frmBible::txtPassage_MouseDown(Qt::MouseButton button, QPoint globalPos) {
    const std::string version = fromQt(cboVersion->currentText());
    const std::string book = fromQt(cboLivre->currentText());
    const std::string chapter = fromQt(txtChapitre->text());
    const std::string verse = fromQt(txtVerset->text());
    const std::string selected = selection();
    const CitationResult citations = fctCitationNT(dataFolder(), book, chapter, verse);
    if (Forms::isLoaded<frmMain>()) Forms::frmMain()->setStatusLine(toQt(citations.status));

    VerseMouseDown in;
    in.rightButton = button == Qt::RightButton;
    in.version = version;
    in.book = book;
    in.chapter = chapter;
    in.verse = verse;
    in.selection = selected;
    in.citationCaption = citations.menuCaption;
    const MouseDownOutcome out = txtPassageMouseDown(wordMenus_, in);
    applyWordMenus();

    switch (out.popup) {
    case WordPopup::None: return false;
    case WordPopup::ContextuelNA27: fctContextuelNA27(globalPos); return true;
    case WordPopup::ContextuelLXX: fctContextuelLXX(globalPos); return true;
    case WordPopup::ApostolicFathers: targets::fctContextuelAPFG(); return true;
    case WordPopup::Menu: break;
    }
    QMenu* menu = nullptr;
    switch (out.menu) {
    case WordMenu::Recherche: menu = mnuRecherche; break;
    case WordMenu::DicoC: menu = mnuDicoC; break;
    case WordMenu::Vulgate: menu = mnuVulgate; break;
    case WordMenu::AudioH: menu = mnuAudioH; break;
    case WordMenu::ContextuelFr: menu = mnuContextuelFr; break;
    case WordMenu::LexiquesC: menu = mnuLexiquesC; break;
    case WordMenu::Outils: return false;
    }
    popUpWordMenu(menu, globalPos);
    return true;
}

void frmBible::fctContextuelNA27(QPoint globalPos) {
    orvanel::fctContextuelNA27(wordMenus_, selection(), reference());
    applyWordMenus();
    popUpWordMenu(mnuRecherche, globalPos);
}

void frmBible::fctContextuelLXX(QPoint globalPos) {
    orvanel::fctContextuelLXX(wordMenus_, reference());
    applyWordMenus();
    popUpWordMenu(mnuRecherche, globalPos);
}

void frmBible::popUpWordMenu(QMenu* menu, QPoint globalPos) {
    // The context-menu event is consumed: the text box's own edit menu does not appear.
    menu->popup(globalPos);
}

// ---- commands -----------------------------------------------------------------------------

void frmBible::mnuContexte_Click() {
    const std::string verse = fromQt(txtVerset->text());
    targets::printContext(fromQt(txtChapitre->text()), verse, contextEndVerse(verse));
}

void frmBible::mnuRM_NA27_Click() { targets::recherche(trim(selection()), "NA27"); }

void frmBible::mnuFormeExacte_Click() {
    const std::string version = fromQt(cboVersion->currentText());
    if (version == "NA27" || version == "LXX") targets::concord(trim(selection()), version);
    else if (version == "APF-G" || version == "NA26+" || version == "Tischendorf+" || version == "WH+")
        targets::voruDurodu(trim(selection()), version);
}

void frmBible::mnuLemme_Click() {
    const std::string version = fromQt(cboVersion->currentText());
    if (version == "NA27" || version == "LXX") targets::lemmaSearch(selection(), version, false);
}

void frmBible::mnuMorphGlossor_Click() { mnuMorphoLex_Click(); }

void frmBible::mnuRechercheMorphoC_Click() {
    const std::string word = trim(selection());
    const ItemMorph item = fctMorphContextuelle(dataFolder(), word);
    targets::assistantSearch(word, item.code, item.lemma);
}

void frmBible::mnuNA27LXX_Click() {
    targets::concord(trim(selection()), std::string(otherGreekText(fromQt(cboVersion->currentText()))));
}

void frmBible::mnuLXXLemme_Click() { targets::lemmaSearch(selection(), "NA27", true); }

void frmBible::mnuMorphoLexNA27_Click() { mnuAssistantMorph_Click(); }

void frmBible::mnuZGC_Click() { targets::voruDurodu(selection(), fromQt(cboVersion->currentText())); }

void frmBible::mnuDictionnairesC_Click() { targets::dictionnairesEaston(selection()); }

void frmBible::mnuVulZG_Click() { targets::concord(trim(selection()), "Vulgate"); }

void frmBible::mnuDicoLatC_Click() { targets::dicoLatFr(trim(selection())); }

void frmBible::mnuDefinirBHS_Click() { targets::dicoHebreu(hebrewDefinitionTries(selection())); }

void frmBible::mnuRM_BHS_Click() { targets::recherche(hebrewWordWithoutMarks(selection()), "TM*"); }

void frmBible::mnuConcordBHS_Click() { targets::concord(trim(selection()), "BHS"); }

void frmBible::mnuConcordBHS2_Click() { targets::concord(hebrewWordWithoutMarks(selection()), "TM*"); }

void frmBible::mnuMorphoLexBHS_Click() { mnuAssistantMorph_Click(); }
void frmBible::mnuAssistantMorph_Click() { targets::mnuAssistantMorph(); }

void frmBible::mnuFrWestphal_Click() {
    targets::westphal(fctEnleverPonctuation(trim(selection()), fromQt(cboVersion->currentText())));
}

void frmBible::mnuRM_LSG_Click() { targets::recherche(selection(), "LSG"); }

void frmBible::mnuRechercheDetaillees_Click() {
    frmRecherche* w = Forms::get<frmRecherche>();
    w->show();
    w->raise();
}

void frmBible::mnuFrVuvaVururi_Click() {
    const std::string word = trim(selection());
    if (const auto refusal = frenchConcordanceRefusal(word)) {
        say(toQt(refusal->text), toQt(refusal->title));
        return;
    }
    switch (frenchConcordanceFor(fromQt(cboVersion->currentText()))) {
    case FrenchConcordance::None: break;
    case FrenchConcordance::ConcordanceLsg: targets::concord(word, "LSG"); break;
    case FrenchConcordance::FormSearchDarby: targets::voruDurodu(word, "Darby"); break;
    }
}

void frmBible::mnuMorphoLex_Click() {
    // By its key, without a selection: the word at the caret (inside it or at either end).
    std::string selected = selection();
    if (selected.empty()) selected = fromQt(txtPassage->wordAtCaret());
    if (const auto refusal = morphGlossorRefusal(fromQt(cboVersion->currentText()), fromQt(cboLivre->currentText()),
                                                 selected)) {
        say(toQt(refusal->text), toQt(refusal->title));
        return;
    }
    targets::morphoLex(trim(selected));
}

}  // namespace orvanel::ui
