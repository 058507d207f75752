// The main window's commands that hand a word or a passage on: the search box and its buttons,
// the dictionary box, the result list button, and the "Outils" and "Exegese" menus.
#include "core/catalogue/books.h"
#include "core/display/citations.h"
#include "core/display/selectors.h"
#include "core/shell/result_list.h"
#include "core/shell/tools_menu.h"
#include "core/text/cp1252.h"
#include "ui/analysis/frmBible.h"
#include "ui/display/frmDocument.h"
#include "ui/display/letters.h"
#include "ui/display/messages.h"
#include "ui/display/rtfDoc.h"
#include "ui/display/typed_text.h"
#include "ui/platform/appdata.h"
#include "ui/platform/program_keys.h"
#include "ui/platform/text.h"
#include "ui/platform/webbrowser.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"
#include "ui/library/frmNotesNET.h"
#include "ui/shell/launchers.h"
#include "ui/shell/questions.h"
#include "ui/views/page_actions.h"

#include <QAction>
#include <QApplication>
#include <QInputMethodEvent>
#include <QTextCharFormat>
#include <QComboBox>
#include <QCheckBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTextEdit>
#include <exception>

namespace orvanel::ui {

namespace {
// Set on the search box while a box command has just emptied it.
const char* const kEmptiedByCommand = "orvanelEmptiedByCommand";
}  // namespace

namespace {

// The search box's messages and questions.
const QString kTitle = QStringLiteral("Recherche");

QString trimmed(const QComboBox* box) { return toQt(trim(fromQt(box->currentText()))); }

QString fullPath(std::string_view legacyPath) {
    const DataFolder& data = dataFolder();
    const std::optional<std::filesystem::path> found = data.find(legacyPath);
    return QString::fromStdString((found ? *found : data.fullPath(legacyPath)).string());
}

// The search box's font is a mode (the keys switch it, the statistics read it), kept apart
// from the font its text is drawn in, which follows what the box holds.
constexpr char kBoxModeFont[] = "boxModeFont";

QString boxModeFont(const QLineEdit* box) {
    const QVariant mode = box->property(kBoxModeFont);
    return mode.isValid() ? mode.toString() : box->font().family();
}

// A version prefix ("tm ") at the start of the box's text is drawn in the French font, so that
// it reads as typed when the word after it is drawn in a Greek or Hebrew font. The box's layout
// takes the range's font through an input-method event that commits and composes nothing.
// Set on the box while an input method composes a letter in it: an event of ours would end the
// composition; the prefix is drawn again once the letter is committed (the text changes).
constexpr char kComposing[] = "orvanelComposing";

void drawPrefixInLatin(QLineEdit* box, int length) {
    if (box->property(kComposing).toBool()) return;
    QList<QInputMethodEvent::Attribute> formats;
    if (length > 0) {
        QTextCharFormat latin;
        latin.setFontFamilies({toQt(kFrenchFont)});
        formats << QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat, -box->cursorPosition(), length, latin);
    }
    QInputMethodEvent event(QString(), formats);
    QCoreApplication::sendEvent(box, &event);
}

void drawBoxText(QLineEdit* box, const QString& version, const QString& status) {
    // A font set on the box by other means is its mode until the keys change it.
    if (!box->property(kBoxModeFont).isValid()) box->setProperty(kBoxModeFont, box->font().family());
    const std::string typed = fromQt(box->text()), mode = fromQt(boxModeFont(box)), statusLine = fromQt(status),
                      versionCode = fromQt(version);
    const SearchInput input{typed, statusLine, versionCode};
    const QString family = toQt(searchBoxDisplayFont(input, mode));
    if (box->font().family() != family) {
        QFont font = box->font();
        font.setFamily(family);
        box->setFont(font);
    }
    drawPrefixInLatin(box, family == toQt(kFrenchFont) ? 0 : static_cast<int>(versionPrefixLength(input)));
}

// The letters the box shows: its text as the font it is drawn in draws it (Greek or Hebrew
// typed in Unicode as it stands).
QString lettersShown(const QLineEdit* box) {
    const QString text = box->text();
    if (toQt(fromQt(text)) != text) return text;
    return legacyLetters(fromQt(text), fromQt(box->font().family()));
}

// After the box was drawn afresh: text in a legacy code that the new font no longer draws as
// the letters the user saw takes those letters in Unicode, which every font draws alike and
// which the searches read back into their codes.
void keepLettersShown(QLineEdit* box, const QString& shown) {
    if (lettersShown(box) == shown) return;
    // The same letters: no edit of the user's, so the box's change handler does not run.
    const QSignalBlocker quiet(box);
    box->setText(shown);
}

// Set while the box's own search or command, or another window's search through it, sets the
// version: the text that follows is drawn for that version as it stands.
bool boxSetsVersion = false;

// A version chosen by other means (the selector, a window that sets the passage): the box,
// drawn for it, keeps showing the letters the user saw.
void followVersion(frmMain* main) {
    if (boxSetsVersion) return;
    const QString shown = lettersShown(main->txtRecherche);
    drawBoxText(main->txtRecherche, main->cboVersions->currentText(), main->statusLine());
    keepLettersShown(main->txtRecherche, shown);
}

void setBoxModeFont(QLineEdit* box, const QString& family) {
    box->setProperty(kBoxModeFont, family);
    QFont font = box->font();
    font.setFamily(family);
    box->setFont(font);
}

void setBoxFont(QLineEdit* box, std::string_view family, qreal size) {
    QFont font(toQt(family));
    font.setPointSizeF(size);
    box->setFont(font);
    box->setProperty(kBoxModeFont, font.family());
}

// The search box's text with its Greek and Hebrew typed in Unicode put into the codes of the
// searches (Bwgrkn, Bwhebb). The box then holds that text in the font of its code, as if it had
// been typed so, for the searches and windows that read the box afterwards; a query (whose
// syntax uses "/" and "-") takes the Greek letters without their signs. Nothing after the
// message about a character that has no equivalent.
// A form after "!" is read in SPIonic, the code of the parsing lists; a query takes the Greek
// letters without their signs.
bool readsAForm(frmMain* main, const QString& typed) {
    return fromQt(main->statusLine()) != kQueryModeStatus && typed.trimmed().startsWith(QLatin1Char('!'));
}

// The font whose code the box's Greek or Hebrew typed in Unicode is put into.
std::string_view codeFontOf(TypedScript script, bool form) {
    if (script == TypedScript::Hebrew) return kHebrewBoxFont;
    return form ? kBoxFontSpIonic : kGreekBoxFont;
}

std::optional<QString> searchBoxText(frmMain* main) {
    QLineEdit* box = main->txtRecherche;
    const QString typed = box->text();
    LegacyCodes codes;
    codes.greekSigns = fromQt(main->statusLine()) != kQueryModeStatus;
    const bool formAnalysis = readsAForm(main, typed);
    if (formAnalysis) codes.greek = GreekCode::SPIonic;
    const std::optional<std::string> text = typedText(typed, codes, main);
    if (!text) return std::nullopt;
    const QString legacy = toQt(*text);
    if (const TypedScript script = typedScript(typed); script != TypedScript::None) {
        setBoxModeFont(box, toQt(codeFontOf(script, formAnalysis)));
        box->setText(legacy);
    }
    return legacy;
}

// The result window's title: the searched word in the letters the box shows it in (Greek in
// the box's Greek code or the Septuagint's, the Masoretic text's Hebrew in Bwhebb, Greek or
// Hebrew typed in Unicode as typed whatever the text searched), since the window manager draws
// titles in its own font; " dans " and the version as they stand.
QString resultTitle(const SearchDecision& d, const std::string& boxFont, TypedScript typed) {
    if (typed != TypedScript::None)
        return legacyLetters(d.text, codeFontOf(typed, false)) + toQt(d.resultCaption.substr(d.text.size()));
    std::string_view font = kFrenchFont;
    if (d.concordance == Concordance::TM) font = kHebrewBoxFont;
    // The Septuagint's word is in its Bwgrkn code, also after the "lxx" command (SPIonic).
    if (d.concordance == Concordance::LXX) font = kGreekBoxFont;
    if (d.concordance == Concordance::NA27)
        font = legacyCodesOfFont(boxFont).greek == GreekCode::SPIonic ? kBoxFontSpIonic : kGreekBoxFont;
    return legacyLetters(d.text, font) + toQt(d.resultCaption.substr(d.text.size()));
}

// The texts searched in Latin letters, whose pages draw their heading in a Latin font.
bool latinLetterText(Concordance c) {
    return c == Concordance::LSG || c == Concordance::VUL || c == Concordance::TMN || c == Concordance::TAL;
}

// The key released in the search box, told apart by the character typed (any keyboard
// layout), the decimal point by its keypad key.
BoxKey boxKeyOf(const QKeyEvent* event) {
    const bool keypad = event->modifiers().testFlag(Qt::KeypadModifier);
    if (keypad && (event->key() == Qt::Key_Period || event->key() == Qt::Key_Comma)) return BoxKey::KeypadDecimal;
    if (event->text() == QLatin1String("!") || event->key() == Qt::Key_Exclam) return BoxKey::Exclamation;
    if (event->text() == QLatin1String(")") || event->key() == Qt::Key_ParenRight) return BoxKey::Parenthesis;
    return BoxKey::Other;
}

// Sends the box and button events of the commands to the main window's handlers.
class CommandEvents : public QObject {
public:
    explicit CommandEvents(frmMain* main) : QObject(main), main_(main) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        frmMain* m = main_;
        switch (event->type()) {
        case QEvent::KeyRelease:
            if (watched == m->txtRecherche && !static_cast<QKeyEvent*>(event)->isAutoRepeat())
                m->txtRecherche_KeyUp(boxKeyOf(static_cast<QKeyEvent*>(event)));
            break;
        case QEvent::InputMethod:
            if (watched == m->txtRecherche)
                m->txtRecherche->setProperty(kComposing,
                                             !static_cast<QInputMethodEvent*>(event)->preeditString().isEmpty());
            break;
        case QEvent::MouseButtonPress:
            if (watched == m->txtRecherche) m->txtRecherche_Click();
            else if (watched == m->txtDico) m->txtDico_Click();
            break;
        case QEvent::FocusIn:
            if (watched == m->txtRecherche) m->txtRecherche_GotFocus();
            else if (watched == m->txtDico) m->txtDico_GotFocus();
            else if (watched == m->btnDico) m->setDefaultButton(m->btnDico);
            break;
        case QEvent::FocusOut: {
            // Another window taking the activation, or a pop-up, moves no focus inside the main window.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) break;
            if (watched == m->txtRecherche || watched == m->btnRecherche || watched == m->btnStats ||
                watched == m->btnToutesFormes || watched == m->txtDico || watched == m->Command3)
                m->searchControl_LostFocus();
            break;
        }
        case QEvent::Leave:
            m->hoverLeft();
            break;
        case QEvent::MouseMove:
            if (watched == m->txtRecherche) m->txtRecherche_MouseMove();
            else if (watched == m->btnRecherche) m->btnRecherche_MouseMove();
            else if (watched == m->btnStats) m->btnStats_MouseMove();
            else if (watched == m->btnToutesFormes) m->btnToutesFormes_MouseMove();
            else if (watched == m->Command3) m->Command3_MouseMove();
            else
                for (const DictionaryOptionRow& row : kDictionaryOptions)
                    if (watched->objectName() == toQt(row.name)) m->dictionaryOption_MouseMove(row.option);
            break;
        default:
            break;
        }
        return false;
    }

private:
    frmMain* main_;
};

}  // namespace

