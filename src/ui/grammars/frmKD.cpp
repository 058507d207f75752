#include "ui/grammars/frmKD.h"

#include "ui/platform/webbrowser.h"
#include "ui/shell/questions.h"

#include <QApplication>

namespace orvanel::ui {

namespace {

constexpr char kCaption[] = "Keil and Delitzsch Commentary on the Old Testament";

}  // namespace

frmKD::frmKD(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      ctl(new WebBrowser(this)) {
    setAttribute(Qt::WA_DeleteOnClose);  // closing the window unloads it
    setWindowTitle(QString::fromLatin1(kCaption));
    setWindowIcon(QApplication::windowIcon());
    const double scale = logicalDpiX() / 96.0;
    setFixedSize(static_cast<int>(841 * scale), static_cast<int>(552 * scale));
    ctl->setGeometry(0, 0, width(), height());
}

void frmKD::ShowModal(QWidget* owner) {
    if (owner) centreOnOwner(this, owner);
    setModal(true);
    exec();
}

}  // namespace orvanel::ui
