#include "ui/commentaries/frmCommentaires.h"

#include "core/catalogue/books.h"
#include "core/commentaries/commentary_list.h"
#include "core/commentaries/commentary_table.h"
#include "core/text/cp1252.h"
#include "core/text/html.h"
#include "ui/display/frmDocument.h"
#include "ui/display/messages.h"
#include "ui/grammars/frmPDF.h"
#include "ui/platform/program_keys.h"
#include "ui/platform/appdata.h"
#include "ui/platform/shell.h"
#include "ui/platform/text.h"
#include "ui/platform/tool_window.h"
#include "ui/platform/units.h"
#include "ui/platform/webbrowser.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"
#include "ui/views/page_actions.h"

#include <QFileInfo>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>

namespace orvanel::ui {

namespace {

// The room the window manager's frame takes around the window.
constexpr int kFrameBorder = 4;
constexpr int kFrameTitleBar = 32;

QString fullPathText(std::string_view legacyPath) {
    return QString::fromStdString(dataFolder().fullPath(legacyPath).string());
}

// Whether a file lies inside the data folder or the user layer.
bool isInDataFolders(const std::filesystem::path& file) {
    std::error_code ec;
    const auto path = std::filesystem::weakly_canonical(file, ec);
    if (ec) return false;
    for (const auto& root : {dataFolder().dataDir(), dataFolder().userDir()}) {
        if (root.empty()) continue;
        const auto base = std::filesystem::weakly_canonical(root, ec);
        if (ec) continue;
        const auto rel = path.lexically_relative(base);
        if (!rel.empty() && *rel.begin() != "..") return true;
    }
    return false;
}

}  // namespace

frmCommentaires::frmCommentaires(QWidget* parent)
    // A fixed tool window: a thin title bar with a close box, no minimise or maximise button.
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      lstChoix(new QListWidget(this)),
      ctlResultat(new WebBrowser(this)),
      cboLivre(new QComboBox(this)),
      txtChapitre(new QLineEdit(this)),
      txtverset(new QLineEdit(this)),
      Command3(new QPushButton(QStringLiteral("ok"), this)),
      Command2(new QPushButton(this)),
      Command4(new QPushButton(QStringLiteral("<"), this)),
      Command6(new QPushButton(QStringLiteral("H"), this)),
      Command5(new QPushButton(QStringLiteral(">"), this)),
      Command1(new QPushButton(QStringLiteral("X"), this)) {
    setObjectName(QStringLiteral("frmCommentaires"));
    withoutMinimiseAndMaximise(this);
    setAttribute(Qt::WA_DeleteOnClose);
    // Escape closes it however it was opened (modal by F3, beside the others elsewhere).
    letEscapeClose(this);
    setWindowTitle(toQt(kCommentaryWindowCaption));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 224, 192));
    setPalette(pal);
    setAutoFillBackground(true);

    // The list and the passage boxes on the left, the page on the right taking what the window
    // gives: 1119x766, or a small screen's free area.
    const auto px = [this](int pixels, bool vertical = false) {
        return vertical ? twipsToPixelsY(pixels * 15, this) : twipsToPixelsX(pixels * 15, this);
    };
    lstChoix->setFixedWidth(px(161));
    cboLivre->setFixedWidth(px(161));
    for (QLineEdit* box : {txtChapitre, txtverset}) box->setFixedWidth(px(65));
    for (QPushButton* b : {Command3, Command2, Command4, Command6, Command5}) b->setFixedSize(px(25), px(25, true));
    Command1->setFixedSize(px(17), px(17, true));
    auto* passage = new QHBoxLayout;
    passage->setSpacing(px(7));
    passage->addWidget(txtChapitre);
    passage->addWidget(txtverset);
    passage->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(0);
    buttons->addWidget(Command3);
    buttons->addSpacing(px(7));
    buttons->addWidget(Command2);
    buttons->addSpacing(px(7));
    for (QPushButton* b : {Command4, Command6, Command5}) buttons->addWidget(b);
    buttons->addStretch(1);
    auto* left = new QVBoxLayout;
    left->setSpacing(px(4, true));
    left->addWidget(lstChoix, 1);
    left->addSpacing(px(7, true));
    left->addWidget(cboLivre);
    left->addLayout(passage);
    left->addLayout(buttons);
    left->addSpacing(px(16, true));
    auto* right = new QVBoxLayout;
    right->setSpacing(0);
    right->addWidget(ctlResultat, 1);
    right->addWidget(Command1, 0, Qt::AlignRight);
    auto* columns = new QHBoxLayout(this);
    columns->setContentsMargins(px(8), px(8, true), px(2), px(1, true));
    columns->setSpacing(px(7));
    columns->addLayout(left);
    columns->addLayout(right, 1);
    ctlResultat->setMinimumSize(200, 150);
    lstChoix->setMinimumHeight(60);
    fitToFreeArea();

    cboLivre->setEditable(true);
    txtChapitre->setAlignment(Qt::AlignCenter);
    txtverset->setAlignment(Qt::AlignCenter);
    Command3->setDefault(true);
    Command2->setIcon(style()->standardIcon(QStyle::SP_DirLinkIcon));
    Command2->setToolTip(QStringLiteral("Ouvrir cette page dans le navigateur"));
    Command4->setToolTip(QStringLiteral("Page pr\u00E9c\u00E9dente"));
    Command6->setToolTip(QStringLiteral("Page de d\u00E9marrage"));
    Command5->setToolTip(QStringLiteral("Page suivante"));
    Command1->setToolTip(QStringLiteral("Fermer"));

    connect(Command3, &QPushButton::clicked, this, &frmCommentaires::Command3_Click);
    connect(Command2, &QPushButton::clicked, this, &frmCommentaires::Command2_Click);
    connect(Command4, &QPushButton::clicked, this, &frmCommentaires::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &frmCommentaires::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &frmCommentaires::Command6_Click);
    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
    connect(lstChoix, &QListWidget::itemClicked, this, &frmCommentaires::lstChoix_Click);
    for (QLineEdit* box : {txtChapitre, txtverset, cboLivre->lineEdit()})
        connect(box, &QLineEdit::returnPressed, this, &frmCommentaires::Command3_Click);

    Form_Load();
}

