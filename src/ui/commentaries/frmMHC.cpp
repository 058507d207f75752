#include "ui/commentaries/frmMHC.h"

#include "core/commentaries/commentary_records.h"

namespace orvanel::ui {

frmMHC::frmMHC(QWidget* parent)
    : VerseCommentaryWindow(kMhcFile, QStringLiteral(" Matthew Henry's Commentary on the Whole Bible (Unabridged)"), 537,
                            325, parent) {}

}  // namespace orvanel::ui
