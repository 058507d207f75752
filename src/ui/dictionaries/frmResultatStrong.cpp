#include "ui/dictionaries/frmResultatStrong.h"
#include "ui/platform/fonts.h"

#include "ui/dictionaries/frmDictionnaires.h"
#include "ui/dictionaries/frmNelson.h"

#include "core/catalogue/books.h"
#include "core/studytools/vocab_trainer.h"
#include "ui/analysis/frmBible.h"
#include "ui/display/messages.h"
#include "ui/platform/appdata.h"
#include "ui/platform/shell.h"
#include "ui/platform/text.h"
#include "ui/platform/units.h"
#include "ui/platform/webview.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmBrowser.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/questions.h"
#include "ui/views/page_actions.h"

#include <QComboBox>
#include <QLineEdit>
#include <QEvent>
#include <QLabel>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>

namespace orvanel::ui {
namespace {

constexpr std::string_view kStartPage = "\\modules\\Strong\\strong.htm";

// The window's own caption, shown over an entry without a grammar label.
QString ownCaption() { return QStringLiteral("Strong's Dictionary of Greek and Hebrew Words"); }

// The number as the links read it: lblNStrong from its tenth character on.
std::string linkNumber(const QLabel* label) { return fromQt(label->text().mid(9)); }

}  // namespace

std::string currentTestament() {
    if (Forms::isLoaded<frmBible>()) return fctVerseGlossorFr(fromQt(Forms::get<frmBible>()->cboLivre->currentText()));
    if (Forms::isLoaded<frmMain>()) return fctVerseGlossorFr(fromQt(Forms::frmMain()->cboLivre->currentText()));
    return {};
}

frmResultatStrong::frmResultatStrong(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      web(new WebView(this)),
      lblMotH(new QLabel(this)),
      lblNStrong(new QLabel(this)),
      txtStrong(new QTextEdit(this)),
      Command2(new QToolButton(this)),
      Label3(new QLabel(QStringLiteral("| Thayer"), this)),
      Label2(new QLabel(QStringLiteral("Vine"), this)),
      Label1(new QLabel(QStringLiteral("X"), this)) {
    setWindowTitle(ownCaption());
    setFixedSize(twipsToPixelsX(5265, this), twipsToPixelsY(4305, this));
    setStyleSheet(QStringLiteral("frmResultatStrong { background-color: #f3ecd9; }"));
    setAttribute(Qt::WA_StyledBackground);

    placeInTwips(lblMotH, 120, 60, 3600, 600);
    placeInTwips(Label1, 4800, 60, 300, 360);
    placeInTwips(web, 120, 720, 4965, 2880);
    placeInTwips(lblNStrong, 120, 3720, 1800, 300);
    placeInTwips(Command2, 1980, 3660, 420, 420);
    placeInTwips(Label3, 2520, 3720, 1200, 300);
    placeInTwips(Label2, 3840, 3720, 1200, 300);
    placeInTwips(txtStrong, 6000, 6000, 2000, 1000);  // outside the window: never seen
    txtStrong->hide();

    lblMotH->setFont(fontOf("Bwhebb", 20.25, true));
    lblNStrong->setFont(fontOf("Arial", 9.75, true));
    Label2->setFont(fontOf("Arial", 9.75, true));
    Label3->setFont(fontOf("Arial", 9.75, true));
    Label1->setFont(fontOf("MS Sans Serif", 13.5, true));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setToolTip(QStringLiteral("Fermer cette fenêtre"));
    Command2->setIcon(style()->standardIcon(QStyle::SP_MediaVolume));
    Command2->setToolTip(QStringLiteral("Prononcer le mot*"));
    for (QLabel* link : {Label1, Label2, Label3, lblNStrong}) link->installEventFilter(this);
    Label2->setCursor(Qt::UpArrowCursor);
    Label3->setCursor(Qt::UpArrowCursor);
    connect(Command2, &QToolButton::clicked, this, &frmResultatStrong::Command2_Click);

    // Wide enough for the work's whole title.
    widenForTitle(this);
    Form_Load();
    centreOnScreen(this);
}

void frmResultatStrong::Form_Load() {
    web->load(QUrl::fromLocalFile(QString::fromStdString(dataFolder().fullPath(kStartPage).string())));
    setLinks(currentTestament() == "nt");
}

// The links name the works of the testament of the number shown: Thayer and Vine for a Greek
// number, Gesenius and Nelson for a Hebrew one.
void frmResultatStrong::setLinks(bool greek) {
    if (greek) {
        Label3->setText(QStringLiteral("| Thayer"));
        Label3->setToolTip(QStringLiteral("Consulter la définition dans le Greek-English Lexicon de THAYER*"));
        Label2->setText(QStringLiteral("Vine"));
        Label2->setToolTip(QStringLiteral("Consulter le Vine's Expository Dictionary of New Testament Words"));
    } else {
        Label3->setText(QStringLiteral("| Gesenius"));
        Label3->setToolTip(QStringLiteral("Consulter la définition dans le Hebrew and Chaldee Lexicon de GESENIUS*"));
        Label2->setText(QStringLiteral("Nelson"));
        Label2->setToolTip(QStringLiteral("Consulter le Nelson's Expository Dictionary of the Old Testament"));
    }
}

// A window reused for entries of both testaments: the links follow the entry shown, the
// current book only before any entry.
bool frmResultatStrong::greekNumber() const {
    return lexicon_ ? *lexicon_ == StrongLexicon::Greek : currentTestament() == "nt";
}

bool frmResultatStrong::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == Label1) Label1_Click();
        else if (watched == Label2) Label2_Click();
        else if (watched == Label3) Label3_Click();
        else if (watched == lblNStrong) lblNStrong_Click();
        else return QWidget::eventFilter(watched, event);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmResultatStrong::Label1_Click() { Forms::unload<frmResultatStrong>(); }

void frmResultatStrong::Label2_Click() {
    if (Label2->text() == QStringLiteral("Vine")) {
        frmDictionnaires* d = Forms::get<frmDictionnaires>();
        d->cboEncyclo->setEditText(QStringLiteral("Vine"));
        showEnglishDictionaries(linkNumber(lblNStrong));
        return;
    }
    if (Label2->text() == QStringLiteral("Nelson")) {
        frmNelson* n = Forms::get<frmNelson>();
        n->txtRecherche->setText(toQt(linkNumber(lblNStrong)));
        n->btnRechercher_Click();
        n->show();
        n->raise();
    }
}

QUrl frmResultatStrong::pronunciationAddress() const {
    const VocabLanguage language = greekNumber() ? VocabLanguage::Greek : VocabLanguage::Hebrew;
    return AddressBuilder(webSetting("strong_pronunciation_page"))
        .text(pronunciationId(linkNumber(lblNStrong), language))
        .url();
}

QUrl frmResultatStrong::lexiconAddress() const {
    const std::string prefix = greekNumber() ? "" : "0";
    return AddressBuilder(webSetting("strong_lexicon_page"))
        .text(prefix + linkNumber(lblNStrong))
        .fixed(QStringLiteral("&page=1&flag_full=1"))
        .url();
}

void frmResultatStrong::Command2_Click() {
    const QUrl address = pronunciationAddress();
    if (!addressRefusal(address).isEmpty()) {
        openAddress(address);  // shows why it is refused
        return;
    }
    frmBrowser* browser = Forms::get<frmBrowser>();
    browser->loadHidden(address.toString());  // the page plays without being shown
}

void frmResultatStrong::Label3_Click() {
    const QUrl address = lexiconAddress();
    if (!addressRefusal(address).isEmpty()) {
        openAddress(address);
        return;
    }
    frmBrowser* browser = Forms::get<frmBrowser>();
    browser->setAddress(address.toString());
    browser->show();
    browser->raise();
}

void frmResultatStrong::fill(const StrongEntry& entry) {
    lexicon_ = entry.lexicon;
    setLinks(entry.lexicon == StrongLexicon::Greek);
    pageText_ = toQt(entry.page);
    showBuiltPage(web, kStrongScratchPage, entry.page + "\r\n");
    lblNStrong->setText(toQt(strongNumberLabel(entry.number)));
    QFont word = lblMotH->font();
    if (!entry.wordFont.empty()) word.setFamily(toQt(entry.wordFont));
    if (entry.wordFontSize > 0) word.setPointSize(entry.wordFontSize);
    lblMotH->setFont(word);
    lblMotH->setText(toQt(entry.wordCaption));
    QFont own = font();
    own.setFamily(toQt(entry.windowFont));
    own.setPointSize(entry.windowFontSize);
    setFont(own);
    for (QLabel* label : {lblNStrong, Label1, Label2, Label3}) label->setFont(label->font());
    QString text = toQt(entry.text);
    text.remove(QLatin1Char('\r'));
    txtStrong->setPlainText(text);
    // The caption names the entry shown: its grammar label, else the window's own caption,
    // never the label of an earlier entry.
    setWindowTitle(entry.caption ? toQt(*entry.caption) : ownCaption());
}

void frmResultatStrong::fillThayer(const ThayerResult& thayer) {
    const std::string_view key = thayer.key;
    std::string entry = thayer.text.size() > key.size() ? thayer.text.substr(key.size()) : std::string();
    QString text = toQt(entry);
    text.remove(QLatin1Char('\r'));
    txtStrong->setPlainText(text.trimmed());
    setWindowTitle(QStringLiteral("Thayer's Dictionnary of Greek Words"));
    pageText_ = QStringLiteral("<html><body style=\"font-family: Arial; font-size: 10pt\">")
                + text.trimmed().toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"))
                + QStringLiteral("</body></html>");
    web->setHtml(pageText_);
}

}  // namespace orvanel::ui
