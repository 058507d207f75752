// The analysis window's tool launchers: the rows of the launch table run through its runner,
// which loads each window, writes what it needs from the analysis window's passage and shows
// it. The citation item asks which study to open.
#include "ui/analysis/frmBible.h"
#include "ui/grammars/frmPDF.h"
#include "ui/analysis/word_targets.h"
#include "ui/launchers/launch_runner.h"
#include "ui/platform/appdata.h"
#include "ui/display/frmDocument.h"
#include "ui/platform/shell.h"
#include "ui/platform/text.h"
#include "ui/shell/questions.h"

namespace orvanel::ui {

void frmBible::mnuVocab_Click() { runLauncher(*this, "mnuVocab_Click"); }
void frmBible::mnuImprimer_Click() { runLauncher(*this, "mnuImprimer_Click"); }
void frmBible::mnuZG_Click() { runLauncher(*this, "mnuZG_Click"); }
void frmBible::mnuZetoG_Click() { runLauncher(*this, "mnuZetoG_Click"); }
void frmBible::mnuBibliographie_Click() { runLauncher(*this, "mnuBibliographie_Click"); }
void frmBible::mnuLexiqueHebFr_Click() { runLauncher(*this, "mnuLexiqueHebFr_Click"); }
void frmBible::mnuLexiqueNT_Click() { runLauncher(*this, "mnuLexiqueNT_Click"); }
void frmBible::mnuDicoLat_Click() { runLauncher(*this, "mnuDicoLat_Click"); }
void frmBible::mnuBibliotheque_Click() { runLauncher(*this, "mnuBibliotheque_Click"); }
void frmBible::mnuWestphal_Click() { runLauncher(*this, "mnuWestphal_Click"); }
void frmBible::mnuFRMApparat_Click() { runLauncher(*this, "mnuFRMApparat_Click"); }
void frmBible::mnuNewApparatCritique_Click() { runLauncher(*this, "mnuNewApparatCritique_Click"); }
void frmBible::mnuVine_Click() { runLauncher(*this, "mnuVine_Click"); }
void frmBible::mnuDicEaston_Click() { runLauncher(*this, "mnuDicEaston_Click"); }
void frmBible::mnuDictSmith_Click() { runLauncher(*this, "mnuDictSmith_Click"); }
void frmBible::mnuATSBD_Click() { runLauncher(*this, "mnuATSBD_Click"); }
void frmBible::mnuFBD_Click() { runLauncher(*this, "mnuFBD_Click"); }
void frmBible::mnuAG_Click() { runLauncher(*this, "mnuAG_Click"); }

void frmBible::mnuCommentairesE_Click() { runLauncher(*this, "mnuCommentairesE_Click"); }
void frmBible::mnuCommentairesF_Click() { runLauncher(*this, "mnuCommentairesF_Click"); }
void frmBible::mnuCommentairesG_Click() { runLauncher(*this, "mnuCommentairesG_Click"); }
void frmBible::mnuCommentairesH_Click() { runLauncher(*this, "mnuCommentairesH_Click"); }
void frmBible::mnuVerseGlossor_Click() { runLauncher(*this, "mnuVerseGlossor_Click"); }
void frmBible::mnuVerseGlossorFr_Click() { runLauncher(*this, "mnuVerseGlossorFr_Click"); }
void frmBible::mnuVerseGlossorNA27_Click() { runLauncher(*this, "mnuVerseGlossorNA27_Click"); }

void frmBible::mnuCommentaires_Click() { targets::mnuCommentaires(); }

void frmBible::mnuSepRWP2b_Click() {
    const QString text = toQt("Vous pouvez consulter les r\xE9" "f\xE9rences suivantes:\r\n\r\n"
                              "* Gough - The New Testament Quotations [oui]\r\n\r\n"
                              "* Toy - Quotations in the New Testament [non]");
    const QMessageBox::StandardButton answer =
        askQuestion({text, QStringLiteral("Citations du Nouveau Testament"), QMessageBox::Question,
                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes, this});
    const char* document = nullptr;
    if (answer == QMessageBox::Yes) document = "\\ref\\bibli\\gough.pdf";
    else if (answer == QMessageBox::No) document = "\\ref\\grk\\toy.djvu";
    else return;
    // A missing document, or one the desktop cannot open, is said rather than ignored. The PDF
    // is shown in the program's PDF window.
    const std::optional<std::filesystem::path> file = dataFolder().find(document);
    if (file && answer == QMessageBox::Yes) {
        frmPDF::open(*file, QStringLiteral("Gough - The New Testament Quotations"));
        return;
    }
    // The DjVu file in the program's reader, captioned with the work as the question names it.
    if (file && isProgramReaderDocument(*file)) {
        openProgramReaderDocument(*file, this, QStringLiteral("Toy - Quotations in the New Testament"));
        return;
    }
    if (!file || !openDocument(*file, this))
        say(toQt("Impossible d'ouvrir le document ") + toQt(document) + QLatin1Char('.'),
            QStringLiteral("Citations du Nouveau Testament"), QMessageBox::Warning);
}

}  // namespace orvanel::ui
