#include "ui/shell/frmNP.h"

#include "ui/platform/units.h"
#include "ui/platform/webview.h"
#include "ui/shell/questions.h"

namespace orvanel::ui {

frmNP::frmNP(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      web(new WebView(this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Notes Personnelles"));
    resize(twipsToPixelsX(6000, this), twipsToPixelsY(4500, this));
    centreOnScreen(this);
}

void frmNP::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    web->setGeometry(rect());
}

}  // namespace orvanel::ui