void frmCommentaires::fitToFreeArea() {
    QSize size(twipsToPixelsX(1119 * 15, this), twipsToPixelsY(766 * 15, this));
    const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
    if (shown) {
        // Below the main window's menu and top bars when at least half the screen is left
        // there, else the whole free area; the window manager's frame stays on the screen too.
        QRect area = shown->availableGeometry();
        const frmMain* main = Forms::isLoaded<frmMain>() ? Forms::frmMain() : nullptr;
        if (main && main->isVisible() && !main->isMinimized() && main->tbToolBar) {
            const int barsBottom = main->tbToolBar->mapToGlobal(QPoint(0, main->tbToolBar->height())).y();
            if (area.bottom() - barsBottom >= area.height() / 2) area.setTop(barsBottom + 1);
        }
        size = size.boundedTo(area.size() - QSize(2 * kFrameBorder, kFrameTitleBar + 2 * kFrameBorder));
    }
    setFixedSize(size);
}

void frmCommentaires::setVisible(bool visible) {
    if (visible && !isVisible()) fitToFreeArea();
    QWidget::setVisible(visible);
}

void frmCommentaires::Form_Load() {
    for (const Book& b : kBooks) cboLivre->addItem(toQt(b.french));
    cboLivre->setCurrentIndex(-1);
    cboLivre->setEditText(toQt(kCommentaryBookPlaceholder));
    ctlResultat->Navigate(dataFolder().fullPath(kCommentaryStartPage));
    Command3_Click();
}

void frmCommentaires::setPassage(const QString& book, const QString& chapter, const QString& verse) {
    cboLivre->setEditText(book);
    txtChapitre->setText(chapter);
    txtverset->setText(verse);
}

