#include "ui/dictionaries/frmDicoHebreu.h"
#include "ui/display/messages.h"
#include "ui/dictionaries/occurrence_click.h"
#include "ui/dictionaries/reference_lexicon_menu.h"

#include "core/analysis/dispatch.h"
#include "core/dictionaries/hebrew/hebrew_dictionary.h"
#include "core/dictionaries/shared/reference_lexicons.h"
#include "core/dictionaries/shared/occurrences.h"
#include "core/dictionaries/strong/strong_lookups.h"
#include "core/text/cp1252.h"
#include "core/text/settings.h"
#include "ui/analysis/frmBible.h"
#include "ui/platform/appdata.h"
#include "ui/platform/shell.h"
#include "ui/platform/text.h"
#include "ui/studytools/keyboards.h"
#include "ui/display/frmDocument.h"
#include "ui/display/typed_text.h"
#include "ui/platform/webbrowser.h"
#include "ui/views/page_actions.h"
#include "ui/shell/frmBrowser.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/forms.h"
#include "ui/shell/launchers.h"
#include "ui/shell/questions.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace orvanel::ui {

namespace {

const QString kHebrewToFrench = QStringLiteral("hébreu > français");
const QString kFrenchToHebrew = QStringLiteral("français > hébreu");
constexpr std::string_view kCopyFile = "\\tools\\copie_dicoheb.txt";
// The text whose tags the occurrence counts come from (neg.txt), named in the count.
constexpr std::string_view kCountedText = "NEG";
// Hebrew typed in Unicode reaches the dictionary's word keys in the OLB code.
constexpr LegacyCodes kOlbCodes{GreekCode::Bwgrkn, HebrewCode::OLB};

void fillList(QListWidget* list, const std::vector<std::string>& items) {
    list->clear();
    for (const auto& item : items) list->addItem(toQt(item));
}

}  // namespace