void frmMain::wireShellCommands() {
    auto* events = new CommandEvents(this);
    for (QWidget* w : std::initializer_list<QWidget*>{txtRecherche, btnRecherche, btnStats, btnToutesFormes, Command3,
                                                      txtDico, btnDico, optHebreu, optGrec, optLatin, optEncy,
                                                      optZarudov}) {
        w->installEventFilter(events);
        w->setMouseTracking(true);
    }
    // An option chosen, by the user or by a window that hands the box a word, gives the box its
    // letters at once: the word is never shown in the letters of the option chosen before.
    for (QRadioButton* option : {optHebreu, optGrec, optLatin, optEncy, optZarudov})
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            if (on) setBoxFont(txtDico, dictionaryOption(dictionaryChoice()).font, kDictionaryFontSize);
        });
    connect(txtRecherche, &QLineEdit::textChanged, this, &frmMain::txtRecherche_Change);
    connect(cboVersions, &QComboBox::editTextChanged, this, [this] { followVersion(this); });
    // Ctrl+Z in the box is the concordance's key, not the box's undo; the passage selectors
    // leave the menu's keys (Ctrl+A...) to the menu too.
    for (QWidget* box : std::initializer_list<QWidget*>{txtRecherche, cboVersions, cboLivre, cboChapitre, cboverset})
        letProgramKeysWin(box);
}

