// Helper for the tests that drive the analysis window.
#pragma once

#include "ui/analysis/frmBible.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QString>

namespace orvanel::ui::analysistest {

// Fills the passage boxes without the verse box reacting to its new text, as before a click
// on the go button.
inline void fillPassage(frmBible* w, const QString& version, const QString& book, const QString& chapter,
                        const QString& verse) {
    const QSignalBlocker quiet(w->txtVerset);
    w->cboVersion->setEditText(version);
    w->cboLivre->setEditText(book);
    w->txtChapitre->setText(chapter);
    w->txtVerset->setText(verse);
}

}  // namespace orvanel::ui::analysistest
