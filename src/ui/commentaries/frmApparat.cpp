#include "ui/commentaries/frmApparat.h"

#include "core/commentaries/nt_books.h"
#include "core/commentaries/ubs4_entries.h"
#include "ui/analysis/frmBible.h"
#include "ui/commentaries/frmNTPapyri.h"
#include "ui/display/messages.h"
#include "ui/platform/appdata.h"
#include "ui/platform/text.h"
#include "ui/platform/units.h"
#include "ui/platform/webview.h"
#include "ui/shell/forms.h"
#include "ui/views/page_actions.h"
#include "ui/shell/frmBrowser.h"
#include "ui/shell/webaddress.h"

#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

namespace orvanel::ui {

namespace {

// The outside site's page that lists the Greek New Testament manuscripts, under its host.
constexpr char kManuscriptListPath[] = "/greco/manoscritti.php";

QLabel* clickLabel(const QString& text, double points, const QString& tip, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(points);
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setToolTip(tip);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

}  // namespace

frmApparat::frmApparat(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      resultat(new WebView(this)),
      cboLivre(new QComboBox(this)),
      txtChapitre(new QLineEdit(this)),
      txtVerset(new QLineEdit(this)),
      txtPapyrus(new QLineEdit(this)),
      Command2(new QPushButton(QStringLiteral("ok"), this)),
      Label1(clickLabel(QStringLiteral("+"), 12, QStringLiteral("+ d'infos en ligne"), this)),
      Label2(clickLabel(QStringLiteral("mss"), 8.25, QStringLiteral("Liste complète des manuscrits cités*"), this)),
      Command1(new QPushButton(QStringLiteral("X"), this)) {
    setWindowTitle(QStringLiteral("Apparat critique"));
    setFixedSize(twipsToPixelsX(6600, this), twipsToPixelsY(4200, this));
    placeInTwips(resultat, 0, 0, 6600, 3720);
    placeInTwips(cboLivre, 60, 3780, 1800, 315);
    placeInTwips(txtChapitre, 1920, 3780, 495, 315);
    placeInTwips(txtVerset, 2475, 3780, 495, 315);
    placeInTwips(txtPapyrus, 3180, 3780, 1335, 315);
    placeInTwips(Command2, 4575, 3780, 495, 315);
    placeInTwips(Label1, 5130, 3750, 300, 375);
    placeInTwips(Label2, 5460, 3780, 495, 315);
    placeInTwips(Command1, 6015, 3780, 495, 315);

    cboLivre->setEditable(true);
    cboLivre->setEditText(QStringLiteral("Matthieu"));
    txtChapitre->setAlignment(Qt::AlignCenter);
    txtChapitre->setToolTip(QStringLiteral("chapitre"));
    txtVerset->setAlignment(Qt::AlignCenter);
    txtVerset->setToolTip(QStringLiteral("verset"));
    txtPapyrus->setToolTip(QStringLiteral("Saisissez l'abbréviation d'un manuscrit pour + d'infos"));
    Command1->setDefault(true);

    connect(txtVerset, &QLineEdit::textChanged, this, &frmApparat::txtVerset_Change);
    // A new book or chapter is looked up too: the page always shows the passage of the boxes.
    connect(txtChapitre, &QLineEdit::textChanged, this, &frmApparat::txtVerset_Change);
    connect(cboLivre, &QComboBox::editTextChanged, this, &frmApparat::txtVerset_Change);
    connect(Command2, &QPushButton::clicked, this, &frmApparat::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &frmApparat::Command1_Click);
    // Enter after a manuscript abbreviation asks for it; in the other boxes it closes.
    connect(txtPapyrus, &QLineEdit::returnPressed, this, &frmApparat::Command2_Click);
    for (QLineEdit* box : {txtChapitre, txtVerset})
        connect(box, &QLineEdit::returnPressed, this, &frmApparat::Command1_Click);
    connect(cboLivre->lineEdit(), &QLineEdit::returnPressed, this, &frmApparat::Command1_Click);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &frmApparat::Command1_Click);
    txtPapyrus->installEventFilter(this);
    Label1->installEventFilter(this);
    Label2->installEventFilter(this);
    Form_Load();
}

void frmApparat::Form_Load() {
    // The boxes filled first, then the passage they hold looked up once.
    loading_ = true;
    cboLivre->clear();
    for (const NtBook& book : ntBooks()) cboLivre->addItem(toQt(book.french));
    cboLivre->setEditText(QStringLiteral("Matthieu"));
    const frmBible* bible = Forms::get<frmBible>();
    cboLivre->setEditText(bible->cboLivre->currentText());
    txtChapitre->setText(bible->txtChapitre->text());
    txtVerset->setText(bible->txtVerset->text());
    loading_ = false;
    txtVerset_Change();
}

void frmApparat::txtVerset_Change() {
    if (loading_) return;
    const std::string book = fromQt(cboLivre->currentText());
    const std::string chapter = fromQt(txtChapitre->text());
    const std::string verse = fromQt(txtVerset->text());
    const Ubs4LookUp found = lookUpUbs4(dataFolder(), book, chapter, verse);
    if (!found.newTestament) return;  // the view keeps what it shows
    const std::string page = apparatusWindowPage(found, book, chapter, verse);
    showBuiltPage(resultat, kApparatusScratchPage, page);
}

void frmApparat::Command2_Click() {
    frmNTPapyri* browser = Forms::get<frmNTPapyri>();
    browser->cboChoix->setEditText(txtPapyrus->text().trimmed());
    browser->show();
    browser->raise();
    browser->btnGo_Click();
}

void frmApparat::txtPapyrus_Click() { txtPapyrus->clear(); }

void frmApparat::Label1_Click() {
    frmNTPapyri* browser = Forms::get<frmNTPapyri>();
    browser->show();
    browser->raise();
}

void frmApparat::Label2_Click() {
    const QUrl address = webAddress(settingText("manuscript_list_site") + QLatin1String(kManuscriptListPath));
    if (address.isEmpty()) {
        showMessage({QStringLiteral("La liste des manuscrits en ligne n'est pas disponible : aucun site n'est "
                                    "indiqué dans le réglage « manuscript_list_site »."),
                     QStringLiteral("Orvanel"), QMessageBox::Information, {}, this});
        return;
    }
    Forms::get<frmBrowser>()->setAddress(address.toString());
}

void frmApparat::Command1_Click() { unloadSoon(); }

// Unloaded once the key or click that asked for it has been handled: the box or button that
// runs it belongs to the window.
void frmApparat::unloadSoon() {
    hide();
    QMetaObject::invokeMethod(
        qApp, [self = QPointer<frmApparat>(this)] { if (self) Forms::unload<frmApparat>(); }, Qt::QueuedConnection);
}

bool frmApparat::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtPapyrus && event->type() == QEvent::MouseButtonPress) {
        txtPapyrus_Click();
    } else if (event->type() == QEvent::MouseButtonRelease && (watched == Label1 || watched == Label2)) {
        watched == Label1 ? Label1_Click() : Label2_Click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace orvanel::ui
