#include "ui/grammars/frmGrammaire.h"

#include "core/catalogue/books.h"
#include "core/grammars/extraction.h"
#include "ui/analysis/frmBible.h"
#include "ui/commentaries/frmCommentaires.h"
#include "ui/grammars/frmPDF.h"
#include "ui/morphology/greek/clicklabel.h"
#include "ui/morphology/greek/frmAnalyseMorphologique.h"
#include "ui/platform/appdata.h"
#include "ui/display/frmDocument.h"
#include "ui/platform/shell.h"
#include "ui/platform/text.h"
#include "ui/platform/units.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmBrowser.h"
#include "ui/shell/questions.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <optional>

namespace orvanel::ui {

namespace {

// The marker that the Hebrew senders write into Text1.
constexpr std::string_view kHebrewMarker = "h\xE9" "breu";

// The window's outer size at 96 dots per inch.
constexpr int kWidth = 290;
constexpr int kHeight = 293;

std::span<const GrammarMember>& membersSlot() {
    static std::span<const GrammarMember> members = grammarMembers();
    return members;
}

// The online library's site, in front of the addresses of the two grammars read online.
// A keyword as the grammar tables hold theirs (Windows-1252); one the code page cannot hold (typed
// in Hebrew or Greek letters) is known to none of them.
std::optional<std::string> tableKeyword(const QString& keyword) {
    std::string bytes = fromQt(keyword);
    if (toQt(bytes) != keyword) return std::nullopt;
    return bytes;
}

std::string onlineLibrarySite() { return fromQt(webSetting("lsj_site")); }

// The book that decides the language: the commentary window's while it is shown, otherwise
// the analysis window's.
QString currentBook() {
    if (Forms::isLoaded<frmCommentaires>()) {
        frmCommentaires* commentaries = Forms::get<frmCommentaires>();
        if (commentaries->isVisible()) return commentaries->cboLivre->currentText();
    }
    return Forms::get<frmBible>()->cboLivre->currentText();
}

}  // namespace

frmGrammaire::frmGrammaire(QWidget* parent)
    // A fixed tool window, no minimise or maximise button.
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      txtAnalyse(new QPlainTextEdit(this)),
      chkExact(new QCheckBox(QStringLiteral("expression exacte"), this)),
      optGrec(new QRadioButton(QStringLiteral("Grec"), this)),
      optHebreu(new QRadioButton(toQt("H\xE9" "breu"), this)),
      List1(new QListWidget(this)),
      lstGrammaires(new QListWidget(this)),
      btnGo(new QPushButton(QStringLiteral("chercher !"), this)),
      btnFermer(new QPushButton(QStringLiteral("X"), this)),
      Text1(new QLineEdit(QStringLiteral("Text1"), this)) {
    setAttribute(Qt::WA_DeleteOnClose);  // closing discards everything; the next use starts afresh
    setWindowTitle(QStringLiteral("Aide Grammaticale Intuitive"));
    setWindowIcon(QApplication::windowIcon());
    const double scale = logicalDpiX() / 96.0;
    setFixedSize(static_cast<int>(kWidth * scale), static_cast<int>(kHeight * scale));
    widenForTitle(this);
    // The background: a warm paper tone.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0xEF, 0xE4, 0xCB));
    setPalette(p);

    const int w = width() - 16;
    txtAnalyse->setGeometry(8, 8, w, 52);
    txtAnalyse->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtAnalyse->setToolTip(toQt("Saisissez votre recherche de pr\xE9" "f\xE9rence au singulier"));
    chkExact->setGeometry(8, 64, 150, 22);
    optGrec->setGeometry(w - 120, 64, 56, 22);
    optHebreu->setGeometry(w - 60, 64, 68, 22);
    List1->setGeometry(8, 90, w, 72);
    List1->setToolTip(toQt("Cat\xE9gories grammaticales"));
    lstGrammaires->setGeometry(8, 166, w, height() - 174);
    lstGrammaires->setToolTip(toQt("Cliquez pour ouvrir l'ouvrage \xE0 la rubriquer s\xE9lectionn\xE9" "e"));
    // "chercher !" lies below the visible part of the window: Enter runs it.
    btnGo->setGeometry(8, height() + 40, 80, 24);
    btnFermer->hide();
    Text1->hide();

    txtAnalyse->viewport()->installEventFilter(this);
    txtAnalyse->installEventFilter(this);
    connect(btnGo, &QPushButton::clicked, this, &frmGrammaire::btnGo_Click);
    connect(btnFermer, &QPushButton::clicked, this, &frmGrammaire::btnFermer_Click);
    // Selecting a keyword, by the user or by the extraction, looks it up.
    connect(List1, &QListWidget::itemSelectionChanged, this, [this] {
        if (!List1->selectedItems().isEmpty()) List1_Click();
    });
    // A click on the keyword already selected looks it up again (in the language chosen since).
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (item && item->isSelected()) List1_Click();
    });
    connect(lstGrammaires, &QListWidget::itemClicked, this, [this](QListWidgetItem*) { lstGrammaires_Click(); });
    Form_Load();
}

void frmGrammaire::useMembers(std::span<const GrammarMember> members) { membersSlot() = members; }

void frmGrammaire::Form_Load() {
    // The language follows the testament of the current book, once, when the window is created.
    if (fctVerseGlossorFr(fromQt(currentBook())) == "nt")
        optGrec->setChecked(true);
    else
        optHebreu->setChecked(true);
}