QString frmMain::currentCitation() const {
    return toQt(fctCitationNT(dataFolder(), fromQt(cboLivre->currentText()), fromQt(cboChapitre->currentText()),
                              fromQt(cboverset->currentText()))
                    .text);
}

// ---- the search box ----------------------------------------------------------------------

void frmMain::btnRecherche_Click() {
    lblRacine->clear();  // the lemma shown belongs to the lemma search that drew it
    const TypedScript unicode = typedScript(txtRecherche->text());
    const bool form = readsAForm(this, txtRecherche->text());
    // The text typed, kept for the Homer and Hesiod search (below).
    const QString asTyped = txtRecherche->text().trimmed();
    const QString boxBefore = txtRecherche->text(), fontBefore = boxModeFont(txtRecherche);
    const std::optional<QString> typed = searchBoxText(this);
    if (!typed) return;
    const SearchDecision d =
        searchDispatch({fromQt(*typed), fromQt(statusLine()), fromQt(cboVersions->currentText())});
    using Action = SearchDecision::Action;
    if (d.action == Action::NothingToSearch) {
        // Enter after a box command ("lsg", "tob" …) that emptied the box runs nothing more and
        // says nothing: the command was what the user asked for.
        if (!txtRecherche->property(kEmptiedByCommand).toBool())
            showMessage({toQt(d.message), kTitle, QMessageBox::Information, {}});
        return;
    }
    // A word in other letters than its text's would find nothing: Greek or Hebrew sought in a
    // text in Latin letters (LSG, the Vulgate, TMN, the Talmud) is said as the Linear Glossor
    // says it, Hebrew in a Greek text or Greek in a Hebrew one as the concordance window says
    // it; the box keeps what was typed, in the mode it was typed in. The "!" analysis and the ")"
    // lemma search read the Greek of the NA27 only, and say Hebrew the same way.
    const bool greekOnly = d.action == Action::GreekAnalysis || d.action == Action::LemmaSearch;
    if ((d.action == Action::Concordance || greekOnly) && unicode != TypedScript::None) {
        const QString modeAfter = boxModeFont(txtRecherche), boxAfter = txtRecherche->text();
        setBoxModeFont(txtRecherche, fontBefore);
        txtRecherche->setText(boxBefore);
        if (!greekOnly && latinLetterText(d.concordance)) {
            showMessage({latinLetterTextMessage(toQt(d.version)), kTitle, QMessageBox::Warning, {}});
            return;
        }
        const TypedScript textScript =
            !greekOnly && d.concordance == Concordance::TM ? TypedScript::Hebrew : TypedScript::Greek;
        if (refusedForScript(asTyped, textScript, greekOnly ? QStringLiteral("NA27") : toQt(d.version), this)) return;
        setBoxModeFont(txtRecherche, modeAfter);
        txtRecherche->setText(boxAfter);
    }
    // The question comes before anything changes: "Non" leaves the box, the version, the
    // status line and the windows as they were.
    if (d.askShortText && askQuestion({toQt(kShortTextQuestion), kTitle}) != QMessageBox::Yes) return;
    // A reference the go button refuses puts the selectors back as they were (below).
    const Passage selectorsBefore = selectors();
    const std::optional<Passage> shownBefore = lastShown_, refusedBefore = refused_;
    const bool versionTypedBefore = versionTyped_;

    // The version first: the box draws its new text in the letters of the version searched
    // ("tm ~yhil{a/" leaves "~yhil{a/" for the Masoretic text, in Hebrew letters).
    const QString text = toQt(d.text);
    if (fromQt(cboVersions->currentText()) != d.version) {
        const QScopedValueRollback<bool> own(boxSetsVersion, true);
        cboVersions->setEditText(toQt(d.version));
    }
    // A word searched in a text of other letters than the box's mode (« na logoj » typed in the
    // French mode) leaves the box in that text's letters, as a click in the box under its version
    // would: the box shows the word searched, and the statistics button charts it in that text.
    if (d.action == Action::Concordance && d.concordance != Concordance::HH) {
        const std::string_view wanted = d.concordance == Concordance::NA27 || d.concordance == Concordance::LXX ? "NA27"
                                        : d.concordance == Concordance::TM                                     ? "TM*"
                                                                                                               : "LSG";
        if (statsChoice(fromQt(boxModeFont(txtRecherche))).version != wanted)
            setBoxModeFont(txtRecherche, toQt(clickFont(d.version)));
    }
    if (txtRecherche->text() != text) txtRecherche->setText(text);
    drawBoxText(txtRecherche, cboVersions->currentText(), statusLine());
    // Greek or Hebrew typed in Unicode and searched in a text drawn in another font (a French
    // version) stays in the letters typed.
    // The letters typed are read back from the code they were put into (SPIonic for a form).
    // A lemma search's leading ")" stays as typed: in the Greek code, and drawn in the Greek
    // font, it is a breathing (a raised dot), so the letters typed are drawn in the plain font.
    const bool lemmaMark = asTyped.startsWith(QLatin1Char(')')) && d.text.starts_with(')');
    const QString typedLetters =
        unicode == TypedScript::None
            ? QString()
            : (lemmaMark ? QStringLiteral(")") : QString()) +
                  legacyLetters(std::string_view(d.text).substr(lemmaMark ? 1 : 0), codeFontOf(unicode, form));
    if (unicode != TypedScript::None) keepLettersShown(txtRecherche, typedLetters);
    if (unicode != TypedScript::None && lemmaMark) {
        QFont plain = txtRecherche->font();
        plain.setFamily(toQt(kFrenchFont));
        txtRecherche->setFont(plain);
    }

    if (d.action == Action::Query) {
        launch::frmRequete_Query(text);
        return;
    }
    try {
        setStatusLine(toQt(kSearchingStatus));
        // The status says the search ended, whatever its end (a window of its own, a message).
        const auto ended = qScopeGuard([this] { setStatusLine(toQt(kIdleStatus)); });
        // With "Remplacer les fenêtres", the windows open now go once a new page is there in
        // their place; a message, or an answer in a window of its own, closes nothing.
        const QList<QPointer<QMdiSubWindow>> replaced = childrenToReplace();
        switch (d.action) {
        case Action::Query:
        case Action::NothingToSearch:
            break;
        case Action::History:
            // The History opens in its own window: the pages in the main window stay.
            launch::frmPDF_Open(fullPath(kHistoryPdfPath), toQt(kHistoryCaption), d.page);
            return;
        case Action::GreekAnalysis:
            if (launch::fctMorphoGrec(text) && !replaced.isEmpty()) {
                // Tiled again once the windows it replaces have gone.
                closeReplaced(replaced);
                mnuWindowTileVertical_Click();
            }
            return;
        case Action::Reference:
            // The go button replaces the windows itself, once the passage is shown. A book typed
            // in Greek or Hebrew letters goes in those letters, as the user typed it, not in the
            // box's legacy code: the go button names it so if it refuses it.
            cboLivre->setEditText(unicode == TypedScript::None ? toQt(d.book)
                                                               : legacyLetters(d.book, codeFontOf(unicode, form)));
            cboChapitre->setEditText(toQt(d.chapter));
            cboverset->setEditText(toQt(d.verse));
            btnGo_Click();
            if (!lastShown_) {
                // Refused (an unknown book, a chapter the version lacks) and said: the selectors
                // show the last passage again, so that no other window takes the refused one.
                setSelectors(selectorsBefore);
                versionTyped_ = versionTypedBefore;
                lastShown_ = shownBefore;
                refused_ = refusedBefore;
                break;
            }
            mnuWindowTileVertical_Click();
            break;
        case Action::ReferenceMessage: {
            // Greek or Hebrew typed in Unicode is named as typed, not in the box's legacy code.
            QString said = toQt(d.message);
            if (unicode != TypedScript::None) said.replace(typed->trimmed(), asTyped);
            showMessage({said, kTitle, QMessageBox::Critical, {}});
            break;
        }
        case Action::VersionMessage:
            showMessage({toQt(d.message), kTitle, QMessageBox::Information, {}});
            break;
        case Action::LemmaSearch:
            // The search window answers beside the pages, which stay.
            launch::frmRecherche_Search(QStringLiteral("NA27"), text);
            break;
        case Action::Concordance:
            if (d.concordance == Concordance::HH) {
                // The list concordance window answers beside the pages, which stay. Greek typed
                // in Unicode goes as typed, which the window shows in its own Greek code; the
                // box takes it back, since the version's Greek font would draw the searches'
                // code wrongly (its acute "," as a comma).
                const bool greek = unicode == TypedScript::Greek;
                launch::frmVoruDurodu_Search(toQt("Hom\xE8re / H\xE9siode"), greek ? asTyped : text);
                if (greek) txtRecherche->setText(asTyped);
                return;
            }
            // A Latin-letter text's page heads itself with Greek or Hebrew as typed, not in the
            // searches' code (which it would show as Latin letters).
            const QString shown = latinLetterText(d.concordance) ? typedLetters : QString();
            if (launch::concordancePage(d.concordance, text, shown)) {
                auto* doc = new frmDocument;
                doc->ctlDoc->Navigate(std::filesystem::path(fullPath(d.resultPage).toStdString()));
                doc->setWindowTitle(resultTitle(d, fromQt(boxModeFont(txtRecherche)), unicode));
                doc->Show();
                closeReplaced(replaced);
                mnuWindowTileVertical_Click();
            }
            break;
        }
    } catch (const std::exception&) {
        // A file or window that cannot be opened ends the search quietly.
    }
    setStatusLine(toQt(kIdleStatus));
}

