#include "ui/shell/launchers.h"

#include "core/commentaries/apparatus_page.h"
#include "core/concordance/concordance_pages.h"
#include "core/dictionaries/english/torrey.h"
#include "core/search/finds.h"
#include "core/shell/result_list.h"
#include "core/shell/search_box.h"
#include "core/corpora/talmud.h"
#include "ui/concordance/frmConcord.h"
#include "ui/dictionaries/frmDicoGrNT.h"
#include "ui/commentaries/apparatus.h"
#include "ui/commentaries/frmCommentaires.h"
#include "ui/concordance/frmVoruDurodu.h"
#include "ui/concordance/occurrence_charts.h"
#include "ui/analysis/beside_analysis.h"
#include "ui/analysis/frmBible.h"
#include "ui/commentaries/frmTSK.h"
#include "ui/dictionaries/frmDicoLatFr.h"
#include "ui/dictionaries/frmDicoHebreu.h"
#include "ui/dictionaries/frmWestphal.h"
#include "ui/shell/forms.h"
#include "ui/display/messages.h"
#include "ui/grammars/frmGrammaire.h"
#include "ui/grammars/frmPDF.h"
#include "ui/library/frmBibliotheque.h"
#include "ui/library/frmBiblio.h"
#include "ui/library/online_verses.h"
#include "core/library/verse_addresses.h"
#include "ui/library/frmNotesNET.h"
#include "ui/library/frmVincent.h"
#include "ui/launchers/online_works.h"
#include "ui/morphology/greek/frmAnalyseMorphologique.h"
#include "ui/wordstudy/frmLinear.h"
#include "ui/wordstudy/frmRoot.h"
#include "ui/wordstudy/frmZarudov.h"
#include "ui/display/frmDocument.h"
#include "ui/platform/webbrowser.h"
#include "core/wordstudy/form_page.h"
#include "core/catalogue/unicode_input.h"
#include "core/text/cp1252.h"
#include "core/text/settings.h"
#include "ui/platform/appdata.h"
#include "ui/platform/file_checks.h"
#include "ui/platform/text.h"
#include "ui/platform/shell.h"
#include "ui/platform/webbrowser.h"
#include "ui/shell/frmMain.h"
#include "ui/studytools/frmVocabLearn.h"
#include "ui/views/frmInterlinearGlossor.h"
#include "ui/views/frmParallel.h"
#include "ui/search/frmRecherche.h"
#include "ui/query/frmRequete.h"
#include "ui/views/page_actions.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QStringListModel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>

#include <algorithm>
#include <memory>

