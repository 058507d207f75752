#include "ui/query/frmRequete.h"

#include "core/query/evaluation.h"
#include "core/query/query_language.h"
#include "ui/analysis/frmBible.h"
#include "ui/display/letters.h"
#include "ui/display/messages.h"
#include "ui/display/typed_text.h"
#include "ui/platform/appdata.h"
#include "ui/platform/text.h"
#include "ui/query/code_dialogs.h"
#include "ui/shell/forms.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace orvanel::ui {

namespace {

const char* const kCaption = "Formuler une requ\xEAte...";
const char* const kCaptionBeta = "Formuler une requ\xEAte... [B\xEAta]";

// Greek typed in Unicode comes as Bwgrkn letters without signs: "/" and "-" belong to the syntax.
constexpr LegacyCodes kQueryCodes{GreekCode::Bwgrkn, HebrewCode::Bwhebb, false};

const char* const kHelpWindow =
    "@ : indiquer un code morphologique. - : exclure un mot. / : restreindre \xE0 un corpus [Ev, Jn-123Jn-Rev, EC "
    "(\xE9p\xEEtres catholiques), Paul]";
const char* const kHelpStats =
    "Editer les statistiques, selon les corpus : Ev, Lc/Ac, Jn-123Jn-Rev, Epitres catholiques (EC), Paul.";
const char* const kHelpCopy = "Copier les r\xE9sultats dans le Presse-Papier.";
const char* const kHelpFilter =
    "Filtrer les r\xE9sultats d'apr\xE8s les corpus : Ev, Lc/Ac, Jn-123Jn-Rev, Ep\xEEtres catholiques (EC), Paul.";
const char* const kHelpRemove = "Retirer ce verset de la liste.";

// The key help of the query signs, by the character typed.
const char* keyHelp(QChar typed) {
    switch (typed.unicode()) {
    case '>': return "> : suivi (imm\xE9""diatement ou non) de ...";
    case '/': return "/ : restreindre au corpus : Evangiles, Luc, Jean, Paul, EC [Ep\xEEtres catholiques]";
    case '-': return "- : versets ne contenant pas le ou les mots suivants";
    case '@': return "@ : sp\xE9""cifier la flexion du mot recherch\xE9. Un mot seul est \xE9quivalent \xE0 : mot@*";
    case '*': return "* : rechercher tout";
    default: return nullptr;
    }
}

// A label that runs an action when clicked.
class ClickLabel : public QLabel {
public:
    ClickLabel(const QString& text, QWidget* parent, std::function<void()> click)
        : QLabel(text, parent), click_(std::move(click)) {}

protected:
    void mouseReleaseEvent(QMouseEvent*) override { click_(); }

private:
    std::function<void()> click_;
};

// Captioned with the window's own caption, also while it is hidden (a query run from the main
// window's search box is searched before the window shows): the box names the query window.
void inform(QWidget* parent, const std::string& text) {
    showMessage({toQt(text), parent->window()->windowTitle(), QMessageBox::Information, {}, parent});
}

}  // namespace