void frmMain::txtRecherche_KeyUp(BoxKey key) {
    const std::string before = fromQt(txtRecherche->text());
    const BoxKeyEffects e = boxKeyUp({before, fromQt(boxModeFont(txtRecherche)),
                                      fromQt(cboVersions->currentText())},
                                     key, fromQt(lastSearchKeyUpText_));
    if (e.hideKeyboards) cmdClav->hide();
    if (e.state.version != fromQt(cboVersions->currentText())) {
        const QScopedValueRollback<bool> own(boxSetsVersion, true);
        cboVersions->setEditText(toQt(e.state.version));
        // A version a box command chose takes a book of its own list, as a version picked does.
        if (const auto book = bookAfterVersionChange(e.state.version, fromQt(cboLivre->currentText())))
            startBookAt(*book);
    }
    if (toQt(e.state.font) != boxModeFont(txtRecherche)) setBoxModeFont(txtRecherche, toQt(e.state.font));
    // Only a text the key changed is written back: Greek or Hebrew typed in Unicode stays as typed.
    if (e.state.text != before) txtRecherche->setText(toQt(e.state.text));
    txtRecherche->setProperty(kEmptiedByCommand, e.state.text.empty() && (!before.empty() || txtRecherche->property(kEmptiedByCommand).toBool()));
    if (e.status) setStatusLine(toQt(*e.status));
    drawBoxText(txtRecherche, cboVersions->currentText(), statusLine());
    if (e.showKeyboards) cmdClav->show();
    lastSearchKeyUpText_ = txtRecherche->text();
    if (e.openOutsideProgram) launch::openPatristicsProgram();
}

