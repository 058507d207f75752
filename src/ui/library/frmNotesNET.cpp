#include "ui/library/frmNotesNET.h"

#include "core/catalogue/books.h"
#include "core/library/net_notes.h"
#include "core/shell/tools_menu.h"
#include "ui/analysis/frmBible.h"
#include "ui/platform/appdata.h"
#include "ui/platform/text.h"
#include "ui/platform/webbrowser.h"
#include "ui/platform/webview.h"
#include "ui/shell/forms.h"
#include "ui/views/page_actions.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

namespace orvanel::ui {

namespace {

int px(int twips) { return twips / 15; }

void setLabelColour(QLabel* label, const char* colour) {
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(QLatin1String(colour)));
}

}  // namespace

bool notesWindowShown() { return Forms::isLoaded<frmNotesNET>() && Forms::get<frmNotesNET>()->isVisible(); }

void fctNotesNET(const QString& book, const QString& chapter, const QString& verse) {
    Forms::get<frmNotesNET>()->lookUp(book, chapter, verse);
}

void frmNotesNET::lookUp(const QString& book, const QString& chapter, const QString& verse) {
    frmNotesNET* w = this;  // also while loading, before the window is registered
    const std::string b = fromQt(book), c = fromQt(chapter), v = fromQt(verse);
    const std::string shownBook = fromQt(w->cboLivre->currentText()), shownChapter = fromQt(w->txtChapitre->text()),
                      shownVerse = fromQt(w->txtVerset->text());
    const DataFolder& folder = dataFolder();
    const auto notes = folder.read(kNetNotesFile);
    const std::string page =
        netNotesPage(notes.get(), {b, c, v, shownBook, shownChapter, shownVerse}, folder.placesLookedIn(kNetNotesFile)) +
        "\r\n";
    showBuiltPage(w->ctlResultat, kNetNotesPage, page);
}

frmNotesNET::frmNotesNET(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowCloseButtonHint | Qt::WindowTitleHint),
      ctlResultat(new WebBrowser(this)),
      cboLivre(new QComboBox(this)),
      txtChapitre(new QLineEdit(this)),
      txtVerset(new QLineEdit(this)),
      btnGo(new QToolButton(this)),
      Label1(new QLabel(QStringLiteral("X"), this)) {
    setObjectName(QStringLiteral("frmNotesNET"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Notes Glossor"));
    setFixedSize(px(4275), px(5595));
    setMouseTracking(true);
    ctlResultat->setGeometry(0, 0, px(4215), px(5175));
    cboLivre->setObjectName(QStringLiteral("cboLivre"));
    cboLivre->setEditable(true);
    cboLivre->setGeometry(0, px(5160), px(1695), px(315));
    txtChapitre->setObjectName(QStringLiteral("txtChapitre"));
    txtChapitre->setAlignment(Qt::AlignCenter);
    txtChapitre->setToolTip(QStringLiteral("chapitre"));
    txtChapitre->setGeometry(px(1800), px(5160), px(735), px(285));
    txtVerset->setObjectName(QStringLiteral("txtVerset"));
    txtVerset->setAlignment(Qt::AlignCenter);
    txtVerset->setToolTip(QStringLiteral("verset"));
    txtVerset->setGeometry(px(2640), px(5160), px(735), px(285));
    btnGo->setObjectName(QStringLiteral("btnGo"));
    btnGo->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    btnGo->setGeometry(px(3480), px(5160), px(375), px(375));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(QFont(QStringLiteral("MS Sans Serif"), 13, QFont::Bold));
    Label1->setToolTip(QStringLiteral("Fermer cette fen\u00EAtre"));
    Label1->setGeometry(px(3840), px(5280), px(615), px(315));
    Label1->setMouseTracking(true);
    Label1->installEventFilter(this);
    setLabelColour(Label1, "black");
    connect(btnGo, &QToolButton::clicked, this, &frmNotesNET::btnGo_Click);
    Form_Load();
}

void frmNotesNET::Form_Load() {
    for (const Book& book : kBooks) cboLivre->addItem(toQt(book.french));
    frmBible* bible = Forms::get<frmBible>();
    cboLivre->setEditText(bible->cboLivre->currentText());
    txtChapitre->setText(bible->txtChapitre->text());
    txtVerset->setText(bible->txtVerset->text());
    btnGo_Click();
}

void frmNotesNET::btnGo_Click() {
    lookUp(cboLivre->currentText(), txtChapitre->text(), txtVerset->text());
    // Put away with the analysis window it follows, it comes back with that window only.
    const bool analysisAway = Forms::isLoaded<frmBible>() && Forms::get<frmBible>()->isMinimized();
    if (isMinimized() && !analysisAway) showNormal();
}

void frmNotesNET::Label1_Click() { Forms::unload<frmNotesNET>(); }

void frmNotesNET::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        btnGo_Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool frmNotesNET::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Label1) {
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) setLabelColour(Label1, "red");
        if (event->type() == QEvent::MouseButtonRelease) {
            // Unloaded once the click is over: the label is a child of the window.
            QMetaObject::invokeMethod(this, [] { Forms::unload<frmNotesNET>(); }, Qt::QueuedConnection);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmNotesNET::mouseMoveEvent(QMouseEvent* event) {
    setLabelColour(Label1, "black");
    QWidget::mouseMoveEvent(event);
}

}  // namespace orvanel::ui
