// Jamieson, Fausset & Brown's commentary at the main window's verse; a double-click on the text
// closes the window.
#pragma once

#include "ui/commentaries/verse_commentary.h"

class QTextEdit;

namespace orvanel::ui {

class frmJFB : public VerseCommentaryWindow {
    Q_OBJECT
public:
    explicit frmJFB(QWidget* parent = nullptr);

    QTextEdit* txtJFB() const { return text(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace orvanel::ui