frmDicoHebreu::frmDicoHebreu(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      txtRecherche(new QLineEdit(this)),
      Check1(new QCheckBox(kHebrewToFrench, this)),
      Command2(new QPushButton(QStringLiteral("?"), this)),
      lstRefs(new QListWidget(this)),
      lstChoix(new QListWidget(this)),
      lstStrong(new QListWidget(this)),
      lblOcc(new QLabel(this)),
      lblStrong(new QLabel(this)),
      btnSon(new QPushButton(QStringLiteral("Son"), this)),
      Label2(new QPushButton(QStringLiteral("Copier les Résultats"), this)),
      web(new WebBrowser(this)),
      txtHebreu(new QLineEdit(this)),
      txtPrononciation(new QLineEdit(this)),
      txtFrancais(new QLineEdit(this)),
      txtNotes(new QTextEdit(this)),
      btnAjouter(new QPushButton(QStringLiteral("&Ajouter"), this)),
      btnEffacer(new QPushButton(QStringLiteral("&Effacer"), this)),
      Command1(new QPushButton(QStringLiteral("<>"), this)),
      Label5(new QLabel(QStringLiteral("Prononciation"), this)),
      Command4(new QPushButton(QStringLiteral("+"), this)),
      mnuDicos(new QMenu(this)),
      Command3(new QPushButton(QStringLiteral("Clavier"), this)),
      Label10(new QPushButton(QStringLiteral("X"), this)),
      btnFermer(new QPushButton(QStringLiteral("&Fermer"), this)) {
    setWindowTitle(QStringLiteral("Dictionnaire Hébreu / Français de l'Ancien Testament"));
    resize(760, 560);
    auto* grid = new QGridLayout(this);
    grid->addWidget(txtRecherche, 0, 0, 1, 2);
    grid->addWidget(Command2, 0, 2);
    grid->addWidget(Check1, 1, 0);
    grid->addWidget(lblStrong, 1, 1);
    grid->addWidget(btnSon, 1, 2);
    grid->addWidget(lblOcc, 2, 0);
    grid->addWidget(Command4, 0, 3);
    grid->addWidget(Command3, 1, 3);
    grid->addWidget(Label10, 2, 3);
    Command2->setToolTip(QStringLiteral("chercher !"));
    Command3->setToolTip(QStringLiteral("Clavier hébreu / Aide à la saisie"));
    Command4->setToolTip(QStringLiteral("Consulter les autres dictionnaires de Orvanel"));
    Check1->setChecked(true);
    Check1->setToolTip(QStringLiteral("Cliquez ici pour changer le sens de traduction"));
    lblStrong->setToolTip(QStringLiteral("Consulter la définition complète dans le GESENIUS*"));
    btnSon->setToolTip(QStringLiteral("Prononcer le mot d'origine*"));
    lblOcc->setAlignment(Qt::AlignCenter);
    Label10->setToolTip(QStringLiteral("Fermer cette fenêtre"));
    lstChoix->setFont(QFont(QStringLiteral("HebrewUniversal"), 16, QFont::Bold));
    connect(Label10, &QPushButton::clicked, this, &QWidget::close);
    connect(btnFermer, &QPushButton::clicked, this, &QWidget::close);
    connect(Command4, &QPushButton::clicked, this, &frmDicoHebreu::Command4_Click);
    Command3->setObjectName(QStringLiteral("Command3"));
    connect(Command3, &QPushButton::clicked, this, &frmDicoHebreu::Command3_Click);
    lblStrong->setCursor(Qt::PointingHandCursor);
    lblStrong->installEventFilter(this);
    connect(btnSon, &QPushButton::clicked, this, &frmDicoHebreu::btnSon_Click);
    fillReferenceLexiconMenu(mnuDicos, referenceLexicons(), [this](const ReferenceLexicon& work) { openReferenceLexicon(work); });
    grid->addWidget(Label2, 2, 1, 1, 2);
    auto* lists = new QVBoxLayout;
    lists->addWidget(new QLabel(QStringLiteral("Références"), this));
    lists->addWidget(lstRefs);
    lists->addWidget(new QLabel(QStringLiteral("Choix possibles"), this));
    lists->addWidget(lstChoix);
    grid->addLayout(lists, 3, 0, 2, 1);
    grid->addWidget(web, 3, 1, 2, 3);
    auto* edit = new QWidget(this);
    auto* editGrid = new QGridLayout(edit);
    editGrid->addWidget(new QLabel(QStringLiteral("Hébreu"), edit), 0, 0);
    editGrid->addWidget(txtHebreu, 0, 1);
    editGrid->addWidget(Command1, 0, 2);
    editGrid->addWidget(Label5, 1, 0);
    editGrid->addWidget(txtPrononciation, 1, 1);
    editGrid->addWidget(new QLabel(QStringLiteral("Français"), edit), 2, 0);
    editGrid->addWidget(txtFrancais, 2, 1);
    editGrid->addWidget(txtNotes, 3, 0, 1, 3);
    editGrid->addWidget(btnAjouter, 4, 1);
    editGrid->addWidget(btnEffacer, 4, 2);
    editGrid->addWidget(btnFermer, 4, 3);
    grid->addWidget(edit, 5, 0, 1, 3);
    edit->setVisible(false);
    edit->setObjectName(QStringLiteral("editPanel"));

    // The count, the number and the direction keep the room of their longest text, so that the
    // lists and the page under them keep their places from one search to the next.
    lblOcc->setFixedWidth(
        lblOcc->fontMetrics().horizontalAdvance(toQt(occurrencesInVersesLabel(9999, 9999, kCountedText))));
    lblStrong->setFixedWidth(lblStrong->fontMetrics().horizontalAdvance(toQt(strongNumberLabel("99999"))));
    Check1->setText(kFrenchToHebrew);
    const int directionWidth = Check1->sizeHint().width();
    Check1->setText(kHebrewToFrench);
    Check1->setMinimumWidth(std::max(directionWidth, Check1->sizeHint().width()));
    lstStrong->setVisible(false);
    btnSon->setVisible(false);
    txtPrononciation->setToolTip(QStringLiteral("Cliquez ici pour écouter la prononciation de ce mot"));
    Command1->setToolTip(QStringLiteral("Cliquez ici pour inverser votre mot hébreu"));
    txtRecherche->setFont(QFont(QStringLiteral("OLBHEB"), 14));
    txtHebreu->setFont(txtRecherche->font());  // the word entered, in Hebrew letters as searched
    // The box keeps one height in each of its fonts, and the rows under it their places.
    {
        int height = txtRecherche->sizeHint().height();
        for (const QFont& f : {QFont(QStringLiteral("MS Sans Serif"), 10), QFont(QStringLiteral("HebrewUniversal"), 16)}) {
            QLineEdit probe;
            probe.setFont(f);
            height = std::max(height, probe.sizeHint().height());
        }
        txtRecherche->setFixedHeight(height);
    }
    QSizePolicy son = btnSon->sizePolicy();
    son.setRetainSizeWhenHidden(true);
    btnSon->setSizePolicy(son);
    lblOcc->setMinimumHeight(lblOcc->fontMetrics().height());
    txtRecherche->installEventFilter(this);
    Command2->setDefault(true);

    // On opening: the start page.
    if (const auto start = dataFolder().find(kHebrewDictionaryStartPage)) web->Navigate(*start);

    connect(Command2, &QPushButton::clicked, this, &frmDicoHebreu::Command2_Click);
    connect(txtRecherche, &QLineEdit::returnPressed, this, &frmDicoHebreu::Command2_Click);
    connect(Check1, &QCheckBox::clicked, this, &frmDicoHebreu::Check1_Click);
    connect(lstChoix, &QListWidget::itemClicked, this, &frmDicoHebreu::lstChoix_Click);
    connect(lstRefs, &QListWidget::itemClicked, this, &frmDicoHebreu::lstRefs_Click);
    connect(Label2, &QPushButton::clicked, this, &frmDicoHebreu::Label2_Click);
    connect(btnAjouter, &QPushButton::clicked, this, &frmDicoHebreu::btnAjouter_Click);
    connect(btnEffacer, &QPushButton::clicked, this, &frmDicoHebreu::btnEffacer_Click);
    connect(Command1, &QPushButton::clicked, this, &frmDicoHebreu::Command1_Click);

    // The context menu reaches the edit-mode prompt and the abbreviations.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        QMenu menu(this);
        menu.addAction(QStringLiteral("Mode Edition"), this, [this] {
            bool ok = false;
            const QString code = QInputDialog::getText(
                this, QStringLiteral("Mode Edition"),
                QStringLiteral("Vous allez modifier le lexique de Orvanel.\n\nVeuillez sasisir le mot de passe !"),
                QLineEdit::Password, {}, &ok);
            if (ok) enterEditMode(code);
        });
        menu.addAction(QStringLiteral("Abréviations"), this, [this] {
            showMessage({QStringLiteral("Abbréviations :\n- S + numéro = Numéro strong\n- EP : Etude Perspicaces des Ecritures "
                               "(2 vol.)\n- BDB : Brown-Driver-Briggs Hebrew and Chaldee Lexicon, Hendrikson "
                               "Publishers, 7e éd.\n- DHAB: Dictionnaire d'Hébreu et d'Araméen Bibliques, Ph. "
                               "Reymond, éd. CERF/SBF, 2002"),
                         windowTitle(), QMessageBox::Information, {}, this});
        });
        menu.exec(mapToGlobal(at));
    });
}