void frmMain::searchFor(const QString& version, const QString& text, const QString& textFont) {
    {
        const QScopedValueRollback<bool> own(boxSetsVersion, true);
        cboVersions->setEditText(version);
    }
    setBoxModeFont(txtRecherche, textFont);
    txtRecherche->setText(text);
    btnRecherche_Click();
}

void frmMain::txtRecherche_Click() {
    txtRecherche->clear();
    lblRacine->clear();
    txtRecherche->setProperty(kEmptiedByCommand, false);
    QPalette palette = txtRecherche->palette();
    palette.setColor(QPalette::Text, Qt::black);
    txtRecherche->setPalette(palette);
    setDefaultButton(btnRecherche);
    setBoxFont(txtRecherche, clickFont(fromQt(cboVersions->currentText())), kClickFontSize);
    drawBoxText(txtRecherche, cboVersions->currentText(), statusLine());
}

void frmMain::txtRecherche_GotFocus() { setDefaultButton(btnRecherche); }
void frmMain::txtRecherche_Change() {
    setDefaultButton(btnRecherche);
    drawBoxText(txtRecherche, cboVersions->currentText(), statusLine());
}
void frmMain::txtRecherche_MouseMove() { showHoverText(toQt(kSearchBoxHover)); }
void frmMain::btnRecherche_MouseMove() { showHoverText(toQt(kSearchButtonHover)); }
void frmMain::btnStats_MouseMove() { showHoverText(toQt(kStatsButtonHover)); }
void frmMain::btnToutesFormes_MouseMove() { showHoverText(toQt(kLemmaButtonHover)); }
void frmMain::searchControl_LostFocus() { setStatusLine(currentCitation()); }

