// The cross-reference window ("Treasure of Scripture Knowledge"): the keywords and references
// of a verse; a click on a reference shows it in the analysis window in "LSG" and puts its text
// beside the list.
#pragma once

#include "ui/platform/legacy_text_box.h"

#include <QDialog>

class QListWidget;
class QTextEdit;

namespace orvanel::ui {

class frmTSK : public QDialog {
    Q_OBJECT
public:
    // Loading the window: narrow, the list alone, centred on the screen.
    explicit frmTSK(QWidget* parent = nullptr);

    QListWidget* const lstTSK;
    LegacyTextBox* const txtTSK;

    void Form_Load();
    void lstTSK_Click();
    // A verse range (Enter or a double click): the range in the passage print window.
    void lstTSK_Activated();
};

// The look-up of a verse (French book name, chapter, verse as typed): loads the window hidden
// if needed, empties it and lists the verse's items; the number of items listed.
int fctLireTSK(const QString& book, const QString& chapter, const QString& verse);

}  // namespace orvanel::ui
