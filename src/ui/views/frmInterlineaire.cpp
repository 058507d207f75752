#include "ui/views/frmInterlineaire.h"

#include "core/analysis/dispatch.h"
#include "core/catalogue/books.h"
#include "core/text/html.h"
#include "core/views/verse_glossor.h"
#include "ui/analysis/frmBible.h"
#include "ui/display/messages.h"
#include "ui/platform/appdata.h"
#include "ui/platform/text.h"
#include "ui/platform/units.h"
#include "ui/platform/webbrowser.h"
#include "ui/shell/forms.h"
#include "ui/views/page_actions.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextEdit>

#include <exception>

namespace orvanel::ui {

namespace {

// The page names its encoding even when its words are all ASCII (Hebrew and Greek in their
// legacy letters): the texts it is built from are Windows-1252.
std::string declaredPage(std::string_view page) {
    std::string out = withEncodingDeclared(page);
    if (!declaresEncoding(out))
        out.insert(0, "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">\r\n");
    return out;
}

}  // namespace

frmInterlineaire::frmInterlineaire(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    // Closing the window unloads it: the next opening builds the page of the verse shown then.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twipsToPixelsX(6750, this), twipsToPixelsY(2295, this));
    ctlResultat = new WebBrowser(this);
    placeInTwips(ctlResultat, 0, 0, 6735, 2295);
    Command1 = new QPushButton(QStringLiteral("Command1"), this);
    placeInTwips(Command1, 240, 2520, 735, 495);
    Command1->setDefault(true);
    Command1->setAutoDefault(true);
    connect(Command1, &QPushButton::clicked, this, &frmInterlineaire::Command1_Click);
    // Command1 is both the default and the cancel button.
    for (const int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape})
        connect(new QShortcut(QKeySequence(key), this), &QShortcut::activated, Command1, &QPushButton::click);
    Form_Load();
}

void frmInterlineaire::Form_Load() {
    frmBible* bible = Forms::get<frmBible>();
    const QString version = bible->cboVersion->currentText();
    const QString book = bible->cboLivre->currentText();
    const QString chapter = bible->txtChapitre->text();
    const QString verse = bible->txtVerset->text();
    const std::string book8 = fromQt(book);

    VerseGlossorPage built;
    built.row = glossorRow(fromQt(version), fctVerseGlossorFr(book8));
    try {
        const std::string_view prepared = glossorPreparedVersion(built.row);
        // The analysis window's displays for the build say nothing: what the glossed text
        // lacks is said once, below.
        if (!prepared.empty()) {
            bible->cboVersion->setEditText(toQt(prepared));
            bible->showWithoutMessage();
        }
        built = buildVerseGlossorPage(dataFolder(), fromQt(version), book8, fromQt(chapter), fromQt(verse),
                                      fromQt(bible->txtPassage->toPlainText()));
    } catch (const std::exception&) {
        // The window opens all the same, and the analysis window is put back below.
        built.messages.push_back("La page du verset n'a pas pu \xEAtre construite.");
    }
    showsWords_ = built.showsWords;
    page_ = declaredPage(built.page) + "\r\n";
    showBuiltPage(ctlResultat, kVerseGlossorPage, page_);
    if (built.row == GlossorRow::Vulgate) {
        // The analysis window was never switched: nothing to put back. The caption names the
        // verse all the same, never the bare program name.
        setWindowTitle(book + QLatin1Char(' ') + chapter + QLatin1Char(':') + verse);
    } else {
        setWindowTitle(bible->cboLivre->currentText() + QLatin1Char(' ') + bible->txtChapitre->text() +
                       QLatin1Char(':') + bible->txtVerset->text());
        bible->cboVersion->setEditText(version);
        bible->cboLivre->setEditText(book);
        bible->txtChapitre->setText(chapter);
        bible->txtVerset->setText(verse);
        bible->showWithoutMessage();
    }
    if (!built.builderAvailable) built.messages.insert(built.messages.begin(), std::string(kNotAvailableMessage));
    if (!built.messages.empty()) {
        std::string text;
        for (const std::string& m : built.messages) text += (text.empty() ? "" : "\n") + m;
        showMessage({toQt(text), QString(), QMessageBox::Information, {}, bible->isVisible() ? bible : nullptr});
    }
}

void frmInterlineaire::Command1_Click() {
    frmBible* bible = Forms::isLoaded<frmBible>() ? Forms::get<frmBible>() : nullptr;
    if (bible && bible->isVisible()) bible->btnGo->setFocus();
    close();
}

}  // namespace orvanel::ui