void frmMain::btnToutesFormes_Click() {
    if (!lemmaSearchAllowed(fromQt(cboVersions->currentText()))) {
        showMessage({toQt(kLemmaSearchNA27Only), QStringLiteral("Recherche lemmatique"), QMessageBox::Information, {}});
        return;
    }
    const std::optional<QString> typed = searchBoxText(this);
    if (!typed) return;
    if (const std::optional<QString> lemma = launch::frmRecherche_Lemma(QStringLiteral(")") + *typed))
        lblRacine->setText(*lemma);
}

void frmMain::btnStats_Click() {
    lblRacine->clear();
    const std::optional<QString> typed = searchBoxText(this);
    if (!typed) return;
    const StatsChoice choice = statsChoice(fromQt(boxModeFont(txtRecherche)));
    launch::frmRecherche_Stats(toQt(choice.version), choice.range, *typed);
}

// ---- the dictionary box --------------------------------------------------------------------

DictionaryOption frmMain::dictionaryChoice() const {
    for (const DictionaryOptionRow& row : kDictionaryOptions)
        if (auto* option = findChild<QRadioButton*>(toQt(row.name)); option && option->isChecked()) return row.option;
    return DictionaryOption::Ency;
}

void frmMain::btnDico_Click() {
    setStatusLine(toQt(kDictionaryBusyStatus));
    setDefaultButton(btnDico);
    const QString word = txtDico->text();
    if (nothingToLookUp(dictionaryChoice(), fromQt(word))) {
        const auto* option = findChild<QRadioButton*>(toQt(dictionaryOption(dictionaryChoice()).name));
        showMessage({toQt(kNothingToLookUpMessage), option ? option->text() : QStringLiteral("Dictionnaires"),
                     QMessageBox::Information, {}});
        setStatusLine(toQt(kIdleStatus));
        return;
    }
    switch (dictionaryChoice()) {
    case DictionaryOption::Grec: launch::frmDicoGrNT_Search(word); break;
    case DictionaryOption::Hebreu: launch::frmDicoHebreu_Search(word); break;
    case DictionaryOption::Latin: launch::frmDicoLatFr_Search(word); break;
    case DictionaryOption::Zarudov: launch::frmZarudov_Analyse(word); break;
    case DictionaryOption::Ency: {
        if (const QString refusal = encyclopediaWordRefusal(word); !refusal.isEmpty()) {
            showMessage({refusal, optEncy->text(), QMessageBox::Information, {}});
            break;
        }
        const EncyclopediaRequest request = encyclopediaRequest(fromQt(word));
        launch::fctEncyFr(toQt(request.word), request.complete);
        break;
    }
    }
    setStatusLine(toQt(kIdleStatus));
}

