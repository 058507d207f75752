// The windows' picture buttons: a flat tool button showing one of the style's standard icons.
#pragma once

#include <QStyle>

class QString;
class QToolButton;
class QWidget;

namespace orvanel::ui {

QToolButton* pictureButton(QWidget* parent, QStyle::StandardPixmap icon, const QString& tip);

}  // namespace orvanel::ui