frmRequete::frmRequete() : QWidget(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmRequete"));
    setWindowTitle(toQt(kCaptionBeta));

    Label1 = new QLabel(QStringLiteral("Syntaxe de la recherche"), this);
    txtSyntaxe = new QLineEdit(this);
    txtSyntaxe->setObjectName(QStringLiteral("txtSyntaxe"));
    txtSyntaxe->setFont(QFont(QStringLiteral("MS Sans Serif"), 12));
    btnRecherche = new QPushButton(style()->standardIcon(QStyle::SP_FileDialogContentsView), QString(), this);
    btnRecherche->setObjectName(QStringLiteral("btnRecherche"));
    btnRecherche->setToolTip(QStringLiteral("chercher !"));
    btnRecherche->setDefault(true);
    optAssistant = new QCheckBox(this);
    optAssistant->setObjectName(QStringLiteral("optAssistant"));
    Label3 = new QLabel(toQt("Assistant \xE0 la syntaxe"), this);
    cboVersion = new QComboBox(this);
    cboVersion->setObjectName(QStringLiteral("cboVersion"));
    cboVersion->setEditable(true);
    for (const query::Corpus& corpus : query::kCorpora) cboVersion->addItem(toQt(corpus.name));
    cboVersion->setEditText(QStringLiteral("NA27"));
    lstResultat = new QListWidget(this);
    lstResultat->setObjectName(QStringLiteral("lstResultat"));
    Label4 = new ClickLabel(QStringLiteral("-"), this, [this] { Label4_Click(); });
    Label4->setObjectName(QStringLiteral("Label4"));
    QFont large = Label4->font();
    large.setPointSize(18);
    large.setBold(true);
    Label4->setFont(large);
    Command2 = new QPushButton(style()->standardIcon(QStyle::SP_FileDialogDetailedView), QString(), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setToolTip(QStringLiteral("Outils"));
    btnStats = new QPushButton(style()->standardIcon(QStyle::SP_FileDialogInfoView), QString(), this);
    btnStats->setObjectName(QStringLiteral("btnStats"));
    btnStats->setToolTip(QStringLiteral("Statistiques"));
    Command1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogSaveButton), QString(), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    lblAide = new QLabel(this);
    lblAide->setObjectName(QStringLiteral("lblAide"));
    lblAide->setFont(QFont(QStringLiteral("MS Sans Serif"), 9));
    lblAide->setWordWrap(true);
    lblAide->setMinimumHeight(40);

    menu = new QMenu(QStringLiteral("Menu"), this);
    QMenu* restreindre = menu->addMenu(QStringLiteral("Uniquement"));
    restreindre->setObjectName(QStringLiteral("mnuRestreindre"));
    const auto add = [&](const char* name, const char* text, void (frmRequete::*slot)()) {
        QAction* action = restreindre->addAction(toQt(text));
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, slot);
    };
    add("mnuEvangiles", "Evangiles", &frmRequete::mnuEvangiles_Click);
    add("CL", "Corpus lucanien (Luc, Actes)", &frmRequete::CL_Click);
    add("CJ", "Corpus johannique (Jn, 1-3 Jn, Rv)", &frmRequete::CJ_Click);
    add("CP", "Corpus paulinien", &frmRequete::CP_Click);
    add("PH", "Corpus paulinien + Hb", &frmRequete::PH_Click);
    add("EC", "Epitres catholiques", &frmRequete::EC_Click);
    for (QMenu* m : {menu, restreindre})
        connect(m, &QMenu::aboutToHide, this, [this] { pointerAtMenuClose_ = QCursor::pos(); });

    auto* top = new QHBoxLayout;
    top->addWidget(txtSyntaxe, 1);
    top->addWidget(btnRecherche);
    auto* options = new QHBoxLayout;
    options->addWidget(optAssistant);
    options->addWidget(Label3);
    options->addStretch(1);
    options->addWidget(cboVersion);
    auto* tools = new QVBoxLayout;
    tools->addWidget(Label4, 0, Qt::AlignHCenter);
    tools->addWidget(Command2);
    tools->addWidget(btnStats);
    tools->addWidget(Command1);
    tools->addStretch(1);
    auto* middle = new QHBoxLayout;
    middle->addWidget(lstResultat, 1);
    middle->addLayout(tools);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(top);
    layout->addLayout(options);
    layout->addLayout(middle, 1);
    layout->addWidget(lblAide);
    setFixedSize(420, 460);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    connect(btnRecherche, &QPushButton::clicked, this, [this] { btnRecherche_Click(); });
    connect(txtSyntaxe, &QLineEdit::returnPressed, this, [this] { btnRecherche_Click(); });
    connect(btnStats, &QPushButton::clicked, this, [this] { btnStats_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(lstResultat, &QListWidget::itemClicked, this, [this] { lstResultat_Click(); });
    txtSyntaxe->installEventFilter(this);
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(btnStats), static_cast<QWidget*>(Command1),
                       static_cast<QWidget*>(Command2), static_cast<QWidget*>(Label4)})
        w->installEventFilter(this);
}

