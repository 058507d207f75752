#include "ui/dictionaries/occurrence_click.h"

#include "core/dictionaries/shared/occurrences.h"
#include "ui/analysis/frmBible.h"
#include "ui/platform/text.h"
#include "ui/shell/forms.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTextEdit>

namespace orvanel::ui {

bool showOccurrenceInAnalysisWindow(const QString& entry, const QString& version) {
    const auto verse = parseOccurrenceReference(fromQt(entry));
    if (!verse) return false;
    frmBible* bible = Forms::get<frmBible>();
    bible->cboVersion->setCurrentText(QStringLiteral("TMN"));
    bible->cboLivre->setCurrentText(toQt(verse->book));
    bible->txtChapitre->setText(toQt(verse->chapter));
    bible->txtVerset->setText(toQt(verse->verse));
    bible->btnGo_Click();
    const QString french = bible->txtPassage->toPlainText();
    bible->cboVersion->setCurrentText(version);
    bible->btnGo_Click();
    bible->txtPassage->setToolTip(french);
    bible->show();
    bible->raise();
    return true;
}

}  // namespace orvanel::ui
