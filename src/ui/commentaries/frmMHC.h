// Matthew Henry's commentary at the main window's verse.
#pragma once

#include "ui/commentaries/verse_commentary.h"

class QTextEdit;

namespace orvanel::ui {

class frmMHC : public VerseCommentaryWindow {
    Q_OBJECT
public:
    explicit frmMHC(QWidget* parent = nullptr);

    QTextEdit* txtMHC() const { return text(); }
};

}  // namespace orvanel::ui