void frmDicoHebreu::keyPressEvent(QKeyEvent* event) {
    // Escape closes the window, but not from the fields of an entry being written: a key
    // pressed there does not throw the entry away.
    const QWidget* focus = focusWidget();
    const bool inEntry = editMode_ && (focus == txtHebreu || focus == txtPrononciation || focus == txtFrancais ||
                                       focus == txtNotes);
    if (event->key() == Qt::Key_Escape && !inEntry) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool frmDicoHebreu::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtRecherche && event->type() == QEvent::MouseButtonPress) txtRecherche_Click();
    if (watched == lblStrong && event->type() == QEvent::MouseButtonPress) lblStrong_Click();
    return QWidget::eventFilter(watched, event);
}

void frmDicoHebreu::showPage(const std::string& html) {
    shownPage_ = html;
    showBuiltPage(web, kStrongScratchPage, html);
}

void frmDicoHebreu::searchWord(const QString& word, bool french) {
    if (french != (Check1->text() == kFrenchToHebrew)) Check1_Click();
    txtRecherche->setText(word);
    Command2_Click();
}

void frmDicoHebreu::clearChoices() {
    lstChoix->clear();
    lstStrong->clear();
}

void frmDicoHebreu::Command2_Click() {
    // A Hebrew search takes Hebrew letters, a French one Latin letters: another script is said,
    // not turned into letters the search would take for Hebrew.
    const TypedScript takes = Check1->text() == kHebrewToFrench ? TypedScript::Hebrew : TypedScript::None;
    if (refusedForBox(txtRecherche->text(), takes, this)) return;
    // Hebrew is sought in the OLB code, whatever font a chosen head word left in the box.
    const std::optional<std::string> typed = readTypedBox(txtRecherche, kOlbCodes, this);
    if (!typed) return;
    const std::string& box = *typed;
    const std::string word = hebrewDictionarySearchWord(box);
    if (word.empty()) return;
    const DataFolder& data = dataFolder();
    lstRefs->clear();
    if (Check1->text() != kHebrewToFrench) {
        const auto result = fctFrancaisHebreuStrong(data, word);
        lstChoix->clear();
        lstStrong->clear();
        for (const auto& choice : result.choices) {
            lstStrong->addItem(toQt(choice.number));
            lstChoix->addItem(toQt(choice.headWord));
        }
        choicesTakeClicks_ = true;
        showPage(result.message.empty() ? result.page : result.message);
        return;
    }
    // A Hebrew word sought anew: the choices left by another search (the Greek dictionary's
    // Hebrew equivalents of its word) are not this word's.
    clearChoices();
    const auto result = fctHebreuFrancaisStrong(data, word);
    fillList(lstRefs, result.references);
    lblOcc->setText(toQt(occurrencesInVersesLabel(result.occurrences, lstRefs->count(), kCountedText)));
    lblStrong->setText(result.number.empty() ? QString() : toQt(strongNumberLabel(result.number)));
    btnSon->setVisible(!result.number.empty());
    data.writeWhole(kOccurrenceListFile, hebrewOccurrenceListText(result.references));
    showPage(!result.message.empty() && result.number.empty() ? result.message
                                                                : hebrewSearchPage(trim(box), result.definition));
}

