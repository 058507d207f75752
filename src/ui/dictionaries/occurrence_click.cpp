#include "ui/dictionaries/occurrence_click.h"

#include "core/analysis/dispatch.h"
#include "core/dictionaries/shared/occurrences.h"
#include "ui/analysis/frmBible.h"
#include "ui/display/messages.h"
#include "ui/platform/appdata.h"
#include "ui/platform/text.h"
#include "ui/shell/forms.h"
#include "ui/shell/keys_back.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTextEdit>

namespace orvanel::ui {

bool showOccurrenceInAnalysisWindow(const QString& entry, const QString& version) {
    const auto verse = parseOccurrenceReference(fromQt(entry));
    if (!verse) return false;
    // The French verse comes from the core display; the analysis window shows the original one.
    const VerseDisplay french = showVerse(dataFolder(), Passage{"TMN", verse->book, verse->chapter, verse->verse});
    frmBible* bible = Forms::get<frmBible>();
    bible->cboVersion->setCurrentText(version);
    bible->cboLivre->setCurrentText(toQt(verse->book));
    bible->txtChapitre->setText(toQt(verse->chapter));
    bible->txtVerset->setText(toQt(verse->verse));
    bible->btnGo_Click();
    bible->txtPassage->setToolTip(toQt(french.verse.text));
    // The analysis window takes the keys from the dictionary, also when it was on screen
    // already (shown only now, it asks for them as any window the user opens).
    QWidget* dictionary = QApplication::activeWindow();
    const bool shown = bible->isVisible();
    bible->show();
    bible->raise();
    if (shown && dictionary && dictionary != bible) giveKeysBackTo(bible, dictionary);
    return true;
}

void sayNothingToCopy(QWidget* window) {
    showMessage({QStringLiteral("Il n'y a rien à copier : la recherche n'a trouvé aucune occurrence. "
                                "La copie précédente est gardée."),
                 window->windowTitle().trimmed(), QMessageBox::Information, {}, window});
}

}  // namespace orvanel::ui
