#include "ui/search/frmRecherche.h"
#include "ui/platform/program_keys.h"
#include "ui/platform/units.h"

#include "core/catalogue/encodings.h"
#include "core/concordance/concordance_window.h"
#include "core/search/greek_hebrew_search.h"
#include "core/search/results.h"
#include "core/text/cp1252.h"
#include "ui/analysis/frmBible.h"
#include "ui/display/messages.h"
#include "ui/display/typed_text.h"
#include "ui/platform/appdata.h"
#include "ui/platform/text.h"
#include "ui/studytools/keyboards.h"
#include "ui/shell/forms.h"
#include "ui/shell/launchers.h"
#include "ui/views/page_actions.h"

#include <algorithm>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QAbstractItemView>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QStringListModel>
#include <QTextCursor>
#include <QTextEdit>

namespace orvanel::ui {

namespace {

// The words are compared in small letters: Greek capitals are typed as small ones.
LegacyCodes searchCodes() {
    LegacyCodes codes;
    codes.greekSmall = true;
    return codes;
}

const QColor kPeach(255, 224, 192);

// The wait cursor for the length of a search.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

void peach(QWidget* w) {
    QPalette p = w->palette();
    p.setColor(QPalette::Window, kPeach);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void bold(QWidget* w) {
    QFont f = w->font();
    f.setBold(true);
    w->setFont(f);
}

}  // namespace

frmRecherche::frmRecherche()
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(toQt("Effectuer une recherche multicrit\xE8res (version b\xEAta)"));
    setFixedSize(352, 427);
    // Escape closes it however it was opened (modal from the menu, beside the others elsewhere).
    letEscapeClose(this);
    setMouseTracking(true);
    // The places are those of an 8-point dialog font.
    QFont small = font();
    small.setPointSize(8);
    setFont(small);

    auto label = [this](QWidget* parent, const QString& text, int l, int t, int w, int h, bool isBold) {
        auto* c = new QLabel(text, parent);
        c->setGeometry(l, t, w, h);
        c->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (isBold) bold(c);
        return c;
    };
    auto combo = [](QWidget* parent, const QString& text, int l, int t, int w, int h) {
        auto* c = new QComboBox(parent);
        c->setEditable(true);
        c->setEditText(text);
        c->setGeometry(l, t, w, h);
        return c;
    };
    auto option = [](QWidget* parent, const QString& text, int l, int t, int w, int h) {
        auto* c = new QRadioButton(text, parent);
        c->setGeometry(l, t, w, h);
        peach(c);
        return c;
    };
    auto button = [this](const QString& text, const QString& tip, int l, int t) {
        auto* c = new QPushButton(text, this);
        c->setGeometry(l, t, 25, 25);
        c->setToolTip(tip);
        return c;
    };

    Label1 = label(this, QStringLiteral("Version"), 8, 8, 113, 25, true);
    cboversion = combo(this, QStringLiteral("LSG"), 8, 24, 105, 21);
    // A text typed into the box is read, never added to the list of versions.
    cboversion->setInsertPolicy(QComboBox::NoInsert);
    lblInfo = label(this, {}, 144, 8, 201, 49, false);
    lblInfo->setWordWrap(true);
    Label2 = label(this, QStringLiteral("Mot(s)"), 8, 48, 57, 25, true);
    txtMots = new QLineEdit(this);
    txtMots->setGeometry(8, 64, 153, 25);
    btnGo = button(QStringLiteral("\u25B6"), QStringLiteral("chercher !"), 168, 64);
    btnGo->setDefault(true);
    btnGo->setAutoDefault(true);
    Command2 = button(QStringLiteral("\u2328"), toQt("Claviers grec/h\xE9""breu"), 200, 64);
    chkRacine = new QCheckBox(QStringLiteral("Rechercher toutes les formes"), this);
    chkRacine->setGeometry(8, 88, 161, 17);
    chkRacine->setEnabled(false);
    peach(chkRacine);