void frmDicoHebreu::Check1_Click() {
    const bool toFrench = Check1->text() == kHebrewToFrench;
    Check1->setText(toFrench ? kFrenchToHebrew : kHebrewToFrench);
    // The tick follows the caption, whoever switched the direction.
    Check1->setChecked(!toFrench);
    txtRecherche->setFont(toFrench ? QFont(QStringLiteral("MS Sans Serif"), 10) : QFont(QStringLiteral("OLBHEB"), 14));
}

void frmDicoHebreu::txtRecherche_Click() {
    btnSon->setVisible(false);
    lblStrong->clear();
    lstStrong->clear();
    lblOcc->clear();
    lstRefs->clear();
    lstChoix->clear();
    txtRecherche->clear();
    if (const auto start = dataFolder().find(kHebrewDictionaryStartPage)) web->Navigate(*start);
    QFont font = txtRecherche->font();
    font.setFamily(Check1->text() == kHebrewToFrench ? QStringLiteral("OLBHEB") : QStringLiteral("MS Sans Serif"));
    txtRecherche->setFont(font);
}

void frmDicoHebreu::lstChoix_Click() {
    if (!choicesTakeClicks_) return;
    const int row = lstChoix->currentRow();
    if (row < 0 || row >= lstStrong->count()) return;
    lstStrong->setCurrentRow(row);
    const std::string number = fromQt(lstStrong->item(row)->text());
    Check1->setText(kHebrewToFrench);
    Check1->setChecked(true);
    txtRecherche->setFont(QFont(QStringLiteral("HebrewUniversal"), 16));
    txtRecherche->setText(lstChoix->item(row)->text());
    const auto result = hebrewChoice(dataFolder(), number);
    lblStrong->setText(toQt(strongNumberLabel(number)));
    btnSon->setVisible(true);
    showPage(result.page);
    fillList(lstRefs, result.references);
    lblOcc->setText(toQt(occurrencesInVersesLabel(result.occurrences, lstRefs->count(), kCountedText)));
}