frmGrammaire* frmGrammaire::open() {
    frmGrammaire* window = Forms::get<frmGrammaire>();
    window->Show();
    return window;
}

frmGrammaire* frmGrammaire::analyse(const QString& analysis, GrammarLanguage language) {
    frmGrammaire* window = Forms::get<frmGrammaire>();
    window->txtAnalyse->setPlainText(analysis);
    if (language == GrammarLanguage::Hebrew) {
        window->Text1->setText(toQt(kHebrewMarker));
        window->optHebreu->setChecked(true);
    } else {
        window->Text1->clear();
        window->optGrec->setChecked(true);
    }
    window->Show();
    window->btnGo_Click();
    return window;
}

void frmGrammaire::Show() {
    if (!centred_) {
        centred_ = true;
        centreOnScreen(this);
    }
    show();
    raise();
    activateWindow();
}

GrammarLanguage frmGrammaire::language() const {
    return optHebreu->isChecked() || fromQt(Text1->text()) == kHebrewMarker ? GrammarLanguage::Hebrew
                                                                              : GrammarLanguage::Greek;
}

void frmGrammaire::btnGo_Click() {
    lstGrammaires->clearSelection();
    // The analysis is split in memory: nothing is written to the scratch list file. The keywords
    // are listed as typed, in whatever script.
    const GrammarKeywords found =
        extractKeywordsUtf8(txtAnalyse->toPlainText().toStdString(), chkExact->isChecked());
    {
        const QSignalBlocker quiet(List1);
        List1->clear();
        for (const std::string& keyword : found.keywords) List1->addItem(QString::fromStdString(keyword));
    }
    if (found.selected) {
        List1->setCurrentRow(static_cast<int>(*found.selected));
    } else {
        // No keyword selected: no title is left that would open nothing.
        lstGrammaires->clear();
    }
}

void frmGrammaire::List1_Click() {
    lstGrammaires->clear();
    const QList<QListWidgetItem*> selected = List1->selectedItems();
    if (selected.isEmpty()) return;
    const std::optional<std::string> keyword = tableKeyword(selected.front()->text());
    if (!keyword) return;
    for (const GrammarMember* m : grammarsForKeyword(membersSlot(), language(), *keyword, onlineLibrarySite()))
        lstGrammaires->addItem(toQt(m->title));
    wrapItems(lstGrammaires);  // the long titles whole
    lstGrammaires->setCurrentRow(-1);
    lstGrammaires->clearSelection();
}

void frmGrammaire::lstGrammaires_Click() {
    QListWidgetItem* title = lstGrammaires->currentItem();
    if (!title) return;
    std::optional<std::string> keyword;
    if (const QList<QListWidgetItem*> selected = List1->selectedItems(); !selected.isEmpty())
        keyword = tableKeyword(selected.front()->text());
    std::optional<std::string_view> keywordView;
    if (keyword) keywordView = *keyword;
    const GrammarOpening opening =
        grammarOpening(membersSlot(), fromQt(title->text()), keywordView, onlineLibrarySite());
    switch (opening.kind) {
    case GrammarOpening::Kind::Nothing:
        break;
    case GrammarOpening::Kind::PdfPage:
        frmPDF::open(dataFolder().fullPath(opening.document), toQt(opening.caption), opening.page);
        break;
    case GrammarOpening::Kind::Document: {
        // The program's own reader captions the document with the work, as the list names it.
        const std::filesystem::path file = dataFolder().fullPath(opening.document);
        if (isProgramReaderDocument(file)) openProgramReaderDocument(file, this, toQt(opening.caption));
        else openDocument(file, this);
        break;
    }
    case GrammarOpening::Kind::WebAddress: {
        frmBrowser* browser = Forms::get<frmBrowser>();
        browser->setAddress(toQt(opening.address));
        browser->show();
        browser->raise();
        break;
    }
    }
}

void frmGrammaire::btnFermer_Click() {
    close();
    // Back to the word-analysis pop-up that holds an analysis.
    if (Forms::isLoaded<frmAnalyseMorphologique>()) {
        frmAnalyseMorphologique* popup = Forms::get<frmAnalyseMorphologique>();
        if (!popup->lblAnalyse->text().isEmpty()) {
            popup->setWindowState(Qt::WindowNoState);
            popup->show();
            popup->raise();
        }
    }
}

void frmGrammaire::txtAnalyse_Click() {
    // A fresh analysis to type: the marker goes too, the option buttons alone decide.
    txtAnalyse->clear();
    Text1->clear();
    lstGrammaires->clear();
    const QSignalBlocker quiet(List1);
    List1->clear();
}

bool frmGrammaire::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtAnalyse->viewport() && event->type() == QEvent::MouseButtonRelease) {
        txtAnalyse_Click();
    } else if (watched == txtAnalyse && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            btnGo_Click();
            return true;
        }
        if (key == Qt::Key_Escape) {
            btnFermer_Click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmGrammaire::keyPressEvent(QKeyEvent* event) {
    // "chercher !" is the default button, the hidden "X" the cancel button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return btnGo_Click();
    if (event->key() == Qt::Key_Escape) return btnFermer_Click();
    QWidget::keyPressEvent(event);
}

}  // namespace orvanel::ui
