#include "ui/launchers/frmDJVU.h"

#include "ui/display/messages.h"
#include "ui/platform/djvuview.h"
#include "ui/shell/questions.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QUrl>

namespace orvanel::ui {

namespace {

// 14205 × 9225 twips at 96 dots per inch.
constexpr int kWidth = 947;
constexpr int kHeight = 615;

}  // namespace

frmDJVU::frmDJVU(QWidget* parent)
    // A fixed tool window: a thin title bar with a close box, no minimise or maximise button.
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ctldjvu(new DjvuView(this)) {
    setObjectName(QStringLiteral("frmDJVU"));
    setAttribute(Qt::WA_DeleteOnClose);  // closing the window unloads it
    setWindowIcon(QApplication::windowIcon());
    const double scale = logicalDpiX() / 96.0;
    setFixedSize(static_cast<int>(kWidth * scale), static_cast<int>(kHeight * scale));
    ctldjvu->setObjectName(QStringLiteral("ctldjvu"));
    ctldjvu->setGeometry(0, 0, width(), height());
    ctldjvu->setToolTip(QStringLiteral("Entrée > Page Suivante; Clic droit > Menu de Navigation"));
    ctldjvu->installEventFilter(this);
    ctldjvu->viewport()->installEventFilter(this);
}

bool frmDJVU::setDocument(const QString& address) {
    const QUrl url(address);
    return ctldjvu->open(url.isLocalFile() ? url.toLocalFile() : address);
}

void frmDJVU::setPage(const QString& page) {
    bool ok = false;
    const int n = page.trimmed().toInt(&ok);
    ctldjvu->goToPage(ok ? n : 1);
}

QMenu* frmDJVU::navigationMenu() {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const int page = ctldjvu->currentPage();
    const int last = ctldjvu->pageCount();
    const auto add = [&](const QString& text, bool enabled, auto go) {
        QAction* a = menu->addAction(text);
        a->setEnabled(enabled);
        connect(a, &QAction::triggered, this, go);
    };
    add(QStringLiteral("Première page"), page > 1, [this] { ctldjvu->goToPage(1); });
    add(QStringLiteral("Page précédente"), page > 1, [this] { ctldjvu->goToPage(ctldjvu->currentPage() - 1); });
    add(QStringLiteral("Page suivante"), page < last, [this] { ctldjvu->goToPage(ctldjvu->currentPage() + 1); });
    add(QStringLiteral("Dernière page"), page < last, [this] { ctldjvu->goToPage(ctldjvu->pageCount()); });
    menu->addSeparator();
    add(QStringLiteral("Aller à la page..."), last > 0, [this] { goToPageAsked(); });
    return menu;
}

void frmDJVU::goToPageAsked() {
    // The number is taken as typed (a number box would drop the digits past its range without a
    // word) and one that names no page of the document is refused aloud, the page staying.
    const int count = ctldjvu->pageCount();
    bool ok = false;
    const QString typed = QInputDialog::getText(this, windowTitle(), QStringLiteral("Page (1 à %1) :").arg(count),
                                                QLineEdit::Normal, QString::number(ctldjvu->currentPage()), &ok)
                              .trimmed();
    if (!ok) return;
    bool number = false;
    const int page = typed.toInt(&number);
    if (!number || page < 1 || page > count) {
        showMessage({QStringLiteral("La page « %1 » n'existe pas : ce document a les pages 1 à %2.").arg(typed).arg(count),
                     windowTitle(), QMessageBox::Warning, {}, this});
        return;
    }
    ctldjvu->goToPage(page);
}

bool frmDJVU::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ctldjvu->goToPage(ctldjvu->currentPage() + 1);
            return true;
        }
    } else if (event->type() == QEvent::ContextMenu) {
        navigationMenu()->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmDJVU::showEvent(QShowEvent* event) {
    // Centred on its owner (the main window) the first time it shows.
    if (!std::exchange(centred_, true))
        centreOnOwner(this, parentWidget() ? parentWidget() : QApplication::activeWindow());
    QWidget::showEvent(event);
}

}  // namespace orvanel::ui
