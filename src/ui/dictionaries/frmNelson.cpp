#include "ui/dictionaries/frmNelson.h"

#include "core/dictionaries/english/english_dictionaries.h"
#include "core/text/cp1252.h"
#include "ui/dictionaries/frmDictionnaires.h"
#include "ui/platform/appdata.h"
#include "ui/platform/text.h"
#include "ui/platform/units.h"
#include "ui/platform/webview.h"
#include "ui/shell/forms.h"
#include "ui/views/page_actions.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

namespace orvanel::ui {

namespace {

const QString kListPrompt = QStringLiteral("-- Liste des entrées --");

QUrl pageAddress(std::string_view legacyPath) {
    return QUrl::fromLocalFile(QString::fromStdString(dataFolder().fullPath(legacyPath).string()));
}

}  // namespace

frmNelson::frmNelson(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      txtRecherche(new QLineEdit(this)),
      btnRechercher(new QPushButton(QStringLiteral("?"), this)),
      cbochoix(new QComboBox(this)),
      btnok(new QPushButton(QStringLiteral("ok"), this)),
      web(new WebView(this)),
      Label1(new QLabel(QStringLiteral("X"), this)) {
    setWindowTitle(QStringLiteral("Nelson's Expository Dictionary of the Old Testament"));
    setFixedSize(twipsToPixelsX(5400, this), twipsToPixelsY(3495, this));
    // The top row: search box, search button, entry list, "ok"; the web view below.
    placeInTwips(txtRecherche, 0, 0, 1695, 375);
    placeInTwips(btnRechercher, 1755, 0, 375, 375);
    placeInTwips(cbochoix, 2190, 30, 2295, 315);
    placeInTwips(btnok, 4545, 0, 495, 375);
    placeInTwips(Label1, 5130, 0, 270, 375);
    placeInTwips(web, 0, 435, 5400, 3060);
    // Wide enough for the work's whole title; the page keeps the whole width.
    widenForTitle(this);
    web->setGeometry(0, web->y(), width(), web->height());
    btnRechercher->setToolTip(QStringLiteral("chercher !"));
    btnRechercher->setDefault(true);
    cbochoix->setEditable(true);
    QFont close(QStringLiteral("MS Sans Serif"));
    close.setPointSizeF(13.5);
    close.setBold(true);
    Label1->setFont(close);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setToolTip(QStringLiteral("Fermer cette fenêtre"));
    Label1->setCursor(Qt::PointingHandCursor);

    connect(btnRechercher, &QPushButton::clicked, this, &frmNelson::btnRechercher_Click);
    connect(btnok, &QPushButton::clicked, this, &frmNelson::btnok_Click);
    connect(txtRecherche, &QLineEdit::returnPressed, this, [this] {
        if (btnRechercher->isDefault()) btnRechercher_Click();
    });
    connect(cbochoix, &QComboBox::editTextChanged, this, &frmNelson::cbochoix_Change);
    connect(cbochoix->lineEdit(), &QLineEdit::returnPressed, this, [this] {
        if (btnok->isDefault()) btnok_Click();
    });
    txtRecherche->installEventFilter(this);
    Label1->installEventFilter(this);
    Form_Load();
}

void frmNelson::Form_Load() {
    const QSignalBlocker quiet(cbochoix);
    cbochoix->clear();
    if (const auto list = dataFolder().read(kNelsonList))
        for (const std::string& item : nelsonEntries(*list)) cbochoix->addItem(toQt(item));
    cbochoix->setCurrentIndex(-1);
    cbochoix->setEditText(kListPrompt);
    showStartPage();
}

void frmNelson::showStartPage() { web->load(pageAddress(kNelsonStartPage)); }

void frmNelson::btnRechercher_Click() {
    if (const QString refused = latinLettersOnly(txtRecherche->text()); !refused.isEmpty()) {
        web->setHtml(QStringLiteral("<html><body>") + refused.toHtmlEscaped() + QStringLiteral("</body></html>"));
        return;
    }
    fctRechercherNelson(upperCp1252(trim(fromQt(txtRecherche->text()))));
}

void frmNelson::btnok_Click() {
    if (cbochoix->currentText() == kListPrompt) return;
    txtRecherche->setText(cbochoix->currentText());
    btnRechercher_Click();
}

void frmNelson::cbochoix_Change() {
    btnok->setDefault(true);
    btnRechercher->setDefault(false);
}

void frmNelson::txtRecherche_Click() {
    txtRecherche->clear();
    btnok->setDefault(false);
    btnRechercher->setDefault(true);
    showStartPage();
}

void frmNelson::Label1_Click() { Forms::unload<frmNelson>(); }

bool frmNelson::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtRecherche && event->type() == QEvent::MouseButtonPress) {
        txtRecherche_Click();
    } else if (watched == Label1 && event->type() == QEvent::MouseButtonRelease) {
        Label1_Click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void fctRechercherNelson(const std::string& word) {
    NelsonLookUp r = orvanel::fctRechercherNelson(dataFolder(), word);
    // Nothing found is said, not left as a blank page.
    if (r.error.empty() && r.lines.empty() && !word.empty())
        r.error = "Aucune entr\xE9" "e pour \xAB " + word + " \xBB dans Nelson.";
    QString shown = toQt(r.error.empty() ? r.boxText : r.error);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Forms::get<frmDictionnaires>()->txtResultat->setPlainText(shown);
    frmNelson* n = Forms::get<frmNelson>();
    if (!r.error.empty()) {
        n->web->setHtml(QStringLiteral("<html><body>") + toQt(r.error).toHtmlEscaped() + QStringLiteral("</body></html>"));
        return;
    }
    // Never the page of an earlier look-up: a page that cannot be written is shown from memory.
    showBuiltPage(n->web, kNelsonPagePath, r.page);
}

}  // namespace orvanel::ui