void frmMain::txtDico_GotFocus() {
    txtDico->clear();
    setDefaultButton(btnDico);
    const bool chosen = optHebreu->isChecked() || optGrec->isChecked() || optLatin->isChecked() ||
                        optEncy->isChecked() || optZarudov->isChecked();
    if (chosen) setBoxFont(txtDico, dictionaryOption(dictionaryChoice()).font, kDictionaryFontSize);
}

void frmMain::txtDico_Click() { setDefaultButton(btnDico); }

void frmMain::dictionaryOption_MouseMove(DictionaryOption option) {
    showHoverText(toQt(dictionaryOption(option).hover));
}

// ---- the result list -------------------------------------------------------------------------

void frmMain::Command3_Click() {
    lblRacine->clear();
    // An empty box is said as Enter in it says it.
    if (txtRecherche->text().trimmed().isEmpty()) {
        showMessage({toQt(kNothingToSearchMessage), kTitle, QMessageBox::Information, {}});
        txtRecherche->setFocus();
        return;
    }
    const TypedScript unicode = typedScript(txtRecherche->text());
    const std::optional<ResultListChoice> choice = resultListChoice(fromQt(cboVersions->currentText()));
    if (!choice) {
        showMessage({toQt(kResultListUnavailable), kTitle, QMessageBox::Information, {}});
        return;
    }
    // Greek or Hebrew in a text of Latin letters would list nothing: said as the search button
    // says it, before the box is read, so that it keeps the word as typed.
    if (unicode != TypedScript::None && (choice->finder == Finder::LSG || choice->finder == Finder::TMNT)) {
        showMessage({latinLetterTextMessage(cboVersions->currentText()), kTitle, QMessageBox::Warning, {}});
        return;
    }
    const bool form = readsAForm(this, txtRecherche->text());
    const std::optional<QString> typed = searchBoxText(this);  // as typed, blanks included
    if (!typed) return;
    const QString word = *typed;
    // Greek or Hebrew typed in Unicode heads the list as typed, not in the searches' code.
    const QString shown =
        unicode == TypedScript::None ? QString() : legacyLetters(fromQt(word), codeFontOf(unicode, form));
    const std::optional<FindResult> found =
        launch::find(choice->finder, word, fromQt(cboVersions->currentText()) == "JOS",
                     choice->form == ResultForm::FinderPage ? shown : QString());
    if (!found) return;
    if (!found->message.empty()) showMessage({toQt(found->message), kTitle, QMessageBox::Warning, {}});
    // The list goes straight into its window: the user's clipboard is left alone.
    const QString caption = toQt(kResultListCaption);
    if (choice->form == ResultForm::PlainText) {
        auto* list = new rtfDoc;
        QString text = toQt(resultListText(fromQt(word), *found));
        if (!shown.isEmpty()) text.replace(text.indexOf(QLatin1Char('"')) + 1, word.size(), shown);
        list->rtf->setPlainText(text);
        list->setWindowTitle(caption);
        list->Show();
    } else {
        auto* doc = new frmDocument;
        doc->setWindowTitle(caption);
        // The finder's page was written by the finder (which says when it cannot be).
        if (choice->form == ResultForm::FinderPage)
            doc->ctlDoc->Navigate(std::filesystem::path(fullPath(kResultListPagePath).toStdString()));
        else
            showBuiltPage(doc->ctlDoc, kResultListPagePath, resultListPage(fromQt(word), choice->form, *found));
        doc->Show();
    }
    mnuWindowTileVertical_Click();
}

void frmMain::Command3_MouseMove() { showHoverText(toQt(kResultListHover)); }

// ---- the "Outils" menu -----------------------------------------------------------------------

void frmMain::mnuAGI_Click() { launch::frmGrammaire_Open(); }

