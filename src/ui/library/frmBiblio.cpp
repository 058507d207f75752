#include "ui/library/frmBiblio.h"

#include "core/library/catalogues.h"
#include "core/text/datafolder.h"
#include "ui/display/messages.h"
#include "ui/library/close_label.h"
#include "ui/platform/appdata.h"
#include "ui/platform/savedialog.h"
#include "ui/platform/shell.h"
#include "ui/platform/text.h"
#include "ui/platform/webbrowser.h"
#include "ui/platform/webview.h"
#include "ui/shell/forms.h"
#include "ui/views/page_actions.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QStyle>
#include <QToolButton>
#include <QWebEnginePage>
#include <QWebEngineScript>

namespace orvanel::ui {

namespace {

constexpr std::string_view kStartPage = "\\tools\\biblio.htm";
const QString kCaption = QStringLiteral("Recherches bibliographiques");

int px(int twips) { return twips / 15; }

QToolButton* pictureButton(QWidget* parent, const char* name, QStyle::StandardPixmap icon, const QString& tip) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setIcon(parent->style()->standardIcon(icon));
    b->setToolTip(tip);
    return b;
}

QLabel* boldLabel(QWidget* parent, const char* name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setFont(QFont(QStringLiteral("MS Sans Serif"), 8, QFont::Bold));
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}

}  // namespace

