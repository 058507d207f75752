// The windows' picture buttons (a flat tool button showing one of the style's standard icons)
// and their "X" close labels.
#pragma once

#include <QStyle>

class QLabel;
class QString;
class QToolButton;
class QWidget;

namespace orvanel::ui {

QToolButton* pictureButton(QWidget* parent, QStyle::StandardPixmap icon, const QString& tip);

// The windows' "X" label that closes them: bold 9.75-point text, its tooltip and a hand cursor.
void styleCloseLabel(QLabel* label);

}  // namespace orvanel::ui