void frmCommentaires::Command3_Click() {
    const QString mainBook = Forms::isLoaded<frmMain>() ? Forms::frmMain()->cboLivre->currentText() : QString();
    const std::string book = commentaryListBook(fromQt(cboLivre->currentText()), fromQt(mainBook));
    // A passage of no book of the Bible gets no commentary: the page says why.
    const std::string refusal = commentaryPassageRefusal(book, fromQt(txtChapitre->text()), fromQt(txtverset->text()));
    const std::vector<std::string> rows =
        refusal.empty() ? commentaryList(fromQt(cboLivre->currentText()), fromQt(mainBook)) : std::vector<std::string>{};
    if (!refusal.empty()) {
        showBuiltPage(ctlResultat, kCommentaryScratchPage, commentaryRefusalPage(refusal));
    } else if (const QUrl shown = ctlResultat->currentAddress();
               shown.isLocalFile() && QFileInfo(shown.toLocalFile()) ==
                                          QFileInfo(QString::fromStdString(
                                              dataFolder().fullPath(kCommentaryScratchPage).string()))) {
        // What the scratch page says (a refused passage, a missing document) was about the last
        // passage: a good list takes it away, back to the start page.
        ctlResultat->Navigate(dataFolder().fullPath(kCommentaryStartPage));
    }
    lstChoix->clear();
    for (const std::string& row : rows) lstChoix->addItem(toQt(row));
    fitListToNames();
    setWindowTitle(toQt(trimView(commentaryCountCaption(rows.size()))));
}

void frmCommentaires::fitListToNames() {
    const QFontMetrics metrics(lstChoix->font());
    int widest = 0;
    for (int i = 0; i < lstChoix->count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(lstChoix->item(i)->text()));
    // The item's margins, the list's frame and a vertical scroll bar beside the names.
    const int room = widest + 12 + 2 * lstChoix->frameWidth() + lstChoix->verticalScrollBar()->sizeHint().width();
    const int least = twipsToPixelsX(161 * 15, this);
    const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
    const int most = shown ? std::max(least, shown->availableGeometry().width() / 3) : room;
    // A passage with no rows (or narrower names) keeps the list's width: the page beside it
    // stays where it was.
    lstChoix->setFixedWidth(std::max(lstChoix->width(), std::clamp(room, least, most)));
    cboLivre->setFixedWidth(lstChoix->width());
}