void frmDicoHebreu::lstRefs_Click() {
    if (QListWidgetItem* item = lstRefs->currentItem())
        showOccurrenceInAnalysisWindow(item->text(), QStringLiteral("BHS+"));
}

void frmDicoHebreu::Label2_Click() {
    // The references shown, in the layout of the occurrence list file: a choice click shows its
    // own, which no other window's search can have overwritten.
    std::vector<std::string> references;
    for (int i = 0; i < lstRefs->count(); ++i) references.push_back(fromQt(lstRefs->item(i)->text()));
    if (references.empty()) return sayNothingToCopy(this);
    const std::string text = hebrewOccurrenceCopyText(hebrewOccurrenceListText(references));
    QApplication::clipboard()->setText(toQt(text));
    launch::showCopyInEditor(this, windowTitle().trimmed(), kCopyFile, text + "\r\n");
}

bool frmDicoHebreu::enterEditMode(const QString& accessCode) {
    if (accessCode != settingText("hebrew_lexicon_access_code")) return false;
    editMode_ = true;
    choicesTakeClicks_ = false;
    findChild<QWidget*>(QStringLiteral("editPanel"))->setVisible(true);
    btnAjouter->setVisible(true);
    btnAjouter->setEnabled(true);
    Command1->setVisible(true);
    txtPrononciation->setVisible(true);
    Label5->setVisible(true);
    return true;
}

// Leaves the edit mode: the panel goes, the choice click works again.
void frmDicoHebreu::leaveEditMode() {
    editMode_ = false;
    choicesTakeClicks_ = true;
    findChild<QWidget*>(QStringLiteral("editPanel"))->setVisible(false);
}

void frmDicoHebreu::closeEvent(QCloseEvent* event) {
    // An entry typed and not added to the lexicon is not thrown away unasked.
    const bool unsaved = editMode_ && !(txtHebreu->text().isEmpty() && txtPrononciation->text().isEmpty() &&
                                        txtFrancais->text().isEmpty() && txtNotes->toPlainText().isEmpty());
    if (unsaved && askQuestion({QStringLiteral("L'entrée en cours n'a pas été ajoutée au lexique.\n\n"
                                               "Fermer quand même ?"),
                                windowTitle(), QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::No, this}) != QMessageBox::Yes) {
        event->ignore();
        return;
    }
    leaveEditMode();
    // The keyboard map serves this window only: it goes with it.
    Forms::unload<frmClavierOlbheb>();
    QWidget::closeEvent(event);
    // Closing unloads the window: its word, lists, labels, page and direction go with it, and the
    // next use starts afresh. Only the default instance is unloaded, and only if it is still the
    // one closed (a caller may have unloaded it and loaded a new one meanwhile).
    if (event->isAccepted()) Forms::unloadOnceClosed(this);
}