namespace orvanel::ui::launch {

namespace {

Recorder& recorderSlot() {
    static Recorder recorder;
    return recorder;
}

// The one place a test's recorder takes a request in place of its target: nothing when no
// recorder is installed (the target runs), else whether the recorder ran it; `reply` receives
// the recorder's answer.
std::optional<bool> recorded(Request request, QVariant* reply = nullptr) {
    const Recorder& recorder = recorderSlot();
    if (!recorder) return std::nullopt;
    const bool ran = recorder(request);
    if (reply) *reply = request.reply;
    return ran;
}

QString concordanceName(Concordance c) {
    switch (c) {
    case Concordance::LSG: return QStringLiteral("fctConcordanceLSG");
    case Concordance::NA27: return QStringLiteral("fctConcordanceNA27Concord");
    case Concordance::LXX: return QStringLiteral("fctConcordanceLXXConcord");
    case Concordance::TM: return QStringLiteral("fctConcordTM");
    case Concordance::VUL: return QStringLiteral("fctConcordanceVulgate");
    case Concordance::TMN: return QStringLiteral("fctFindTMN");
    case Concordance::TAL: return QStringLiteral("fctConcordanceTAL");
    case Concordance::HH: return QStringLiteral("frmVoruDurodu");
    }
    return {};
}

// The texts of the concordance pages among the search box's concordances.
std::optional<concordance::PageText> concordancePageText(Concordance c) {
    switch (c) {
    case Concordance::LSG: return concordance::PageText::LSG;
    case Concordance::NA27: return concordance::PageText::NA27;
    case Concordance::LXX: return concordance::PageText::LXX;
    case Concordance::TM: return concordance::PageText::TM;
    case Concordance::VUL: return concordance::PageText::Vulgate;
    default: return std::nullopt;
    }
}

QString finderName(Finder f) {
    switch (f) {
    case Finder::LSG: return QStringLiteral("fctFindLSG");
    case Finder::NA27: return QStringLiteral("fctFindNA27");
    case Finder::TM: return QStringLiteral("fctFindTM");
    case Finder::LXX: return QStringLiteral("fctFindLXX");
    case Finder::TMNT: return QStringLiteral("fctFindTMNT");
    }
    return {};
}

QString rangeName(StatsChoice::Range r) {
    switch (r) {
    case StatsChoice::Range::NT: return QStringLiteral("optNT");
    case StatsChoice::Range::AT: return QStringLiteral("optAT");
    case StatsChoice::Range::Bible: return QStringLiteral("optBible");
    }
    return {};
}

// Shown modal; a window already on screen (opened modeless) is only brought forward. The
// modality blocks the other windows without holding the caller.
void showModalUnlessShown(QWidget* window) {
    if (!window->isVisible()) window->setWindowModality(Qt::ApplicationModal);
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace

Recorder setRecorder(Recorder recorder) {
    Recorder previous = std::move(recorderSlot());
    recorderSlot() = std::move(recorder);
    return previous;
}

// ---- search box ----------------------------------------------------------------------------

// The morphological query window: shown modeless; in query mode the search box's text is run.
bool frmRequete_Query(const QString& syntax) {
    if (const auto ran = recorded({QStringLiteral("frmRequete"), {syntax}})) return *ran;
    frmRequete* window = Forms::get<frmRequete>();
    window->txtSyntaxe->setText(syntax.trimmed());
    window->btnRecherche_Click();
    window->show();
    window->raise();
    return true;
}
bool frmRequete_Open() {
    if (const auto ran = recorded({QStringLiteral("frmRequete"), {}})) return *ran;
    frmRequete* window = Forms::get<frmRequete>();
    window->show();
    window->raise();
    return true;
}

// The shared PDF viewer.
bool frmPDF_Open(const QString& file, const QString& caption, int page) {
    if (const auto ran = recorded({QStringLiteral("frmPDF"), {file, caption, QString::number(page)}})) return *ran;
    frmPDF::open(file.toStdString(), caption, page);
    return true;
}

// The Greek form analysis page.
bool fctMorphoGrec(const QString& typed) {
    if (const auto ran = recorded({QStringLiteral("fctMorphoGrec"), {typed}})) return *ran;
    // "!" alone names no form: said, rather than a page about nothing.
    const std::string searched = fromQt(typed);
    const std::string form = trim(std::string_view(searched).substr(searched.empty() ? 0 : 1));
    if (form.empty()) {
        showMessage({QString::fromUtf8("Tapez une forme grecque après « ! » (par exemple !logoj)."),
                     QStringLiteral("Orvanel"), QMessageBox::Information, {}});
        return false;
    }
    const FormPageSites sites{fromQt(webSetting("lsj_site")), fromQt(webSetting("strong_lexicon_site")),
                              fromQt(webSetting("strong_dictionary_site"))};
    // A blank after "!" is the user's, not part of the form.
    const GreekFormPage result = orvanel::fctMorphoGrec(dataFolder(), "!" + form, sites);
    frmMain* main = Forms::frmMain();
    for (const std::string& status : result.statuses)
        if (main) main->setStatusLine(toQt(status));
    if (!result.message.empty())
        showMessage({toQt(result.message), QStringLiteral("Orvanel"), QMessageBox::Warning, {}});
    // A document window of a readable size, captioned with the form in Greek letters (the
    // window manager draws titles in its own font), read in SPIonic as the page reads it. A
    // sign SPIonic has no letter for (the "," accent of the other Greek code) is left out, as
    // the page's heading leaves it out.
    QString shownForm = QString::fromStdString(legacyToUnicode(form, kBoxFontSpIonic));
    shownForm.removeIf([](QChar ch) { return ch.unicode() < 0x80 && !ch.isLetterOrNumber() && ch != u' '; });
    auto* doc = new frmDocument;
    showBuiltPage(doc->ctlDoc, kFormPagePath, result.page);
    doc->showAtReadableSize(QStringLiteral("Analyse de ") + shownForm);
    if (main) main->mnuWindowTileVertical_Click();
    return true;
}

// The multi-criteria search window.

// The version is set up before the words are written: set up after them, it would take the
// words for letters of the version before (its legacy font) and turn them into others.
static void setSearchVersion(frmRecherche* w, const QString& version) {
    w->cboversion->setEditText(version);
    w->cboversion_LostFocus();
}

bool frmRecherche_Search(const QString& version, const QString& words) {
    if (const auto ran = recorded({QStringLiteral("frmRecherche"), {version, words}})) return *ran;
    frmRecherche* w = Forms::get<frmRecherche>();
    setSearchVersion(w, version);
    w->setWords(words);
    w->btnGo_Click();
    w->show();
    w->raise();
    return true;
}
std::optional<QString> frmRecherche_Lemma(const QString& words) {
    QVariant reply;
    if (const auto ran = recorded({QStringLiteral("frmRecherche"), {QStringLiteral("NA27"), words}}, &reply)) {
        if (!*ran) return std::nullopt;
        return reply.toString();
    }
    frmRecherche_Search(QStringLiteral("NA27"), words);
    return Forms::get<frmRecherche>()->lblRacine->text();
}
bool frmRecherche_Stats(const QString& version, StatsChoice::Range range, const QString& words) {
    if (const auto ran = recorded({QStringLiteral("frmRecherche.btnStats"), {version, rangeName(range), words}}))
        return *ran;
    // Run and charted without showing the window.
    frmRecherche* w = Forms::get<frmRecherche>();
    setSearchVersion(w, version);
    switch (range) {
    case StatsChoice::Range::NT: w->optNT->setChecked(true); break;
    case StatsChoice::Range::AT: w->optAT->setChecked(true); break;
    case StatsChoice::Range::Bible: w->optBible->setChecked(true); break;
    }
    w->setWords(words);
    // A search refused (and said) leaves no summary and no list of an earlier search behind, and
    // nothing is charted; one that found nothing is charted with its zeros.
    w->resultats->setStringList({});
    w->lblResultat->clear();
    w->btnGo_Click();
    if (w->resultLines().isEmpty() && w->lblResultat->text().isEmpty()) return true;
    w->btnStats_Click();
    return true;
}
bool frmRecherche_Open() {
    if (const auto ran = recorded({QStringLiteral("frmRecherche"), {}, true})) return *ran;
    frmRecherche* w = Forms::get<frmRecherche>();
    if (!w->isVisible()) w->setWindowModality(Qt::ApplicationModal);
    w->show();
    w->raise();
    w->activateWindow();
    return true;
}

bool occurrenceChart(const QString& procedure) {
    if (const auto ran = recorded({procedure, {}})) return *ran;
    if (procedure == QLatin1String("fctGraphNT")) fctGraphNT();
    else if (procedure == QLatin1String("fctGraphAT")) fctGraphAT();
    else if (procedure == QLatin1String("fctGraphLSG")) fctGraphLSG();
    else return false;
    return true;
}

void openTextInEditor(const std::filesystem::path& file, std::function<void(const QString& failure)> outcome) {
    const QString path = QString::fromStdString(file.string());
    if (const auto ran = recorded({QStringLiteral("editor"), {path}})) {
        outcome(*ran ? QString() : desktopOpenFailure(QUrl::fromLocalFile(path), -1));
        return;
    }
    openDocumentTellingOutcome(file, std::move(outcome));
}

namespace {

// Swallows the clicks, keys and wheel turns aimed at one window while it lives.
class InputHold : public QObject {
public:
    explicit InputHold(QWidget* window) : QObject(window), window_(window) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Wheel:
            if (auto* widget = qobject_cast<QWidget*>(watched); widget && widget->window() == window_) return true;
            break;
        default: break;
        }
        return false;
    }

private:
    QWidget* window_;
};

QPointer<QObject> holdInput(QWidget* window) { return window ? new InputHold(window->window()) : nullptr; }

}  // namespace

void showCopyInEditor(QWidget* window, const QString& caption, std::string_view legacyPath, std::string_view bytes) {
    const std::filesystem::path file = dataFolder().userPath(legacyPath);
    const QString shown = shownPath(QString::fromStdString(file.string()));
    if (!dataFolder().writeWhole(legacyPath, bytes)) {
        showMessage({QStringLiteral("Les résultats sont copiés dans le presse-papiers, mais le fichier %1 n'a pas pu "
                                    "être écrit.")
                         .arg(shown),
                     caption, QMessageBox::Warning, {}, window});
        return;
    }
    const QString copied =
        QStringLiteral("Les résultats sont copiés dans le presse-papiers et écrits dans le fichier %1.").arg(shown);
    // Told on the window itself, so that each window names the file once while it lives.
    static const char* const kPlaceTold = "orvanelCopyPlaceTold";
    QPointer<QWidget> self(window);
    auto copySaid = std::make_shared<bool>(false);
    // Until the desktop tells how the editor's opening went (a few seconds at most), the window
    // takes no clicks or keys: they would act on it behind the message that follows.
    QPointer<QObject> hold = holdInput(window);
    openTextInEditor(file, [self, caption, copied, copySaid, hold](const QString& failure) {
        delete hold.data();
        if (!failure.isEmpty()) {
            // An editor that fails after the copy was said: the failure alone.
            const QString said = *copySaid ? failure : copied + QLatin1Char(' ') + failure;
            showMessage({said, caption, QMessageBox::Warning, {}, self.data()});
            return;
        }
        if (!self || self->property(kPlaceTold).toBool()) return;
        self->setProperty(kPlaceTold, true);
        *copySaid = true;
        showMessage({copied, caption, QMessageBox::Information, {}, self.data()});
    });
}

// The concordance pages of the word search (and the modern-Hebrew and Talmud searches).
bool concordancePage(Concordance concordance, const QString& word, const QString& shown) {
    const QStringList args = shown.isEmpty() ? QStringList{word} : QStringList{word, shown};
    if (const auto ran = recorded({concordanceName(concordance), args})) return *ran;
    const std::string shownWord = shown.toStdString();
    if (concordance == Concordance::TMN) {
        const search::TmnPage page = search::fctFindTMN(dataFolder(), fromQt(word), shownWord);
        if (!page.message.empty()) {
            showMessage({toQt(page.message), QStringLiteral("Orvanel"), QMessageBox::Warning, {}});
            return false;
        }
        if (dataFolder().writeWhole(kTmnResultPagePath, page.html)) return true;
        showMessage({QStringLiteral("La page %1 n'a pas pu être écrite.").arg(toQt(std::string(kTmnResultPagePath))),
                     QStringLiteral("Orvanel"), QMessageBox::Warning, {}});
        return false;
    }
    if (concordance == Concordance::TAL) {
        const TalmudSearchPage page = fctConcordanceTAL(dataFolder(), fromQt(word), shownWord);
        if (!page.problem.empty()) {
            showMessage({toQt(page.problem), QStringLiteral("Orvanel"), QMessageBox::Warning, {}});
            return false;
        }
        return true;
    }
    if (const auto text = concordancePageText(concordance)) {
        const bool josephus = Forms::isLoaded<frmMain>() &&
                              Forms::frmMain()->cboVersions->currentText() == QStringLiteral("JOS");
        // The word is searched as the Linear Glossor's box searches it: under the Greek texts a
        // "*" seeks a part of a word.
        const std::string term = concordance::termBoxTerm(concordance::sourceOf(*text).code, fromQt(word));
        const concordance::ConcordancePage page =
            concordance::concordancePageFor(dataFolder(), *text, term, josephus, shownWord);
        if (!page.ok()) {
            showMessage({toQt(page.failure), QStringLiteral("Orvanel"), QMessageBox::Warning, {}});
            return false;
        }
        // The concordance-page window, when loaded, shows the new page too.
        if (Forms::isLoaded<frmConcord>()) {
            const QString caption = frmConcord::pageCaption(*text, fromQt(word), josephus);
            Forms::get<frmConcord>()->showScratchPage(
                shown.isEmpty() ? caption : shown + QStringLiteral(" dans ") + caption.section(QStringLiteral(" dans "), -1));
        }
        return true;
    }
    // The Homer and Hesiod concordance is the list concordance window's (frmVoruDurodu_Search).
    return false;
}

// The list concordance window.
bool frmVoruDurodu_Search(const QString& text, const QString& word) {
    if (const auto ran = recorded({QStringLiteral("frmVoruDurodu"), {text, word}})) return *ran;
    frmVoruDurodu::search(text, word);
    return true;
}
bool frmVoruDurodu_Open(const QString& text) {
    if (const auto ran = recorded({QStringLiteral("frmVoruDurodu"), {text}, true})) return *ran;
    frmVoruDurodu* w = Forms::get<frmVoruDurodu>();
    // A window only hidden (by "+") still holds its last search: a list made in another text
    // does not stay under the text written now.
    if (w->cboVersion->currentText() != text) {
        w->lstResultat->clear();
        w->lblResultat->clear();
        w->txtRecherche->clear();
    }
    w->cboVersion->setEditText(text);
    showModalUnlessShown(w);
    return true;
}
bool frmVoruDurodu_Show() {
    if (const auto ran = recorded({QStringLiteral("frmVoruDurodu"), {}})) return *ran;
    frmVoruDurodu* w = Forms::get<frmVoruDurodu>();
    w->show();
    w->raise();
    w->activateWindow();
    return true;
}

bool openPatristicsProgram() {
    // The program is a setting of the user, started without a shell and without arguments.
    const QString program = settingText("patristics_program").trimmed();
    if (const auto ran = recorded({QStringLiteral("patristics"), {program}})) return *ran;
    const QString title = QStringLiteral("Patristique");
    if (program.isEmpty()) {
        // Named where the user sets it: the line of the settings file.
        showMessage({QStringLiteral("Fonction non disponible : aucun programme de patristique n'est indiqué. "
                                    "Indiquez-le dans le fichier de réglages tools/orvanel.ini, à la ligne "
                                    "« patristics_program= »."),
                     title, QMessageBox::Information, {}});
        return false;
    }
    if (!startProgram(program)) {
        showMessage({QStringLiteral("Le programme de patristique « %1 » n'a pas pu être lancé.").arg(program), title,
                     QMessageBox::Warning, {}});
        return false;
    }
    return true;
}

// ---- dictionary box ------------------------------------------------------------------------

// The Greek–French dictionary of the New Testament.
bool frmDicoGrNT_Search(const QString& word) {
    if (const auto ran = recorded({QStringLiteral("frmDicoGrNT"), {word}})) return *ran;
    auto* window = Forms::get<ui::frmDicoGrNT>();
    window->searchWord(word);
    // In front with the keys, also when it was open already.
    window->show();
    window->raise();
    window->activateWindow();
    return true;
}
bool frmDicoGrNT_Open() {
    if (const auto ran = recorded({QStringLiteral("frmDicoGrNT"), {}})) return *ran;
    auto* window = Forms::get<ui::frmDicoGrNT>();
    window->show();
    window->raise();
    window->activateWindow();
    return true;
}

// The Hebrew–French dictionary.
bool frmDicoHebreu_Search(const QString& word) {
    auto* window = Forms::get<ui::frmDicoHebreu>();
    // The dictionary box starts from no choice: none of the Greek dictionary's equivalents.
    window->clearChoices();
    window->searchWord(word);
    window->show();
    window->raise();
    return true;
}
bool frmDicoHebreu_Open() {
    auto* window = Forms::get<ui::frmDicoHebreu>();
    // A window loaded unseen opens without the Hebrew equivalents the Greek dictionary left in
    // its choice list as a work list.
    if (!window->isVisible()) window->clearChoices();
    window->show();
    window->raise();
    return true;
}

// The Latin–French dictionary.
bool frmDicoLatFr_Search(const QString& word) {
    if (const auto ran = recorded({QStringLiteral("frmDicoLatFr"), {word}})) return *ran;
    ui::searchLatinDictionary(fromQt(word));
    return true;
}
bool frmDicoLatFr_Open() {
    if (const auto ran = recorded({QStringLiteral("frmDicoLatFr"), {}})) return *ran;
    ui::showLatinDictionary();
    return true;
}

// The Greek word analyser.
bool frmZarudov_Analyse(const QString& word) {
    if (const auto ran = recorded({QStringLiteral("frmZarudov"), {word}})) return *ran;
    frmZarudov::openWithForm(word);
    return true;
}
bool frmZarudov_Open() {
    if (const auto ran = recorded({QStringLiteral("frmZarudov"), {}})) return *ran;
    frmZarudov::open();
    return true;
}

// The French Bible encyclopedias, and the English topical index for the complete search.
bool fctEncyFr(const QString& word, bool complete) {
    const QString target = complete ? QStringLiteral("fctEncyFr+fctTorrey") : QStringLiteral("fctEncyFr");
    if (const auto ran = recorded({target, {word}})) return *ran;
    const std::string typed = fromQt(word);
    std::string topical;
    if (complete) {
        const TorreyTopic topic = fctTorrey(dataFolder(), typed);
        if (!topic.error.empty()) {
            MessageRequest message;
            message.text = toQt(topic.error);
            message.title = QStringLiteral("Orvanel");
            showMessage(message);
        }
        topical = topic.html;
    }
    ui::fctEncyFr(typed, topical);
    return true;
}

// ---- tools menus ---------------------------------------------------------------------------

bool frmGrammaire_Open() {
    if (const auto ran = recorded({QStringLiteral("frmGrammaire"), {}, false})) return *ran;
    frmGrammaire::open();
    return true;
}

// The apparatus page's address inside the compiled-help apparatus.
std::optional<QString> fctLaParola(const QString& book, const QString& chapter) {
    QVariant reply;
    if (const auto ran = recorded({QStringLiteral("fctLaParola"), {book, chapter}}, &reply)) {
        if (!*ran) return std::nullopt;
        return reply.toString();
    }
    // The apparatus covers the New Testament only: another book is told so, nothing opens.
    if (!apparatusCovers(book)) return std::nullopt;
    return toQt(orvanel::fctLaParola(programFolderText(dataFolder()), fromQt(book), fromQt(chapter)));
}

bool frmBiblio_Open() {
    if (const auto ran = recorded({QStringLiteral("frmBiblio"), {}, true})) return *ran;
    frmBiblio::showCatalogues(true);
    return true;
}
bool frmBibliotheque_Open() {
    if (const auto ran = recorded({QStringLiteral("frmBibliotheque"), {}, true})) return *ran;
    frmBibliotheque::showLibrary(true);
    return true;
}

// The library's four web titles: the analysis window's online works, opened in the default
// browser.
static bool libraryWebTitle(const QString& procedure) {
    if (const auto ran = recorded({QStringLiteral("frmBible.") + procedure, {}})) return *ran;
    return openOnlineWork(procedure);
}
bool frmBible_mnuCompanion() { return libraryWebTitle(QStringLiteral("mnuCompanion_Click")); }
bool frmBible_mnuHolman() { return libraryWebTitle(QStringLiteral("mnuHolman_Click")); }
bool frmBible_mnuBaker() { return libraryWebTitle(QStringLiteral("mnuBaker_Click")); }
bool frmBible_mnuVineW() { return libraryWebTitle(QStringLiteral("mnuVineW_Click")); }

bool frmCommentaires_Open(const QString& book, const QString& chapter, const QString& verse) {
    if (const auto ran = recorded({QStringLiteral("frmCommentaires"), {book, chapter, verse}, true})) return *ran;
    frmCommentaires::openModal(book, chapter, verse);
    return true;
}

// Modal, or modeless when the window is already open modeless.
bool frmInterlinearGlossor_Open() {
    if (const auto ran = recorded({QStringLiteral("frmInterlinearGlossor"), {}, true})) return *ran;
    // Loading builds the page of the analysis window's verse; a loaded window is not rebuilt.
    // A verse that gives no table has been said while loading: no empty window follows.
    const bool loaded = Forms::isLoaded<ui::frmInterlinearGlossor>();
    auto* window = Forms::get<ui::frmInterlinearGlossor>();
    if (!loaded && window->tableEmpty()) {
        Forms::unload<ui::frmInterlinearGlossor>();
        return false;
    }
    showModalUnlessShown(window);
    return true;
}

// The Linear Glossor window: parallel reading of a verse by group, or its start page.
bool frmConcord_Parallel(const QString& group, const QString& book, const QString& chapter, const QString& verse,
                         bool modal) {
    if (const auto ran = recorded({QStringLiteral("frmConcord"), {group, book, chapter, verse}, modal})) return *ran;
    auto* window = Forms::get<frmConcord>();
    window->cboLivre->setEditText(book);
    window->txtChapitre->setText(chapter);
    window->txtVerset->setText(verse);
    window->cboversion->setEditText(group);
    // A reading that shows nothing (a verse the texts lack) was said; a window not yet up is not
    // opened on an empty page for it.
    if (!window->btnGo_Click() && !window->isVisible()) return true;
    if (modal) {
        showModalUnlessShown(window);
    } else {
        window->show();
        window->raise();
        window->activateWindow();
    }
    return true;
}
bool frmConcord_Open(const QString& startPage) {
    if (const auto ran = recorded({QStringLiteral("frmConcord"), {startPage}})) return *ran;
    frmConcord::openOn(startPage);
    return true;
}

// Loading the notes window writes the page of the analysis window's verse.
bool frmNotesNET_WritePage() {
    if (const auto ran = recorded({QStringLiteral("frmNotesNET"), {}})) return *ran;
    Forms::get<frmNotesNET>();
    return true;
}

bool frmParallel_Open(const QString& firstVersion, const QString& version, const QString& book,
                      const QString& chapter, const QString& verse) {
    if (const auto ran = recorded({QStringLiteral("frmParallel"), {firstVersion, version, book, chapter, verse}, true}))
        return *ran;
    // The page of the analysis window's verse (of the passage handed here while that window
    // shows none), its first column in the testament's text.
    auto* window = Forms::get<ui::frmParallel>();
    window->openOn(firstVersion, book, chapter, verse);
    // A verse none of its versions holds has been said: no empty window follows the message.
    if (window->page().empty()) {
        Forms::unload<ui::frmParallel>();
        return true;
    }
    window->savePassage(version, book, chapter, verse);
    showModalUnlessShown(window);
    return true;
}

// The Phrase Glossor on a verse: analysed before it shows, then modal.
bool frmLinear_Open(const QString& book, const QString& chapter, const QString& verse) {
    if (const auto ran = recorded({QStringLiteral("frmLinear"), {book, chapter, verse}, true})) return *ran;
    auto* window = Forms::get<ui::frmLinear>();
    window->cboLivre->setEditText(book);
    window->txtChapitre->setText(chapter);
    window->txtVerset->setText(verse);
    window->btnGo_Click();
    if (Forms::isLoaded<ui::frmAnalyseMorphologique>()) Forms::get<ui::frmAnalyseMorphologique>()->hide();
    // A verse not found was said: no window opens on nothing.
    if (window->page().empty() && !window->isVisible()) {
        Forms::unload<ui::frmLinear>();
        return true;
    }
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    // Opened centred, the glossor (the larger) would hide the analysis window it shows its verse in.
    placeBesideAnalysisWindow(window);
    window->raise();
    window->activateWindow();
    return true;
}

bool frmRoot_Open() {
    if (const auto ran = recorded({QStringLiteral("frmRoot"), {}})) return *ran;
    frmRoot::open();
    return true;
}

bool frmVocabLearn_Open() {
    frmVocabLearn::showModal();
    return true;
}

// The Word Pictures at the analysis window's passage.
bool frmBible_mnuRWP() {
    if (const auto ran = recorded({QStringLiteral("frmBible.mnuRWP_Click"), {}})) return *ran;
    Forms::get<frmBible>()->mnuRWP_Click();
    return true;
}

bool fctQuellor(const QString& book, const QString& chapter, const QString& verse) {
    if (const auto ran = recorded({QStringLiteral("fctQuellor"), {book, chapter, verse}})) return *ran;
    openVersePage(toQt(fctQuellorAddress(fromQt(webSetting("greek_nt_site")), fromQt(book), fromQt(chapter),
                                         fromQt(verse))),
                  QStringLiteral("Quellor"), "greek_nt_site");
    return true;
}

// The cross-references of a verse, and their window.
std::optional<int> fctLireTSK(const QString& book, const QString& chapter, const QString& verse) {
    QVariant reply;
    if (const auto ran = recorded({QStringLiteral("fctLireTSK"), {book, chapter, verse}}, &reply)) {
        if (!*ran) return std::nullopt;
        return reply.toInt();
    }
    return ui::fctLireTSK(book, chapter, verse);
}
bool frmTSK_Show() {
    if (const auto ran = recorded({QStringLiteral("frmTSK"), {}, true})) return *ran;
    frmTSK* window = Forms::get<frmTSK>();
    window->setModal(true);
    window->exec();
    return true;
}

// The word-studies window on a chapter file.
bool frmVincent_Open(const QString& file) {
    if (const auto ran = recorded({QStringLiteral("frmVincent"), {file}})) return *ran;
    Forms::get<frmVincent>()->openChapter(file);
    return true;
}

// ---- result list ---------------------------------------------------------------------------

std::optional<FindResult> find(Finder finder, const QString& word, bool josephus, const QString& shown) {
    QVariant reply;
    if (const auto ran = recorded({finderName(finder), {word}}, &reply)) {
        if (!*ran) return std::nullopt;
        // A recorder answers with the list, the verse count and the occurrence count.
        const QStringList parts = reply.toStringList();
        FindResult found;
        if (parts.size() == 3) {
            found.references = fromQt(parts[0]);
            found.verses = parts[1].toInt();
            found.occurrences = parts[2].toInt();
        }
        return found;
    }
    const DataFolder& data = dataFolder();
    const std::string typed = fromQt(word);
    switch (finder) {
    case Finder::LSG: return search::fctFindLSG(data, typed);
    case Finder::NA27: return search::fctFindNA27(data, typed, josephus);
    case Finder::TM: return search::fctFindTM(data, typed);
    case Finder::LXX: return search::fctFindLXX(data, typed);
    case Finder::TMNT: {
        // The page goes where the result list opens it.
        const search::TmnPage page = search::fctFindTMNT(data, typed, shown.toStdString());
        FindResult found{{}, page.verses, page.occurrences, page.message};
        if (found.message.empty() && !data.writeWhole(kResultListPagePath, page.html))
            found.message = "La page des r\xE9sultats n'a pas pu \xEAtre \xE9" "crite : " + data.placesLookedIn(kResultListPagePath);
        return found;
    }
    }
    return std::nullopt;
}

}  // namespace orvanel::ui::launch