    Frame1 = new QGroupBox(QStringLiteral("Limites"), this);
    Frame1->setGeometry(8, 104, 161, 121);
    bold(Frame1);
    peach(Frame1);
    optBible = option(Frame1, toQt("Bible enti\xE8re"), 8, 16, 105, 25);
    optBible->setChecked(true);
    optAT = option(Frame1, QStringLiteral("AT"), 8, 40, 57, 17);
    optNT = option(Frame1, QStringLiteral("NT"), 48, 40, 49, 17);
    optLivre = option(Frame1, QStringLiteral("Ce livre uniquement"), 8, 64, 113, 17);
    cboRange = combo(Frame1, toQt("Gen\xE8se"), 24, 80, 97, 21);
    for (QWidget* w : {static_cast<QWidget*>(optBible), static_cast<QWidget*>(optAT), static_cast<QWidget*>(optNT),
                       static_cast<QWidget*>(optLivre), static_cast<QWidget*>(cboRange)}) {
        QFont f = w->font();
        f.setBold(false);
        w->setFont(f);
    }
    // The two captions whole: the check box has room on its right; the option, inside its frame,
    // takes a smaller letter when the frame is too narrow for it.
    chkRacine->resize(std::max(chkRacine->width(), chkRacine->sizeHint().width()), chkRacine->height());
    optLivre->resize(Frame1->width() - optLivre->x() - 4, optLivre->height());
    fitTextToWidth(optLivre, optLivre->text(), optLivre->sizeHint().width() - optLivre->fontMetrics().horizontalAdvance(optLivre->text()) + 2);

    Label3 = label(this, QStringLiteral("Exclure"), 176, 112, 73, 25, true);
    txtExclure = new QLineEdit(this);
    txtExclure->setGeometry(176, 128, 137, 25);
    lblRacine = label(this, {}, 176, 160, 169, 41, false);
    QFont grec(QStringLiteral("Bwgrkn"));
    grec.setPointSizeF(14.25);
    grec.setBold(true);
    lblRacine->setFont(grec);
    Command1 = button({}, {}, 288, 208);
    Command1->setIcon(style()->standardIcon(QStyle::SP_FileIcon));
    btnStats = button({}, {}, 320, 208);
    btnStats->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    Label5 = label(this, toQt("R\xE9sultats"), 8, 224, 73, 17, true);
    lstResultats = new QListView(this);
    lstResultats->setGeometry(8, 240, 337, 160);
    lstResultats->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstResultats->setUniformItemSizes(true);  // a long list lays out at once
    resultats = new QStringListModel(this);
    lstResultats->setModel(resultats);
    lblResultat = label(this, {}, 8, 400, 317, 25, true);
    btnFermer = label(this, QStringLiteral("X"), 328, 400, 49, 41, false);
    btnFermer->setFont(QFont(QStringLiteral("MS Sans Serif"), 18, QFont::Bold));
    btnFermer->setToolTip(toQt("Fermer cette fen\xEAtre"));

    // The search type and the partial flag: hidden, "phrase exacte" from the load on.
    frmType = new QGroupBox(QStringLiteral("Type de recherche "), this);
    frmType->setGeometry(8, 560, 169, 81);
    bold(frmType);
    peach(frmType);
    frmType->hide();
    optTous = option(frmType, QStringLiteral("&tous les mots"), 8, 16, 113, 13);
    optExact = option(frmType, QStringLiteral("&phrase exacte"), 8, 32, 113, 13);
    chkPartiel = new QCheckBox(QStringLiteral("accepter expression partielle"), frmType);
    chkPartiel->setGeometry(8, 56, 153, 17);
    chkPartiel->setFont(QFont(QStringLiteral("Times New Roman"), 8, QFont::Normal, true));
    optUn = option(this, QStringLiteral("l'&un des mots"), 80, 160, 113, 13);
    optUn->hide();
    for (QRadioButton* o : {optTous, optExact, optUn}) o->setAutoExclusive(false);
    chkAccents = new QCheckBox(QStringLiteral("enlever les accents"), this);
    chkAccents->setGeometry(216, 576, 153, 17);
    chkAccents->hide();