void frmMain::mnuApparat_Click() {
    const QString book = cboLivre->currentText();
    const QString chapter = cboChapitre->currentText();
    const QString caption = toQt(apparatusCaption(fromQt(book), fromQt(chapter), fromQt(cboverset->currentText())));
    const std::optional<QString> address = launch::fctLaParola(book, chapter);
    if (!address) return;
    auto* doc = new frmDocument;
    doc->ctlDoc->Navigate(*address);
    doc->setWindowTitle(caption);
    doc->Show();
    mnuWindowTileVertical_Click();
}

void frmMain::mnuBibliographie_Click() { launch::frmBiblio_Open(); }
void frmMain::mnuBibliotheque_Click() { launch::frmBibliotheque_Open(); }
void frmMain::mnuConcordance_Click() { launch::frmVoruDurodu_Open(QStringLiteral("LSG")); }

void frmMain::mnuCom_Click() {
    launch::frmCommentaires_Open(cboLivre->currentText(), cboChapitre->currentText(), cboverset->currentText());
}

void frmMain::mnuDicoGF_Click() { launch::frmDicoGrNT_Open(); }
void frmMain::mnuDicoHF_Click() { launch::frmDicoHebreu_Open(); }
void frmMain::mnuLatinF_Click() { launch::frmDicoLatFr_Open(); }

void frmMain::mnuIP_Click() { launch::frmInterlinearGlossor_Open(); }

void frmMain::linearGroup(std::string_view item) {
    for (const LinearGroup& g : kLinearGroups)
        if (g.item == item)
            launch::frmConcord_Parallel(toQt(g.group), trimmed(cboLivre), trimmed(cboChapitre), trimmed(cboverset),
                                        g.modal);
}

void frmMain::mnuLPve_Click() { linearGroup("mnuLPve"); }
void frmMain::mnuLPla_Click() { linearGroup("mnuLPla"); }
void frmMain::mnuLPfr_Click() { linearGroup("mnuLPfr"); }
void frmMain::mnuLPangl_Click() { linearGroup("mnuLPangl"); }

void frmMain::mnuLinearGlossorOuvrir_Click() { launch::frmConcord_Open(fullPath(kLinearGlossorStartPage)); }

void frmMain::mnuNP_Click() {
    if (!launch::frmNotesNET_WritePage()) return;
    auto* doc = new frmDocument;
    doc->setWindowTitle(QStringLiteral("NET Bible Notes"));
    doc->ctlDoc->Navigate(std::filesystem::path(fullPath(kNetNotesPage).toStdString()));
    doc->Show();
    // The notes window was loaded for the page only; the analysis window's mark is not flipped.
    Forms::unload<frmNotesNET>();
    mnuWindowTileVertical_Click();
}

void frmMain::mnuPPr_Click() {
    // The testament of the analysis window's book, or of the selectors' book while that window
    // shows no passage (the window then opens on the selectors' passage).
    std::string book = trim(fromQt(Forms::get<frmBible>()->cboLivre->currentText()));
    if (book.empty()) book = trim(fromQt(cboLivre->currentText()));
    launch::frmParallel_Open(toQt(parallelFirstVersion(book)), cboVersions->currentText(), cboLivre->currentText(),
                             cboChapitre->currentText(), cboverset->currentText());
}

void frmMain::mnuPhraseGlossor_Click() {
    launch::frmLinear_Open(cboLivre->currentText(), trimmed(cboChapitre), trimmed(cboverset));
}

void frmMain::mnuRechercherCriteres_Click() { launch::frmRecherche_Open(); }
void frmMain::mnuRequete_Click() { launch::frmRequete_Open(); }
void frmMain::mnuRoot_Click() { launch::frmRoot_Open(); }
void frmMain::mnuZarudov_Click() { launch::frmZarudov_Open(); }
void frmMain::mnuVocabBuilder_Click() { launch::frmVocabLearn_Open(); }

// ---- the "Exegese" menu ----------------------------------------------------------------------

void frmMain::mnuRWP_Click() { launch::frmBible_mnuRWP(); }

void frmMain::mnuQRGP_Click() {
    launch::fctQuellor(cboLivre->currentText(), cboChapitre->currentText(), cboverset->currentText());
}

void frmMain::mnuTSK_Click() {
    const std::optional<int> lines =
        launch::fctLireTSK(cboLivre->currentText(), cboChapitre->currentText(), cboverset->currentText());
    if (!lines) return;
    mnuWindowTileVertical_Click();
    if (tskOutcome(*lines) == TskOutcome::Window) launch::frmTSK_Show();
    else showMessage({toQt(kTskEmptyMessage), toQt(kTskTitle), QMessageBox::Information, {}});
}

}  // namespace orvanel::ui
