#include "ui/grammars/frmPDF.h"

#include "ui/platform/file_checks.h"
#include "ui/shell/forms.h"
#include "ui/shell/questions.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QScrollBar>
#include <QTimer>
#include <QScreen>
#include <QShortcut>
#include <QGuiApplication>
#include <algorithm>

namespace orvanel::ui {

namespace {

// The window's outer size at 96 dots per inch.
constexpr int kWidth = 1024;
constexpr int kHeight = 835;
// Room kept for the window manager's title bar and borders.
constexpr int kTitleBar = 32;
constexpr int kBorder = 4;

}  // namespace

frmPDF::frmPDF(QWidget* parent)
    // A fixed tool window: a thin title bar with a close box, no minimise or maximise button.
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      pdfmain(new QPdfView(this)),
      document_(new QPdfDocument(this)),
      lblMessage_(new QLabel(this)),
      lblPageNotice_(new QLabel(this)) {
    setAttribute(Qt::WA_DeleteOnClose);  // closing the window unloads it
    setWindowIcon(QApplication::windowIcon());
    const double scale = logicalDpiX() / 96.0;
    QSize size(static_cast<int>(kWidth * scale), static_cast<int>(kHeight * scale));
    // A small screen takes the window whole, its title bar and borders included.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize room = screen->availableGeometry().size() - QSize(2 * kBorder, kTitleBar + 2 * kBorder);
        size = size.boundedTo(room);
    }
    setFixedSize(size);
    pdfmain->setDocument(document_);
    pdfmain->setPageMode(QPdfView::PageMode::MultiPage);
    pdfmain->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    lblMessage_->setAlignment(Qt::AlignCenter);
    lblMessage_->setWordWrap(true);
    lblMessage_->setAutoFillBackground(true);
    lblMessage_->hide();
    lblPageNotice_->setWordWrap(true);
    lblPageNotice_->setMargin(6);
    lblPageNotice_->setStyleSheet(QStringLiteral("QLabel { background: #fff4c2; color: black; }"));
    lblPageNotice_->hide();
    // The close keys of the document windows.
    for (const QKeySequence& key : {QKeySequence(Qt::CTRL | Qt::Key_F4), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto* shortcut = new QShortcut(key, this);
        connect(shortcut, &QShortcut::activated, this, &QWidget::close);
    }
    // Home and End: the document's first and last page (the viewer scrolls with the other keys).
    const auto goTo = [this](bool last) {
        if (document_->pageCount() <= 0) return;
        setCurrentPage(last ? document_->pageCount() : 1);
    };
    connect(new QShortcut(QKeySequence(Qt::Key_Home), this), &QShortcut::activated, this, [goTo] { goTo(false); });
    connect(new QShortcut(QKeySequence(Qt::Key_End), this), &QShortcut::activated, this, [goTo] { goTo(true); });
    Form_Load();
}

void frmPDF::Form_Load() { Form_Resize(); }

void frmPDF::Form_Resize() {
    // The page notice, when there is one, takes a strip above the document.
    const int strip = lblPageNotice_->isHidden() ? 0 : lblPageNotice_->heightForWidth(width());
    lblPageNotice_->setGeometry(0, 0, width(), strip);
    pdfmain->setGeometry(0, strip, width(), height() - strip);
    lblMessage_->setGeometry(0, 0, width(), height());
}

void frmPDF::showPageNotice(const QString& notice) {
    lblPageNotice_->setText(notice);
    lblPageNotice_->setVisible(!notice.isEmpty());
    Form_Resize();
}

frmPDF* frmPDF::open(const std::filesystem::path& file, const std::optional<QString>& caption,
                     std::optional<qint32> page) {
    frmPDF* w = Forms::get<frmPDF>();
    const QString path = QString::fromStdString(file.string());
    w->LoadFile(path);
    // Without a caption the window names the file, never the previous document.
    w->setWindowTitle(caption ? *caption : QString::fromStdString(file.filename().string()));
    if (page) w->setCurrentPage(*page);
    w->Show();
    return w;
}

bool frmPDF::LoadFile(const QString& path) {
    pendingPage_ = 1;
    showPageNotice({});
    document_->close();
    // Checked first: the library opens the path itself and would block on a fifo.
    const auto unreadable = unreadableFile(path, kMaxDocumentBytes);
    const bool ok = !unreadable && QFileInfo(path).isFile() && document_->load(path) == QPdfDocument::Error::None &&
                    document_->pageCount() > 0;
    if (!ok) {
        document_->close();
        lblMessage_->setText(unreadable               ? *unreadable
                             : QFileInfo::exists(path)
                                 ? QStringLiteral("Le document \"%1\" ne peut pas être lu.").arg(shownPath(path))
                                 : QStringLiteral("Le document \"%1\" est introuvable.").arg(shownPath(path)));
        lblMessage_->show();
        lblMessage_->raise();
        pendingPage_ = 0;
        return false;
    }
    lblMessage_->hide();
    lblMessage_->clear();
    jumpToPendingPage();
    return true;
}

void frmPDF::setCurrentPage(qint32 page) {
    if (document_->pageCount() <= 0) return;
    const int last = document_->pageCount();
    // A page the document does not reach is said: the last page shown in its place would
    // otherwise pass for the one asked.
    showPageNotice(page > last ? QStringLiteral("La page %1 demandée n'existe pas : ce document s'arrête à la "
                                                "page %2, affichée ici.")
                                     .arg(page)
                                     .arg(last)
                               : QString());
    pendingPage_ = std::clamp(page, 1, last);
    jumpToPendingPage();
}

void frmPDF::jumpToPendingPage() {
    if (pendingPage_ <= 0 || document_->pageCount() <= 0) return;
    pdfmain->pageNavigator()->jump(pendingPage_ - 1, QPointF(), pdfmain->zoomFactor());
    // Until the window has been laid out the view cannot scroll there: the jump is made again
    // once it is shown.
    if (isVisible()) QTimer::singleShot(0, this, [this] {
            if (pendingPage_ <= 0 || document_->pageCount() <= 0) return;
            pdfmain->pageNavigator()->jump(pendingPage_ - 1, QPointF(), pdfmain->zoomFactor());
        });
}

void frmPDF::Show() {
    if (!centred_) {
        centred_ = true;
        centreOnScreen(this);
    }
    if (isMinimized()) showNormal();
    show();
    raise();
    activateWindow();
}

int frmPDF::currentPage() const {
    return document_->pageCount() > 0 ? pdfmain->pageNavigator()->currentPage() + 1 : 0;
}

int frmPDF::pageCount() const { return document_->pageCount(); }

QString frmPDF::message() const { return lblMessage_->isHidden() ? QString() : lblMessage_->text(); }

QString frmPDF::pageNotice() const { return lblPageNotice_->isHidden() ? QString() : lblPageNotice_->text(); }

void frmPDF::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmPDF::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    jumpToPendingPage();
}

}  // namespace orvanel::ui