bool frmRequete::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && watched == txtSyntaxe) {
        // The character typed, whatever modifiers made it (Shift, AltGr, which some systems
        // report as Ctrl+Alt) and whichever key is let go first: the box takes it, then the help
        // and the assistant answer it. A Ctrl shortcut is no character typed.
        auto* key = static_cast<QKeyEvent*>(event);
        const QString typed = key->text();
        const Qt::KeyboardModifiers mods = key->modifiers();
        const bool shortcut = (mods & Qt::ControlModifier) && !(mods & Qt::AltModifier);
        if (typed.size() == 1 && typed.at(0).isPrint() && !shortcut) {
            static_cast<QObject*>(txtSyntaxe)->event(key);
            txtSyntaxe_Typed(typed);
            return true;
        }
    } else if (event->type() == QEvent::Enter) {
        if (pointerAtMenuClose_) {
            if (*pointerAtMenuClose_ == QCursor::pos()) return QWidget::eventFilter(watched, event);
            pointerAtMenuClose_.reset();
        }
        const char* help = watched == btnStats   ? kHelpStats
                           : watched == Command1 ? kHelpCopy
                           : watched == Command2 ? kHelpFilter
                           : watched == Label4   ? kHelpRemove
                           : watched == this     ? kHelpWindow
                                                 : nullptr;
        if (help) lblAide->setText(toQt(help));
    } else if (event->type() == QEvent::MouseButtonPress && watched == txtSyntaxe) {
        QFont font = lblAide->font();
        font.setBold(false);
        lblAide->setFont(font);
    }
    return QWidget::eventFilter(watched, event);
}

std::vector<std::string> frmRequete::results() const {
    std::vector<std::string> references;
    references.reserve(static_cast<std::size_t>(lstResultat->count()));
    for (int i = 0; i < lstResultat->count(); ++i) references.push_back(fromQt(lstResultat->item(i)->text()));
    return references;
}

void frmRequete::setResults(const std::vector<std::string>& references) {
    lstResultat->clear();
    QStringList items;
    items.reserve(static_cast<int>(references.size()));
    for (const std::string& reference : references) items << toQt(reference);
    lstResultat->addItems(items);
}

void frmRequete::btnRecherche_Click() { search(); }

bool frmRequete::search() {
    QFont font = lblAide->font();
    font.setBold(false);
    lblAide->setFont(font);
    lstResultat->clear();
    lstResultat2.clear();
    // Every corpus queried is Greek: Hebrew letters are said, and the box keeps them as typed.
    if (refusedForScript(txtSyntaxe->text(), TypedScript::Greek, cboVersion->currentText(), this)) return false;
    const std::optional<std::string> typed = readTypedBox(txtSyntaxe, kQueryCodes, this);
    if (!typed) return false;
    const query::ParsedQuery parsed = query::parseQuery(*typed);
    if (!parsed.query) {
        lblAide->setText(toQt(parsed.error));
        inform(this, parsed.error);
        return false;
    }
    const std::string corpus = fromQt(cboVersion->currentText());
    const bool twoTerms = parsed.query->terms.size() == 2;
    if (twoTerms) setWindowTitle(QStringLiteral("Recherche en cours..."));
    const query::SearchResult result = query::runQuery(dataFolder(), corpus, *parsed.query);
    if (twoTerms) setWindowTitle(toQt(kCaption));
    if (result.stopped) {
        lblAide->setText(toQt(result.message));
        inform(this, result.message);
        return false;
    }
    searchedCorpus_ = corpus;
    const auto filter = query::filterForSuffix(parsed.query->suffix);
    setResults(filter ? query::applyFilter(*filter, result.references) : result.references);
    lblAide->setText(toQt(query::versesText(static_cast<std::size_t>(lstResultat->count())) +
                          std::string(query::filterNote(filter))));
    return true;
}