frmBiblio::frmBiblio(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowTitleHint),
      Label2(boldLabel(this, "Label2", QStringLiteral("1. Choisissez la base"))),
      cbobibliotheque(new QComboBox(this)),
      Label3(boldLabel(this, "Label3", QStringLiteral("2. Saisissez votre recherche"))),
      txtRecherche(new QLineEdit(this)),
      btnGo(pictureButton(this, "btnGo", QStyle::SP_ArrowRight, QStringLiteral("chercher !"))),
      Command2(pictureButton(this, "Command2", QStyle::SP_DesktopIcon,
                             QStringLiteral("Ouvrir cette page dans le navigateur"))),
      Command3(pictureButton(this, "Command3", QStyle::SP_DialogSaveButton,
                             QStringLiteral("Exporter cette page au format HTML"))),
      Command6(pictureButton(this, "Command6", QStyle::SP_FileDialogDetailedView, QStringLiteral("Imprimer"))),
      ctlResultat(new WebBrowser(this)),
      lblDescription(boldLabel(this, "lblDescription", QString())),
      Command1(pictureButton(this, "Command1", QStyle::SP_ArrowBack, QStringLiteral("Page pr\u00E9" "c\u00E9" "dente"))),
      Command4(pictureButton(this, "Command4", QStyle::SP_ArrowForward, QStringLiteral("Page suivante"))),
      Label1(new CloseLabel(this, [] { Forms::unload<frmBiblio>(); })) {
    setObjectName(QStringLiteral("frmBiblio"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(kCaption);
    setMouseTracking(true);
    setStyleSheet(QStringLiteral("frmBiblio { background-color: rgb(255, 224, 192); }"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 224, 192));
    setPalette(pal);

    cbobibliotheque->setObjectName(QStringLiteral("cbobibliotheque"));
    cbobibliotheque->setEditable(true);
    cbobibliotheque->setInsertPolicy(QComboBox::NoInsert);
    cbobibliotheque->setMinimumWidth(px(3255));
    cbobibliotheque->installEventFilter(this);
    cbobibliotheque->lineEdit()->installEventFilter(this);
    Label3->setEnabled(false);
    txtRecherche->setObjectName(QStringLiteral("txtRecherche"));
    txtRecherche->setToolTip(QStringLiteral("Un ou plusieurs mots, de pr\u00E9" "f\u00E9rence sans accents"));
    txtRecherche->setMinimumWidth(px(3000));
    txtRecherche->setMouseTracking(true);
    txtRecherche->installEventFilter(this);
    lblDescription->setWordWrap(true);
    lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblDescription->setMinimumHeight(px(900));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFixedSize(px(615), px(435));
    for (QToolButton* b : {btnGo, Command2, Command3, Command6, Command1, Command4}) b->setFixedSize(px(435), px(435));

    // The search line above the page, the description and the page arrows below it; the page
    // takes what the window gives (it opens at 851x756 and shrinks to a small screen's free area).
    auto* search = new QGridLayout;
    search->setContentsMargins(px(120), px(60), px(120), 0);
    search->setHorizontalSpacing(px(225));
    search->setVerticalSpacing(2);
    search->addWidget(Label2, 0, 0);
    search->addWidget(cbobibliotheque, 1, 0);
    search->addWidget(Label3, 0, 1);
    search->addWidget(txtRecherche, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(px(120));
    for (QToolButton* b : {btnGo, Command2, Command3, Command6}) buttons->addWidget(b);
    search->addLayout(buttons, 0, 2, 2, 1, Qt::AlignVCenter);
    search->setColumnStretch(1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(px(120), 0, px(120), px(120));
    bottom->addWidget(lblDescription, 1);
    bottom->addWidget(Command1, 0, Qt::AlignTop);
    bottom->addWidget(Command4, 0, Qt::AlignTop);
    bottom->addWidget(Label1, 0, Qt::AlignTop);
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(px(120));
    rows->addLayout(search);
    rows->addWidget(ctlResultat, 1);
    rows->addLayout(bottom);
    ctlResultat->setMinimumSize(200, 120);
    resize(px(12765), px(11340));

    connect(btnGo, &QToolButton::clicked, this, &frmBiblio::btnGo_Click);
    connect(txtRecherche, &QLineEdit::returnPressed, this, &frmBiblio::btnGo_Click);
    connect(cbobibliotheque->lineEdit(), &QLineEdit::returnPressed, this, &frmBiblio::btnGo_Click);
    connect(Command1, &QToolButton::clicked, this, &frmBiblio::Command1_Click);
    connect(Command4, &QToolButton::clicked, this, &frmBiblio::Command4_Click);
    connect(Command2, &QToolButton::clicked, this, &frmBiblio::Command2_Click);
    connect(Command3, &QToolButton::clicked, this, &frmBiblio::Command3_Click);
    connect(Command6, &QToolButton::clicked, this, &frmBiblio::Command6_Click);
    Form_Load();
}

void frmBiblio::showCatalogues(bool modal) {
    Forms::unload<frmBiblio>();
    auto* window = Forms::get<frmBiblio>();
    if (modal) {
        window->setModal(true);
        window->exec();
    } else {
        window->show();
        window->raise();
    }
}

void frmBiblio::Form_Load() {
    for (std::size_t i = 0; i < kListedCatalogues; ++i) cbobibliotheque->addItem(toQt(kCatalogues[i].name));
    cbobibliotheque->setEditText(QStringLiteral("SUDOC"));
    ctlResultat->Navigate(dataFolder().fullPath(kStartPage));
    txtRecherche_Click();
}

void frmBiblio::txtRecherche_Click() {
    lblDescription->setText(toQt(catalogueDescription(fromQt(cbobibliotheque->currentText()))));
}

void frmBiblio::cbobibliotheque_GotFocus() { Label3->setEnabled(false); }

void frmBiblio::cbobibliotheque_LostFocus() {
    if (!catalogueTakesWords(fromQt(cbobibliotheque->currentText()))) return;
    txtRecherche->setEnabled(true);
    txtRecherche->setFocus();
    Label3->setEnabled(true);
}

void frmBiblio::btnGo_Click() {
    txtRecherche_Click();
    const Catalogue* catalogue = findCatalogue(fromQt(cbobibliotheque->currentText()));
    // A name that is no catalogue of the list (the separator included) is said; nothing is asked.
    if (!catalogue) {
        showMessage({QStringLiteral("\u00AB %1 \u00BB n'est pas une base de la liste : choisissez-en une dans la zone "
                                    "\u00AB 1. Choisissez la base \u00BB.")
                         .arg(cbobibliotheque->currentText()),
                     kCaption, QMessageBox::Information, {}, this});
        return;
    }
    // A catalogue searched by words is not asked with none: that is said, and nothing is sent.
    if (catalogue->kind == CatalogueKind::Words && txtRecherche->text().trimmed().isEmpty()) {
        showMessage({QStringLiteral("Tapez dans la zone \u00AB 2. Saisissez votre recherche \u00BB le ou les mots "
                                    "\u00E0 rechercher."),
                     kCaption, QMessageBox::Information, {}, this});
        return;
    }
    const QString address = toQt(catalogueAddress(*catalogue, fromQt(txtRecherche->text())));
    if (catalogue->kind == CatalogueKind::Browser)
        openAddress(QUrl(address, QUrl::StrictMode));
    else
        ctlResultat->Navigate(address);
}

void frmBiblio::Command1_Click() { ctlResultat->GoBack(); }
void frmBiblio::Command4_Click() { ctlResultat->GoForward(); }

void frmBiblio::Command2_Click() {
    // Only web pages go to the browser: the start page is a file of the program.
    const QUrl address = ctlResultat->currentAddress();
    if (address.scheme() == QLatin1String("http") || address.scheme() == QLatin1String("https")) openAddress(address);
}

void frmBiblio::Command3_Click() {
    const QString file = askSaveFileName(this, QString(), QStringLiteral("HTML|*.html"));
    if (file.isEmpty()) return;
    QPointer<frmBiblio> self(this);
    ctlResultat->webView()->page()->runJavaScript(
        // A copy of the page without its own encoding declarations (the file is written in
        // UTF-8 whatever the page was read in) nor the program's page policy.
        QStringLiteral("(() => { if (!document.documentElement) return '';"
                       " const copy = document.documentElement.cloneNode(true);"
                       " copy.querySelectorAll('meta').forEach(m => {"
                       " const equiv = (m.getAttribute('http-equiv') || '').toLowerCase();"
                       " if (m.hasAttribute('charset') || equiv === 'content-type' ||"
                       " equiv === 'content-security-policy') m.remove(); });"
                       " return copy.innerHTML; })()"),
        QWebEngineScript::ApplicationWorld,
        [self, file](const QVariant& inner) {
            // Written whole in UTF-8, which the page declares, so every character survives.
            const QByteArray bytes = QByteArrayLiteral("<meta charset=\"utf-8\">\r\n") + inner.toString().toUtf8();
            const std::filesystem::path path(QFile::encodeName(file).toStdString());
            if (!writeFileAtomic(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))))
                showMessage({QStringLiteral("Impossible d'enregistrer la page dans le fichier \u00AB %1 \u00BB.").arg(file),
                             kCaption.trimmed(), QMessageBox::Warning, {}, self.data()});
        });
}

void frmBiblio::Command6_Click() { printPage(this, ctlResultat); }

bool frmBiblio::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtRecherche && (event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonPress))
        txtRecherche_Click();
    if (watched == cbobibliotheque || watched == cbobibliotheque->lineEdit()) {
        if (event->type() == QEvent::FocusIn) cbobibliotheque_GotFocus();
        if (event->type() == QEvent::FocusOut) {
            // Focus moving between the box and its own line edit does not leave the box.
            auto* focus = static_cast<QFocusEvent*>(event);
            if (focus->reason() != Qt::PopupFocusReason && !cbobibliotheque->isAncestorOf(QApplication::focusWidget()) &&
                QApplication::focusWidget() != cbobibliotheque)
                cbobibliotheque_LostFocus();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmBiblio::mouseMoveEvent(QMouseEvent* event) {
    Label1->setRed(false);
    QDialog::mouseMoveEvent(event);
}

}  // namespace orvanel::ui
