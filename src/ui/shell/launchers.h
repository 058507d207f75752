// The study windows and procedures that the search box, the dictionary box, the tools menus
// and the result list hand their word or passage to. Each target is one function here.
//
// A function returns true when its target ran (false: it could not, nothing shown); those
// that hand back a value return it as an optional. A test installs a recorder that receives
// the requests instead and may give a reply.
#pragma once

#include "core/shell/result_list.h"
#include "core/shell/search_box.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

class QWidget;

namespace orvanel::ui::launch {

struct Request {
    Request(QString target_, QStringList args_ = {}, bool modal_ = false)
        : target(std::move(target_)), args(std::move(args_)), modal(modal_) {}
    QString target;     // the window or procedure ("frmDicoHebreu", "fctLaParola" …)
    QStringList args;   // what it is given, in order
    bool modal = false;
    QVariant reply;     // a recorder's answer for the targets that return a value
};
using Recorder = std::function<bool(Request&)>;
// Installs (or, with an empty function, removes) the recorder; returns the previous one.
Recorder setRecorder(Recorder recorder);

// ---- search box --------------------------------------------------------------------------
bool frmRequete_Query(const QString& syntax);                    // query, then shown
bool frmRequete_Open();                                          // modeless, nothing written
bool frmPDF_Open(const QString& file, const QString& caption, int page);  // modeless
bool fctMorphoGrec(const QString& typed);                        // analysis page of a "!" form
bool frmRecherche_Search(const QString& version, const QString& words);  // run and shown
// The lemma search of the NA27 text, run and shown; the lemma searched (lblRacine).
std::optional<QString> frmRecherche_Lemma(const QString& words);
bool frmRecherche_Stats(const QString& version, StatsChoice::Range range, const QString& words);
bool frmRecherche_Open();                                        // modal, nothing written
// The occurrence charts of the multi-criteria window ("fctGraphNT", "fctGraphAT", "fctGraphLSG").
bool occurrenceChart(const QString& procedure);
// A text file opened in the default text editor, the outcome told to the caller rather than to
// the user (see openDocumentTellingOutcome): an empty text when the editor opened it, otherwise
// why not.
void openTextInEditor(const std::filesystem::path& file, std::function<void(const QString& failure)> outcome);
// The copy commands' results, already on the clipboard, written to the user layer's file
// `legacyPath` and opened in the default text editor. One message over `window`, under
// `caption`, once the editor's outcome is known: a copy the editor could not show says where
// it went and why, every time; one it shows says where it went the first time only.
void showCopyInEditor(QWidget* window, const QString& caption, std::string_view legacyPath, std::string_view bytes);
// The concordance page of a word over one text, written to the scratch page.
// `shown`, when given: the word as the user typed it, which the page's heading shows.
bool concordancePage(Concordance concordance, const QString& word, const QString& shown = {});
bool frmVoruDurodu_Search(const QString& text, const QString& word);  // run and shown
bool frmVoruDurodu_Open(const QString& text);                         // modal
bool frmVoruDurodu_Show();                                             // modeless, nothing written
// The patristics program of the box command "mpg" (a setting); says why when it cannot start.
bool openPatristicsProgram();

// ---- dictionary box ----------------------------------------------------------------------
bool frmDicoGrNT_Search(const QString& word);
bool frmDicoGrNT_Open();
bool frmDicoHebreu_Search(const QString& word);
bool frmDicoHebreu_Open();
bool frmDicoLatFr_Search(const QString& word);
bool frmDicoLatFr_Open();
bool frmZarudov_Analyse(const QString& word);
bool frmZarudov_Open();
// The French encyclopedias' page of the word; `complete` adds the English topical references.
bool fctEncyFr(const QString& word, bool complete);

// ---- tools menus -------------------------------------------------------------------------
bool frmGrammaire_Open();
std::optional<QString> fctLaParola(const QString& book, const QString& chapter);  // the address
bool frmBiblio_Open();
bool frmBibliotheque_Open();  // modal
// The analysis window's four reference-work commands (a fixed web page each).
bool frmBible_mnuCompanion();
bool frmBible_mnuHolman();
bool frmBible_mnuBaker();
bool frmBible_mnuVineW();
bool frmCommentaires_Open(const QString& book, const QString& chapter, const QString& verse);
bool frmInterlinearGlossor_Open();
bool frmConcord_Parallel(const QString& group, const QString& book, const QString& chapter, const QString& verse,
                         bool modal);
bool frmConcord_Open(const QString& startPage);
bool frmNotesNET_WritePage();  // \modules\NET\verse.htm of the analysis window's verse
bool frmParallel_Open(const QString& firstVersion, const QString& version, const QString& book,
                      const QString& chapter, const QString& verse);
bool frmLinear_Open(const QString& book, const QString& chapter, const QString& verse);
bool frmRoot_Open();
bool frmVocabLearn_Open();
bool frmBible_mnuRWP();
bool fctQuellor(const QString& book, const QString& chapter, const QString& verse);
// The cross-reference list of a verse: the number of lines it holds.
std::optional<int> fctLireTSK(const QString& book, const QString& chapter, const QString& verse);
bool frmTSK_Show();  // modal
// The word-studies window, navigated to a chapter file of Vincent's word studies; it cuts out
// and shows the analysis window's verse.
bool frmVincent_Open(const QString& file);

// ---- result list -------------------------------------------------------------------------
// `shown`, when given: the word as the user typed it, which a page the finder writes shows.
std::optional<FindResult> find(Finder finder, const QString& word, bool josephus = false, const QString& shown = {});

}  // namespace orvanel::ui::launch
