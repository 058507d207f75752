#include "ui/dictionaries/frmISBE.h"

#include "core/dictionaries/english/isbe_fausset.h"
#include "ui/display/frmDocument.h"
#include "ui/platform/appdata.h"
#include "ui/platform/text.h"
#include "ui/platform/units.h"
#include "ui/platform/webbrowser.h"
#include "ui/platform/webview.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"
#include "ui/views/page_actions.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

namespace orvanel::ui {

namespace {

QUrl pageAddress(std::string_view legacyPath) {
    return QUrl::fromLocalFile(QString::fromStdString(dataFolder().fullPath(legacyPath).string()));
}

}  // namespace

frmISBE::frmISBE(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      txtMot(new QLineEdit(this)),
      cboListe(new QComboBox(this)),
      btnGo(new QPushButton(QStringLiteral("?"), this)),
      Command2(new QPushButton(QStringLiteral("www"), this)),
      web(new WebView(this)),
      btnFermer(new QPushButton(QStringLiteral("Fermer"), this)),
      txtResultat(new QTextEdit(this)) {
    setWindowTitle(QStringLiteral("International Standard Bible Encyclopedia [ISBE]"));
    setFixedSize(twipsToPixelsX(8535, this), twipsToPixelsY(8085, this));
    placeInTwips(txtMot, 0, 0, 2415, 495);
    placeInTwips(cboListe, 2520, 120, 4815, 315);
    placeInTwips(btnGo, 7440, 120, 375, 375);
    placeInTwips(Command2, 8040, 120, 375, 375);
    placeInTwips(web, 0, 600, 8535, 7455);
    placeInTwips(btnFermer, 0, 8400, 615, 375);
    btnFermer->hide();
    txtResultat->hide();
    txtMot->setToolTip(QStringLiteral("Saisissez votre recherche"));
    cboListe->setEditable(true);
    cboListe->setToolTip(QStringLiteral("Liste des articles disponibles"));
    btnGo->setToolTip(QStringLiteral("chercher !"));
    btnGo->setDefault(true);
    btnGo->setAutoDefault(true);
    Command2->setToolTip(QStringLiteral("Ouvrir cette page dans le navigateur"));

    connect(btnGo, &QPushButton::clicked, this, &frmISBE::btnGo_Click);
    connect(txtMot, &QLineEdit::returnPressed, this, &frmISBE::btnGo_Click);
    connect(Command2, &QPushButton::clicked, this, &frmISBE::Command2_Click);
    connect(cboListe, &QComboBox::activated, this, &frmISBE::cboListe_Click);
    connect(btnFermer, &QPushButton::clicked, this, [] { Forms::unload<frmISBE>(); });
    txtMot->installEventFilter(this);
    Form_Load();
}

void frmISBE::Form_Load() {
    web->load(pageAddress(kIsbeStartPage));
    cboListe->clear();
    if (const auto list = dataFolder().read(kIsbeList))
        for (const std::string& item : isbeListItems(*list)) cboListe->addItem(toQt(item));
    cboListe->setCurrentIndex(-1);
    cboListe->setEditText(toQt(kIsbeListCaption));
}

void frmISBE::cboListe_Click() {
    txtMot->clear();
    txtResultat->clear();
}

void frmISBE::txtMot_Click() {
    txtMot->clear();
    cboListe->setEditText(toQt(kIsbeListCaption));
}

void frmISBE::btnGo_Click() {
    const auto word = isbeWord(fromQt(cboListe->currentText()), fromQt(txtMot->text()));
    if (!word) return;
    const auto text = dataFolder().read(kIsbeText);
    // Never the page of an earlier look-up: a page that cannot be written is shown from memory.
    showBuiltPage(web, kIsbePagePath, isbeArticlePage(text ? *text : std::string(), *word));
}

void frmISBE::Command2_Click() {
    frmMain* main = Forms::frmMain();
    if (main) main->Command7_Click();
    auto* doc = new frmDocument;
    doc->ctlDoc->Navigate(dataFolder().fullPath(kIsbeHome));
    doc->setWindowTitle(QStringLiteral("ISBE"));
    doc->Show();
    if (main) main->Arrange(frmMain::TileVertical);
    Forms::unload<frmISBE>();
}

bool frmISBE::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtMot && event->type() == QEvent::MouseButtonPress) txtMot_Click();
    return QWidget::eventFilter(watched, event);
}

}  // namespace orvanel::ui