void frmRequete::runFilter(query::CorpusFilter filter) {
    lstResultat2.clear();
    setWindowTitle(QStringLiteral("Filtre en cours..."));
    if (txtSyntaxe->text().isEmpty()) {
        setWindowTitle(toQt(kCaption));
        inform(this, std::string(query::kNothingToSearch));
        return;
    }
    lstResultat2 = query::applyFilter(filter, results());
    setWindowTitle(toQt(kCaption));
    setResults(lstResultat2);
    lblAide->setText(toQt(query::versesText(lstResultat2.size())));
}

void frmRequete::btnStats_Click() {
    if (txtSyntaxe->text().isEmpty()) return;
    if (cboVersion->currentText() != QStringLiteral("NA27")) {
        inform(this, "Les statistiques ne sont disponibles que pour NA27.");
        return;
    }
    if (!search()) return;
    auto* window = new frmStatistiques;
    window->setParent(this, window->windowFlags());
    window->fill(query::groupCounts(results()));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(Qt::WindowModal);
    window->show();
}

void frmRequete::Command1_Click() {
    setWindowTitle(toQt("Copie en cours..."));
    const std::string text = query::copyText(results());
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(toQt(text));
    QFont font = lblAide->font();
    font.setBold(true);
    lblAide->setFont(font);
    lblAide->setText(toQt("Liste copi\xE9""e dans le Presse-Papier."));
    setWindowTitle(toQt(kCaption));
}

void frmRequete::Command2_Click() { menu->popup(QCursor::pos()); }

void frmRequete::Label4_Click() {
    const int row = lstResultat->currentRow();
    if (row < 0 || !lstResultat->currentItem()->isSelected()) return;
    delete lstResultat->takeItem(row);
    lstResultat->setCurrentRow(-1);
    lblAide->setText(toQt(query::versesText(static_cast<std::size_t>(lstResultat->count()))));
}

void frmRequete::lstResultat_Click() {
    if (windowTitle().contains(QStringLiteral("cours"))) return;
    const QListWidgetItem* item = lstResultat->currentItem();
    if (!item) return;
    const auto hit = query::queryHit(fromQt(item->text()), searchedCorpus_);
    if (!hit) return;
    frmBible* bible = Forms::get<frmBible>();
    bible->cboVersion->setEditText(toQt(hit->version));
    bible->cboLivre->setEditText(toQt(hit->book));
    bible->txtChapitre->setText(toQt(hit->chapter));
    bible->txtVerset->setText(toQt(hit->verse));
    bible->btnGo_Click();
    bible->show();
    bible->raise();
}

void frmRequete::txtSyntaxe_Typed(const QString& typed) {
    if (typed.size() != 1) return;
    if (const char* help = keyHelp(typed.at(0))) lblAide->setText(toQt(help));
    if (typed != QStringLiteral("@") || !optAssistant->isChecked() || txtSyntaxe->text().isEmpty()) return;
    if (refusedForScript(txtSyntaxe->text(), TypedScript::Greek, cboVersion->currentText(), this)) return;
    const std::optional<std::string> typedWord = readTypedBox(txtSyntaxe, kQueryCodes, this);
    if (!typedWord) return;
    std::string word = *typedWord;
    if (const std::size_t arrow = word.find('>'); arrow != std::string::npos) word = word.substr(arrow + 1);
    const query::WordIdentity identity = query::fctCQuoiCeMot(dataFolder(), fromQt(cboVersion->currentText()), word);
    if (!identity.found) {
        if (!identity.message.empty()) inform(this, identity.message);
        return;
    }
    txtSyntaxe->setText(txtSyntaxe->text() + toQt(identity.letter));
    if (!identity.kind.empty() || !identity.lemma.empty())
        // The lemma (Bwgrkn, as the tagged texts hold it) in Greek letters: the help line has a plain font.
        lblAide->setText(toQt("Ce mot est un(e) " + identity.kind + " qui vient de ") +
                         legacyLetters(identity.lemma, "Bwgrkn"));
    showCodeDialog(identity.letter);
}