void frmDicoHebreu::btnAjouter_Click() {
    // The lexicon is Hebrew: a word in other letters is said, and nothing is written.
    if (refusedForBox(txtHebreu->text(), TypedScript::Hebrew, this)) return;
    const std::optional<std::string> hebrew = readTypedBox(txtHebreu, kOlbCodes, this);
    if (!hebrew) return;
    const HebrewLexiconEntry entry{*hebrew, fromQt(txtPrononciation->text()),
                                   fromQt(txtFrancais->text()), fromQt(txtNotes->toPlainText())};
    const auto result = appendHebrewLexiconRecord(dataFolder(), entry);
    if (!result.ok) {
        showMessage({toQt(result.message), windowTitle(), QMessageBox::Warning, {}, this});
        return;
    }
    btnEffacer_Click();
}

void frmDicoHebreu::btnEffacer_Click() {
    if (editMode_) choicesTakeClicks_ = false;
    txtHebreu->clear();
    txtPrononciation->clear();
    txtFrancais->clear();
    txtNotes->clear();
}

void frmDicoHebreu::Command1_Click() {
    if (refusedForBox(txtHebreu->text(), TypedScript::Hebrew, this)) return;
    // Hebrew letters typed in Unicode come out of their conversion in display order already.
    const bool unicode = typedScript(txtHebreu->text()) == TypedScript::Hebrew;
    if (const std::optional<std::string> hebrew = readTypedBox(txtHebreu, kOlbCodes, this); hebrew && !unicode)
        txtHebreu->setText(toQt(reverseHebrewWord(*hebrew)));
}

}  // namespace orvanel::ui

namespace orvanel::ui {

void frmDicoHebreu::Command4_Click() { mnuDicos->popup(QCursor::pos()); }

bool frmDicoHebreu::openReferenceLexicon(const ReferenceLexicon& work) {
    const std::string number = strongNumberOfLabel(fromQt(lblStrong->text()));
    if (work.procedure == "mnuBiblos_Click" && lblStrong->text().isEmpty()) {
        showMessage({QStringLiteral("Dictionnaire bas\u00E9 sur les num\u00E9ros Strong. Vous devez d'abord rechercher un mot"),
                     windowTitle(), QMessageBox::Information, {}, this});
        return false;
    }
    return ui::openReferenceLexicon(this, work, fromQt(txtRecherche->text()), number);
}

void frmDicoHebreu::lblStrong_Click() {
    const std::string number = strongNumberOfLabel(fromQt(lblStrong->text()));
    QString host = webSetting("strong_lexicon_site");
    if (number.empty()) return;
    if (host.isEmpty()) {
        showMessage({toQt(noSiteMessage("strong_lexicon_site")), windowTitle(), QMessageBox::Information, {}, this});
        return;
    }
    auto* browser = Forms::get<frmBrowser>();
    while (host.endsWith(QLatin1Char('/'))) host.chop(1);
    browser->setAddress(host + QStringLiteral("/cgi-bin/words.pl?strongs=H") + percentEncoded(number) +
                         QStringLiteral("&page=1&flag_full=1"));
    browser->show();
}

void frmDicoHebreu::btnSon_Click() {
    // The pronunciation page of the Strong result window, loaded unseen.
    std::string number = strongNumberOfLabel(fromQt(lblStrong->text()));
    const QString page = webSetting("strong_pronunciation_page");
    if (number.empty() || page.isEmpty()) return;
    while (number.size() < 4) number.insert(0, "0");
    auto* browser = Forms::get<frmBrowser>();
    browser->loadHidden(AddressBuilder(page).text(number).fixed(QStringLiteral("h")).toString());
}

void frmDicoHebreu::Command3_Click() { frmClavierOlbheb::open(); }

}  // namespace orvanel::ui