    connect(btnGo, &QPushButton::clicked, this, [this] { btnGo_Click(); });
    connect(txtMots, &QLineEdit::returnPressed, this, [this] { btnGo_Click(); });
    connect(txtExclure, &QLineEdit::returnPressed, this, [this] { btnGo_Click(); });
    connect(txtMots, &QLineEdit::textChanged, this, [this] { txtMots_Change(); });
    connect(txtExclure, &QLineEdit::textChanged, this, [this] { txtExclure_Change(); });
    connect(chkRacine, &QCheckBox::clicked, this, [this] { chkRacine_Click(); });
    connect(chkAccents, &QCheckBox::clicked, this, [this] { chkAccents_Click(); });
    connect(optTous, &QRadioButton::clicked, this, [this] { optTous_Click(); });
    connect(optUn, &QRadioButton::clicked, this, [this] { optUn_Click(); });
    connect(optExact, &QRadioButton::clicked, this, [this] { optExact_Click(); });
    connect(cboRange, &QComboBox::activated, this, [this] { cboRange_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(btnStats, &QPushButton::clicked, this, [this] { btnStats_Click(); });
    connect(lstResultats, &QListView::clicked, this, [this] { lstResultats_Click(); });

    for (QWidget* w : {static_cast<QWidget*>(btnFermer), static_cast<QWidget*>(btnGo),
                       static_cast<QWidget*>(btnStats), static_cast<QWidget*>(Command1),
                       static_cast<QWidget*>(Command2), static_cast<QWidget*>(chkRacine),
                       static_cast<QWidget*>(txtMots), static_cast<QWidget*>(txtExclure),
                       static_cast<QWidget*>(optAT), static_cast<QWidget*>(optNT), static_cast<QWidget*>(optTous),
                       static_cast<QWidget*>(optExact), static_cast<QWidget*>(lblRacine)}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    cboversion->installEventFilter(this);
    cboRange->installEventFilter(this);
    if (cboRange->lineEdit()) cboRange->lineEdit()->installEventFilter(this);
    btnFermer->setObjectName(QStringLiteral("btnFermer"));
    btnGo->setObjectName(QStringLiteral("btnGo"));
    btnStats->setObjectName(QStringLiteral("btnStats"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));
    chkRacine->setObjectName(QStringLiteral("chkRacine"));
    txtMots->setObjectName(QStringLiteral("txtMots"));
    txtExclure->setObjectName(QStringLiteral("txtExclure"));
    optAT->setObjectName(QStringLiteral("optAT"));
    optNT->setObjectName(QStringLiteral("optNT"));
    optTous->setObjectName(QStringLiteral("optTous"));
    optExact->setObjectName(QStringLiteral("optExact"));
    lblRacine->setObjectName(QStringLiteral("lblRacine"));

    // Load: the version of the analysis window, its set-up, the selected words.
    frmBible* bible = Forms::get<frmBible>();
    cboversion->setEditText(toQt(search::versionAtLoad(fromQt(bible->cboVersion->currentText()))));
    cboversion_LostFocus();
    txtMots->setText(bible->txtPassage->textCursor().selectedText());
    const QString loaded = cboversion->currentText();
    for (const char* v : {"LSG", "TM*", "NA27", "LXX"}) cboversion->addItem(QString::fromLatin1(v));
    cboversion->setEditText(loaded);
    optExact->setChecked(true);
    optExact_Click();
    widenForTitle(this);
    // The words box takes the first keys typed once the window is shown, not the version box.
    txtMots->setFocus();
}

// ---- set-up and small handlers -----------------------------------------------------------

void frmRecherche::setWordsFont(QWidget* box, std::string_view family, double size) {
    QFont f(toQt(family));
    f.setPointSizeF(size);
    box->setFont(f);
}

void frmRecherche::cboversion_LostFocus() {
    if (cboversion->currentText() != appliedVersion_ && !appliedVersion_.isEmpty()) {
        // Another version: a box in a legacy font keeps the letters it showed (its codes drawn
        // in another font would show other letters), and the results of the version before go.
        const std::string version = fromQt(cboversion->currentText());
        if (!typedLetters_.isEmpty() && txtMots->text() == searchedText_) txtMots->setText(typedLetters_);
        typedLetters_.clear();
        // Latin letters typed under a version in Latin letters are given back as typed when the
        // box comes back to such a version unchanged: a visit to a Greek or Hebrew version in
        // between does not turn the word into the letters its code draws there.
        const auto legacyFont = [](std::string_view font) { return font == "Bwgrkn" || font == "Bwhebb"; };
        for (QLineEdit* box : {txtMots, txtExclure}) {
            const std::string family = fromQt(box->font().family());
            const std::string_view newFont =
                box == txtMots ? search::wordsFont(version).font : search::excludeFont(version).font;
            if (family == newFont || typedScript(box->text()) != TypedScript::None) continue;
            if (!legacyFont(family)) {
                box->setProperty("latinTyped", box->text());
                continue;
            }
            if (!legacyFont(newFont) && !box->text().isEmpty() && box->property("latinTyped").toString() == box->text())
                continue;
            box->setText(QString::fromStdString(legacyToUnicode(fromQt(box->text()), family)));
        }
        // A lemma tick left from a Greek request marks nothing under a version without the lemma
        // search: greyed there, it would still have turned every word into a lemma search.
        if (!search::wordsFont(version).racineEnabled) chkRacine->setChecked(false);
        resultats->setStringList({});
        words.clear();
        lblResultat->clear();
        lblRacine->clear();
        List1.clear();
        txtStats.clear();
    }
    appliedVersion_ = cboversion->currentText();
    const std::string version = fromQt(cboversion->currentText());
    // The analysis window keeps the version its verse is shown in: a hit clicked sets it.
    const search::VersionSetup s = search::versionSetup(version);
    setWordsFont(txtMots, s.font, s.fontSize);
    optBible->setEnabled(s.bibleEnabled);
    optAT->setEnabled(s.atEnabled);
    optNT->setEnabled(s.ntEnabled);
    switch (s.selected) {
    case search::RangeOption::NT: optNT->setChecked(true); break;
    case search::RangeOption::AT: optAT->setChecked(true); break;
    default: optBible->setChecked(true); break;
    }
    cboRange->clear();
    for (std::string_view name : search::bookNames(s.books)) cboRange->addItem(toQt(name));
    // The list opens as wide as its longest name, wider than its narrow box.
    QAbstractItemView* list = cboRange->view();
    list->setMinimumWidth(list->sizeHintForColumn(0) + list->verticalScrollBar()->sizeHint().width() +
                          2 * list->frameWidth() + 4);
    cboRange->setEditText(toQt(s.rangeText));
    btnStats->setEnabled(true);
}

void frmRecherche::txtMots_Change() {
    // The lemma mark ")" written into the box (by a caller, or typed) goes to the check box that
    // stands for it: in the Greek font of the box it would be drawn as a raised dot.
    if (const QString text = txtMots->text(); text.trimmed().startsWith(QLatin1Char(')'))) {
        const QSignalBlocker quiet(txtMots);
        txtMots->setText(text.trimmed().mid(1));
        chkRacine->setChecked(true);
    }
    lblRacine->clear();
    const search::WordsFont f = search::wordsFont(fromQt(cboversion->currentText()));
    setWordsFont(txtMots, f.font, f.size);
    chkRacine->setEnabled(f.racineEnabled);
}

void frmRecherche::txtMots_Click() {
    lblRacine->clear();
    txtMots->clear();
    resultats->setStringList({});
    words.clear();
    lblResultat->clear();
    txtExclure->clear();
    chkRacine->setChecked(false);
    lblNombreMot = 1;
    txtMots_Change();
}

void frmRecherche::txtExclure_Change() {
    const search::WordsFont f = search::excludeFont(fromQt(cboversion->currentText()));
    setWordsFont(txtExclure, f.font, f.size);
}

// The check box is the lemma mark itself: checked, the words are searched as a lemma.
void frmRecherche::chkRacine_Click() { txtMots->setFocus(); }

QString frmRecherche::wordsWithMark() const {
    return (chkRacine->isChecked() ? QStringLiteral(")") : QString()) + txtMots->text();
}

void frmRecherche::setWords(const QString& text) {
    chkRacine->setChecked(false);
    // A caller's search is a new request: an exclusion the user typed for an earlier one, left
    // in the window while it was hidden, would silently thin the caller's results.
    txtExclure->clear();
    txtMots->setText(text);
}

void frmRecherche::optTous_Click() {
    chkPartiel->setEnabled(true);
    optUn->setChecked(false);
    optExact->setChecked(false);
}
void frmRecherche::optUn_Click() {
    chkPartiel->setEnabled(true);
    optTous->setChecked(false);
    optExact->setChecked(false);
}
void frmRecherche::optExact_Click() {
    chkPartiel->setEnabled(false);
    optTous->setChecked(false);
    optUn->setChecked(false);
}

void frmRecherche::cboRange_Click() { optLivre->setChecked(true); }

void frmRecherche::chkAccents_Click() {
    if (cboversion->currentText() != QLatin1String("NA27")) return;
    if (const std::optional<std::string> typed = readTypedBox(txtMots, searchCodes(), this))
        txtMots->setText(toQt(fctEnleverAccentsNA7(*typed)));
}

void frmRecherche::Command2_Click() {
    // The keyboards window hides this window and shows it again when it closes.
    frmClaviers::openFromSearchWindow(this);
}

// ---- the search --------------------------------------------------------------------------

search::SearchType frmRecherche::searchType() const {
    if (optTous->isChecked()) return search::SearchType::AllWords;
    if (optUn->isChecked()) return search::SearchType::OneOfWords;
    return search::SearchType::ExactPhrase;
}

search::RangeOption frmRecherche::rangeOption() const {
    if (optBible->isChecked()) return search::RangeOption::Bible;
    if (optAT->isChecked()) return search::RangeOption::AT;
    if (optNT->isChecked()) return search::RangeOption::NT;
    if (optLivre->isChecked()) return search::RangeOption::Book;
    return search::RangeOption::None;
}

void frmRecherche::showSummary(const QString& summary) {
    // Whole, to its final full stop: the longer summaries take a smaller letter.
    QFont f = lblResultat->font();
    f.setPointSize(8);
    lblResultat->setFont(f);
    lblResultat->setText(summary);
    fitTextToWidth(lblResultat, summary, 2);
}

void frmRecherche::showResults(const search::SearchResults& r) {
    QStringList lines;
    lines.reserve(static_cast<qsizetype>(r.lines.size()));
    for (const std::string& line : r.lines) lines << toQt(line);
    resultats->setStringList(lines);
    List1 = r.labels.strings();
    showSummary(toQt(r.summary));
    if (!r.wordsBox.empty()) txtMots->setText(toQt(r.wordsBox));
    if (!r.message.empty())
        showMessage({toQt(r.message), toQt("Recherche multicrit\xE8res"), QMessageBox::Warning, {}, this});
}

void frmRecherche::btnGo_Click() {
    // A version typed into its box whose set-up never ran (the window was not active when the box
    // was left, so that no focus change came) is set up first: searched with the ranges of the
    // version before, it found nothing and said nothing.
    if (cboversion->currentText() != appliedVersion_) cboversion_LostFocus();
    // Letters of another script than the version's are refused, as typed, not turned into the
    // version's codes.
    if (const int listed = cboversion->findText(cboversion->currentText().trimmed(), Qt::MatchFixedString);
        listed >= 0) {
        const std::string_view font = search::wordsFont(fromQt(cboversion->itemText(listed))).font;
        const TypedScript script = font == "Bwgrkn"   ? TypedScript::Greek
                                   : font == "Bwhebb" ? TypedScript::Hebrew
                                                      : TypedScript::None;
        for (QLineEdit* box : {txtMots, txtExclure})
            if (refusedForScript(box->text(), script, cboversion->itemText(listed), this)) return;
    }
    const QString asTyped = txtMots->text().trimmed();
    const std::optional<std::string> typedWords = readTypedBox(txtMots, searchCodes(), this);
    if (!typedWords) return;
    typedLetters_.clear();
    const auto remember = qScopeGuard([this, asTyped] {
        if (typedScript(asTyped) == TypedScript::None) return;
        typedLetters_ = asTyped.startsWith(QLatin1Char(')')) ? asTyped.mid(1).trimmed() : asTyped;
        searchedText_ = txtMots->text();
    });
    const std::optional<std::string> typedExcluded = readTypedBox(txtExclure, searchCodes(), this);
    if (!typedExcluded) return;
    txtCode.clear();
    const std::string typedText = trim(*typedWords);
    const std::string wordsText = chkRacine->isChecked() && !typedText.empty() ? ")" + typedText : typedText;
    txtMots->setText(toQt(wordsText));
    const std::string& excluded = *typedExcluded;
    resultats->setStringList({});
    words.clear();
    lblResultat->clear();
    List1.clear();
    txtStats.clear();
    if (wordsText.empty()) {
        showMessage({toQt(concordance::kNothingToSearch), toQt("Recherche multicrit\xE8res"), QMessageBox::Information,
                     {}, this});
        return;
    }
    if (wordsText.front() == ')') {
        search::LemmaResults r;
        {
            WaitCursor wait;
            r = search::fctRechercheLemmatiqueNA27F(dataFolder(), wordsText);
        }
        if (r.lemma.empty()) {
            showMessage({toQt(r.found.message), toQt("Recherche multicrit\xE8res"), QMessageBox::Information, {}, this});
            return;
        }
        showResults(r.found);
        lblRacine->setText(toQt(r.lemma));
        return;
    }
    // Only the versions of the list are searched: another text typed into the box would search
    // nothing and find nothing, so it is said, in whatever letter case it was typed.
    if (const int listed = cboversion->findText(cboversion->currentText().trimmed(), Qt::MatchFixedString);
        listed >= 0) {
        cboversion->setEditText(cboversion->itemText(listed));
    } else {
        showMessage({QStringLiteral("La version « %1 » n'est pas connue de la recherche multicritères : "
                                    "choisissez LSG, TM*, NA27 ou LXX dans la liste.")
                         .arg(cboversion->currentText()),
                     toQt("Recherche multicrit\xE8res"), QMessageBox::Information, {}, this});
        cboversion->setFocus();
        return;
    }
    const search::RangeOption range = rangeOption();
    const std::string version = fromQt(cboversion->currentText());
    if (range == search::RangeOption::Book) {
        // A book the version's list does not hold would search nothing and find nothing: said.
        const std::string typedBook = fromQt(cboRange->currentText());
        const std::string_view book = search::listedBook(version, typedBook);
        if (book.empty()) {
            showMessage({toQt(search::unlistedBookMessage(version, typedBook)), toQt("Recherche multicrit\xE8res"),
                         QMessageBox::Information, {}, this});
            cboRange->setFocus();
            return;
        }
        cboRange->setEditText(toQt(book));
    }
    search::SearchRequest request =
        search::makeRequest(wordsText, excluded, chkPartiel->isChecked(),
                            search::rangeValue(range, fromQt(cboRange->currentText())));
    words = request.wordList;
    lblNombreMot = request.wordCount;
    if (const search::DispatchRow* row = search::findProcedure(version, searchType(), range)) {
        search::SearchResults found;
        {
            WaitCursor wait;
            found = row->run(dataFolder(), request);
        }
        showResults(found);
    }
    if (version == "LXX") {
        search::SearchResults found;
        {
            WaitCursor wait;
            found = search::fctConcordanceLXXR1(dataFolder(), wordsText);
        }
        showResults(found);
    }
    showSummary(toQt(search::singularSummary(fromQt(lblResultat->text()))));
    txtMots->setText(toQt(trim(fromQt(txtMots->text()))));
}

// ---- the results -------------------------------------------------------------------------

QStringList frmRecherche::resultLines() const { return resultats->stringList(); }

void frmRecherche::lstResultats_Click() {
    const QModelIndex index = lstResultats->currentIndex();
    if (!index.isValid()) return;
    const QString text = index.data().toString();
    if (text.isEmpty()) return;
    const search::ClickedVerse v = search::parseResultLine(fromQt(text));
    if (!txtCode.isEmpty()) return;
    frmBible* bible = Forms::get<frmBible>();
    bible->cboVersion->setEditText(QStringLiteral("LSG"));
    bible->cboLivre->setEditText(toQt(v.book));
    bible->txtChapitre->setText(toQt(v.chapter));
    bible->txtVerset->setText(toQt(v.verse));
    bible->btnGo_Click();
    const QString lsgText = bible->txtPassage->toPlainText();
    bible->cboVersion->setEditText(toQt(search::versionForClick(fromQt(cboversion->currentText()))));
    bible->btnGo_Click();
    bible->txtPassage->setToolTip(lsgText);
    // The verse comes to the front: this window, when shown modal, lets it (it stays open,
    // modeless, beside it).
    leaveModality(this);
    bible->show();
    bible->raise();
    bible->activateWindow();
}

void frmRecherche::btnStats_Click() {
    txtCode = QStringLiteral("code");
    std::error_code ec;
    std::filesystem::remove(dataFolder().userPath("\\tools\\stats.xlsx"), ec);
    std::vector<std::string> lines;
    for (const QString& line : resultLines()) lines.push_back(fromQt(line));
    if (resultats->rowCount() > 0) lstResultats->setCurrentIndex(resultats->index(resultats->rowCount() - 1));
    if (!dataFolder().writeWhole("\\tools\\temp.txt", search::scratchList(lines))) {
        showMessage({toQt("Impossible d'\xE9""crire " + dataFolder().shownUserPath("\\tools\\temp.txt")),
                     windowTitle(), QMessageBox::Warning, {}, this});
        txtCode.clear();
        return;
    }
    const QString version = cboversion->currentText();
    if (version == QLatin1String("NA27")) launch::occurrenceChart(QStringLiteral("fctGraphNT"));
    // The Septuagint's books are those of the Old Testament, as in the concordance's chart.
    else if (version == QLatin1String("TM*") || version == QLatin1String("LXX"))
        launch::occurrenceChart(QStringLiteral("fctGraphAT"));
    else if (version == QLatin1String("LSG")) launch::occurrenceChart(QStringLiteral("fctGraphLSG"));
    else
        // A version typed into the box searched nothing: said, rather than a button that does nothing.
        showMessage({QStringLiteral("Le tableau des statistiques n'existe pas pour « %1 » : il se fait pour LSG, TM*, "
                                    "NA27 et LXX.")
                         .arg(version),
                     windowTitle(), QMessageBox::Information, {}, this});
    if (isVisible()) activateWindow();
    txtCode.clear();
}

void frmRecherche::Command1_Click() {
    txtCode = QStringLiteral("code");
    std::vector<std::string> lines;
    for (const QString& line : resultLines()) lines.push_back(fromQt(line));
    if (resultats->rowCount() > 0) lstResultats->setCurrentIndex(resultats->index(resultats->rowCount() - 1));
    const std::string searched = trim(fromQt(wordsWithMark()));
    std::string text = cp1252ToUtf8(search::copiedText(
        searched, search::rangePhrase(rangeOption(), fromQt(cboRange->currentText())), fromQt(lblResultat->text()),
        lines));
    // The searched words in the letters the box shows them in (Greek, Hebrew), not in their
    // legacy code; the lemma mark stays as it is.
    const std::string head = cp1252ToUtf8("R\xE9sultats pour \"" + searched + "\"");
    if (text.starts_with(head)) {
        const bool marked = searched.starts_with(')');
        const std::string words = marked ? searched.substr(1) : searched;
        text.replace(0, head.size(), cp1252ToUtf8("R\xE9sultats pour \"") + (marked ? ")" : "") +
                                         legacyToUnicode(words, fromQt(txtMots->font().family())) + "\"");
    }
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(QString::fromStdString(text));
    // The editor gets its own copy: a file of the user layer, in UTF-8 as Linux editors expect.
    launch::showCopyInEditor(this, toQt("Recherche multicrit\xE8res"), "\\tools\\recherche.txt", text);
    txtCode.clear();
}

void frmRecherche::searchFromWordMenu(const std::string& word, const std::string& version) {
    frmRecherche* w = Forms::get<frmRecherche>();
    if (version != "LSG" || !word.empty()) {
        w->cboversion->setEditText(toQt(version));
        w->cboversion_LostFocus();
        w->setWords(toQt(word));
        w->txtMots_Change();
        w->btnGo_Click();
    }
    w->show();
    w->raise();
}

// ---- events ------------------------------------------------------------------------------

bool frmRecherche::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Enter:
    case QEvent::MouseMove:
        if (const char* info = search::infoLine(fromQt(watched->objectName()))) lblInfo->setText(toQt(info));
        if (watched == lblRacine) lblRacine->setToolTip(lblRacine->text());
        break;
    case QEvent::MouseButtonPress:
        if (watched == txtMots) txtMots_Click();
        if (watched == btnFermer) btnFermer->setStyleSheet(QStringLiteral("color: red"));
        if (watched == cboRange || (cboRange->lineEdit() && watched == cboRange->lineEdit())) cboRange_Click();
        break;
    case QEvent::MouseButtonRelease:
        if (watched == btnFermer) {
            btnFermer->setStyleSheet(QStringLiteral("color: black"));
            hide();
        }
        break;
    case QEvent::FocusIn:
        if (watched == cboRange || (cboRange->lineEdit() && watched == cboRange->lineEdit())) cboRange_Click();
        break;
    case QEvent::FocusOut:
        if (watched == cboversion) cboversion_LostFocus();
        break;
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

void frmRecherche::mouseMoveEvent(QMouseEvent* event) {
    lblInfo->clear();
    QWidget::mouseMoveEvent(event);
}

void frmRecherche::showEvent(QShowEvent* event) {
    if (!placed_) {
        placed_ = true;
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
    }
    QWidget::showEvent(event);
}

void frmRecherche::hideEvent(QHideEvent* event) {
    // Modal only for the showing that asked for it (the main menu's Ctrl+M). Minimising sends a
    // hide of its own while the window stays shown: its modality must stay until it is really
    // hidden, or the hidden window would go on blocking every other one.
    if (!event->spontaneous()) setWindowModality(Qt::NonModal);
    QWidget::hideEvent(event);
}

void frmRecherche::closeEvent(QCloseEvent* event) {
    // Closing from the title bar loses the window's state: the next use loads it anew.
    hide();
    event->accept();
    deleteLater();
}

}  // namespace orvanel::ui