void frmRequete::showCodeDialog(const std::string& letter) {
    const auto append = [this](const QString& code) { txtSyntaxe->setText(txtSyntaxe->text() + code); };
    QWidget* wanted = nullptr;
    const char* name = letter == "n" ? "frmRequeteNom" : letter == "r" ? "frmRequetePronom" : letter == "d" ? "frmRequeteArticle" : nullptr;
    if (!name) return;
    if (dialog_ && dialog_->objectName() == QLatin1String(name)) {
        wanted = dialog_;
    } else {
        if (dialog_) dialog_->close();
        if (letter == "n") wanted = new frmRequeteNom(append);
        else if (letter == "r") wanted = new frmRequetePronom(append);
        else wanted = new frmRequeteArticle(append);
        dialog_ = wanted;
    }
    wanted->show();
    wanted->raise();
}

// ---- statistics ----------------------------------------------------------------------------

frmStatistiques::frmStatistiques() : QWidget(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmStatistiques"));
    setWindowTitle(QStringLiteral("Statistiques"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    const char* const bars[5] = {"colEvangiles", "colLuc", "colJean", "colPaul", "colEC"};
    const char* const labels[5] = {"lblEvangiles", "lblLuc", "lblJean", "lblPaul", "lblEC"};
    const char* const names[5] = {"Evangiles", "Corpus lucanien", "Corpus johannique", "Corpus paulinien",
                                  "Epitres catholiques"};
    QFont font(QStringLiteral("Gentium"), 12);
    font.setBold(true);
    auto* grid = new QGridLayout(this);
    for (int i = 0; i < 5; ++i) {
        this->bars[i] = new QProgressBar(this);
        this->bars[i]->setObjectName(QString::fromLatin1(bars[i]));
        this->bars[i]->setTextVisible(false);
        counts[i] = new QLabel(this);
        counts[i]->setObjectName(QString::fromLatin1(labels[i]));
        counts[i]->setAlignment(Qt::AlignCenter);
        counts[i]->setFont(font);
        auto* name = new QLabel(toQt(names[i]), this);
        name->setAlignment(Qt::AlignCenter);
        name->setFont(font);
        grid->addWidget(this->bars[i], 3 * i, 0, 1, 2);
        grid->addWidget(counts[i], 3 * i + 1, 0);
        grid->addWidget(name, 3 * i + 1, 1);
    }
    lbltotal = new QLabel(QStringLiteral("Total"), this);
    lbltotal->setObjectName(QStringLiteral("lbltotal"));
    lbltotal->setAlignment(Qt::AlignCenter);
    lbltotal->setFont(font);
    auto* totalName = new QLabel(QStringLiteral("Total"), this);
    totalName->setAlignment(Qt::AlignCenter);
    totalName->setFont(font);
    grid->addWidget(lbltotal, 15, 0);
    grid->addWidget(totalName, 15, 1);
    setMinimumWidth(320);
}

void frmStatistiques::fill(const query::Statistics& statistics) {
    // A total of 0 would make a bar of range 0..0 show as busy: such bars stay empty.
    const int total = static_cast<int>(statistics.total);
    for (std::size_t i = 0; i < bars.size(); ++i) {
        bars[i]->setRange(0, total > 0 ? total : 1);
        bars[i]->setValue(static_cast<int>(statistics.groups[i]));
        counts[i]->setText(QString::number(statistics.groups[i]));
    }
    lbltotal->setText(QString::number(statistics.total));
}

}  // namespace orvanel::ui