namespace {

// Set while the window, opened modal, has stepped out of its modality to open a window of its own.
constexpr const char* kSteppedOutOfModal = "steppedOutOfModal";

// The windows opened while the commentary window stepped out of its modality.
QList<QPointer<QWidget>>& openedOutOfModal() {
    static QList<QPointer<QWidget>> opened;
    return opened;
}

// The commentary window modal again once no window it opened out of its modality is left.
void backToModal(QWidget* window) {
    QList<QPointer<QWidget>>& opened = openedOutOfModal();
    opened.removeAll(QPointer<QWidget>());
    if (!window->property(kSteppedOutOfModal).toBool()) return;
    if (std::any_of(opened.begin(), opened.end(), [](const QPointer<QWidget>& w) { return w->isVisible(); })) return;
    opened.clear();
    window->setProperty(kSteppedOutOfModal, false);
    if (!window->isVisible() || window->windowModality() != Qt::NonModal) return;
    // Modality only takes hold as a window is shown: hidden for a moment, as when it stepped out.
    window->hide();
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace

void frmCommentaires::lstChoix_Click() {
    const QListWidgetItem* item = lstChoix->currentItem();
    if (!item) return;
    const CommentaryAction action =
        resolveCommentary(fromQt(item->text()), fromQt(cboLivre->currentText()), fromQt(txtChapitre->text()),
                          fromQt(txtverset->text()), commentaryHosts(settings()));
    // A window of its own (the PDF window, a help viewer) must take the input while this one,
    // opened modal, stays up: it steps out of its modality, hidden for a moment.
    // Once the last window it opened so has gone, it is modal again until it closes.
    const auto stepOutOfModal = [this] {
        if (windowModality() == Qt::NonModal) return;
        hide();
        setWindowModality(Qt::NonModal);
        setProperty(kSteppedOutOfModal, true);
        show();
    };
    const auto backToModalAfter = [this](QWidget* opened) {
        if (!opened || !property(kSteppedOutOfModal).toBool()) return;
        openedOutOfModal().append(opened);
        connect(opened, &QObject::destroyed, this, [this] {
            QTimer::singleShot(0, this, [this] { backToModal(this); });
        });
    };
    switch (action.kind) {
    case CommentaryOpen::Nothing: return;
    case CommentaryOpen::Document:
        if (!dataFolder().find(action.target)) {
            // Named at its place in the data folder, where the documents live.
            showBuiltPage(ctlResultat, kCommentaryScratchPage,
                          escapeHtml("Le document " + dataFolder().placesLookedIn(action.target) +
                                     " est introuvable dans le dossier des donn\xE9" "es.") +
                              "\r\n");
            return;
        }
        ctlResultat->Navigate(dataFolder().fullPath(action.target));
        return;
    case CommentaryOpen::HelpPage:
        ctlResultat->Navigate(QStringLiteral("mk:@MSITStore:") + fullPathText(action.target) + QStringLiteral("::/") +
                              toQt(action.page));
        return;
    case CommentaryOpen::Shell: {
        const std::filesystem::path file = dataFolder().fullPath(action.target);
        if (isProgramReaderDocument(file)) {
            stepOutOfModal();
            backToModalAfter(openDocumentViewer(this, file));
        } else {
            openDocument(file);
        }
        return;
    }
    case CommentaryOpen::PdfPage:
        stepOutOfModal();
        backToModalAfter(frmPDF::open(dataFolder().fullPath(action.target), toQt(action.caption), action.pdfPage));
        return;
    case CommentaryOpen::Online: ctlResultat->Navigate(toQt(action.target)); return;
    case CommentaryOpen::NoResult: PasResultat(); return;
    case CommentaryOpen::Message: {
        MessageRequest m;
        m.text = toQt(action.message);
        // Captioned as the window is named, never by its passage's count of rows.
        m.title = toQt(trimView(kCommentaryWindowCaption));
        m.icon = action.informationIcon ? QMessageBox::Information : QMessageBox::NoIcon;
        m.parent = this;
        showMessage(m);
        return;
    }
    }
}

void frmCommentaires::PasResultat() {
    const std::string page = commentaryNoResultPage(fromQt(cboLivre->currentText()), fromQt(txtChapitre->text()),
                                                    fromQt(txtverset->text()));
    showBuiltPage(ctlResultat, kCommentaryScratchPage, page);
}

void frmCommentaires::Command2_Click() {
    // Only web pages and documents of the data folders go to the desktop.
    const QUrl address = ctlResultat->currentAddress();
    const QString scheme = address.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        openAddress(address);
    } else if (address.isLocalFile()) {
        const std::filesystem::path file = address.toLocalFile().toStdString();
        if (isInDataFolders(file)) openDocument(file, this);
    }
}

void frmCommentaires::Command4_Click() { ctlResultat->GoBack(); }
void frmCommentaires::Command5_Click() { ctlResultat->GoForward(); }
void frmCommentaires::Command6_Click() { ctlResultat->Navigate(dataFolder().fullPath(kCommentaryStartPage)); }

void frmCommentaires::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return Command3_Click();
    QWidget::keyPressEvent(event);
}

void frmCommentaires::openModal(const QString& book, const QString& chapter, const QString& verse) {
    auto* w = Forms::get<frmCommentaires>();
    w->setPassage(book, chapter, verse);
    w->Command3_Click();
    frmMain::showModalWindow(w);
}

void frmCommentaires::openFresh(const QString& book, const QString& chapter, const QString& verse) {
    Forms::unload<frmCommentaires>();
    openModeless(book, chapter, verse);
}

void frmCommentaires::openModeless(const QString& book, const QString& chapter, const QString& verse) {
    auto* w = Forms::get<frmCommentaires>();
    w->setPassage(book, chapter, verse);
    w->Command3_Click();
    w->show();
    w->raise();
    w->activateWindow();
}

}  // namespace orvanel::ui
