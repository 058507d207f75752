#include "ui/commentaries/frmNTPapyri.h"

#include "core/commentaries/manuscripts.h"
#include "ui/analysis/frmBible.h"
#include "ui/display/messages.h"
#include "ui/platform/appdata.h"
#include "ui/platform/text.h"
#include "ui/platform/units.h"
#include "ui/shell/forms.h"

#include <QApplication>
#include <QComboBox>
#include <QPointer>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextCursor>

#include <optional>

namespace orvanel::ui {

namespace {

const QString kMainMode = QStringLiteral("GNT mss");
const QString kPapyriMode = QStringLiteral("papyri uniquement");
const QString kCompleteMode = QStringLiteral("Liste complète");

// A list file's text; a missing file reads as empty, said once by `tell`.
std::string listText(std::string_view legacyPath, QWidget* owner, bool tell) {
    if (const auto text = dataFolder().read(legacyPath)) return *text;
    if (tell)
        showMessage({QStringLiteral("La liste des manuscrits %1 est introuvable.")
                         .arg(toQt(dataFolder().placesLookedIn(legacyPath))),
                     QStringLiteral("Orvanel"), QMessageBox::Warning, {}, owner});
    return {};
}

QLabel* caption(const QString& text, QWidget* parent) { return new QLabel(text, parent); }

QPlainTextEdit* multiLine(QWidget* parent) {
    auto* box = new QPlainTextEdit(parent);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return box;
}

}  // namespace

frmNTPapyri::frmNTPapyri(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      cboversion(new QComboBox(this)),
      cboChoix(new QComboBox(this)),
      txtPapyrus(new QLineEdit(this)),
      btnGo(new QPushButton(QStringLiteral("ok"), this)),
      txtDate(new QLineEdit(this)),
      txtCategorie(multiLine(this)),
      txtcontenu(multiLine(this)),
      lstContenu(new QListWidget(this)),
      lblNombre(new QLabel(this)),
      txtNom(multiLine(this)),
      btnFermer(new QLabel(QStringLiteral("X"), this)),
      Command1(new QPushButton(QStringLiteral("X"), this)) {
    setWindowTitle(QStringLiteral("  Manuscrits du Nouveau Testament"));
    setFixedSize(twipsToPixelsX(4800, this), twipsToPixelsY(6360, this));
    placeInTwips(cboversion, 60, 60, 1800, 315);
    placeInTwips(cboChoix, 1920, 60, 1800, 315);
    placeInTwips(txtPapyrus, 1920, 60, 1800, 315);
    placeInTwips(btnGo, 3780, 60, 495, 315);
    placeInTwips(btnFermer, 4380, 60, 300, 315);
    placeInTwips(caption(QStringLiteral("Date approximative (siècle)"), this), 60, 480, 4680, 255);
    placeInTwips(txtDate, 60, 735, 4680, 315);
    placeInTwips(caption(QStringLiteral("Catégorie"), this), 60, 1110, 4680, 255);
    placeInTwips(txtCategorie, 60, 1365, 4680, 735);
    placeInTwips(caption(QStringLiteral("Contenu"), this), 60, 2160, 1200, 255);
    placeInTwips(lblNombre, 1320, 2160, 3420, 255);
    placeInTwips(txtcontenu, 60, 2415, 4680, 1695);
    placeInTwips(lstContenu, 60, 2415, 4680, 1695);
    placeInTwips(caption(QStringLiteral("Autres informations (nom, localisation)"), this), 60, 4170, 4680, 255);
    placeInTwips(txtNom, 60, 4425, 4680, 1815);
    Command1->setGeometry(0, 0, 0, 0);
    Command1->hide();
    widenForTitle(this);

    cboversion->setEditable(true);
    cboversion->setEditText(kMainMode);
    cboChoix->setEditable(true);
    cboChoix->setToolTip(QStringLiteral("Les manuscrits sont classés par date"));
    txtPapyrus->hide();
    lstContenu->hide();
    btnGo->setDefault(true);
    txtCategorie->setReadOnly(true);
    QFont italic = lblNombre->font();
    italic.setItalic(true);
    lblNombre->setFont(italic);
    QFont bold(QStringLiteral("MS Sans Serif"));
    bold.setPointSizeF(12);
    bold.setBold(true);
    btnFermer->setFont(bold);
    btnFermer->setAlignment(Qt::AlignCenter);
    btnFermer->setToolTip(QStringLiteral("Fermer cette fenêtre"));
    btnFermer->setCursor(Qt::PointingHandCursor);

    connect(cboversion, &QComboBox::activated, this, &frmNTPapyri::cboVersion_Click);
    connect(btnGo, &QPushButton::clicked, this, &frmNTPapyri::btnGo_Click);
    connect(cboChoix->lineEdit(), &QLineEdit::returnPressed, this, &frmNTPapyri::btnGo_Click);
    connect(txtPapyrus, &QLineEdit::textChanged, this, &frmNTPapyri::txtPapyrus_Change);
    connect(Command1, &QPushButton::clicked, this, &frmNTPapyri::Command1_Click);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &frmNTPapyri::Command1_Click);
    cboversion->installEventFilter(this);
    cboversion->lineEdit()->installEventFilter(this);
    txtPapyrus->installEventFilter(this);
    txtCategorie->viewport()->installEventFilter(this);
    btnFermer->installEventFilter(this);
    Form_Load();
}

void frmNTPapyri::Form_Load() {
    cboversion->clear();
    cboversion->addItems({kMainMode, kPapyriMode, kCompleteMode});
    cboversion->setEditText(kMainMode);
    cboversion_LostFocus();
    btnGo_Click();
}

void frmNTPapyri::clearFields() {
    txtNom->clear();
    txtCategorie->clear();
    txtDate->clear();
    txtcontenu->clear();
    lstContenu->clear();
    lblNombre->clear();
}

void frmNTPapyri::showRecord(const std::string& date, const std::string& category, const std::string& contents,
                             const std::string& name) {
    txtDate->setText(toQt(date));
    txtCategorie->setPlainText(toQt(category));
    txtcontenu->setPlainText(toQt(contents));
    txtNom->setPlainText(toQt(name));
}

void frmNTPapyri::cboVersion_Click() { clearFields(); }

void frmNTPapyri::cboversion_LostFocus() {
    cboChoix->clear();
    const QString mode = cboversion->currentText();
    const bool papyri = mode == kPapyriMode;
    cboChoix->setVisible(!papyri);
    btnGo->setVisible(!papyri);
    txtPapyrus->setVisible(papyri);
    txtPapyrus->setEnabled(papyri);
    lstContenu->setVisible(papyri);
    txtcontenu->setVisible(!papyri);
    if (papyri) return;
    const bool complete = mode == kCompleteMode;
    const std::string list =
        listText(complete ? kCompleteManuscriptList : kMainManuscriptList, this, true);
    for (const std::string& choice : complete ? completeListChoices(list) : mainListChoices(list))
        cboChoix->addItem(toQt(choice));
    cboChoix->setEditText(complete ? QStringLiteral("P52") : QStringLiteral("p1"));
}

void frmNTPapyri::btnGo_Click() {
    clearFields();
    const QString mode = cboversion->currentText();
    if (mode == kPapyriMode) return;  // the papyri box answers at each key
    if (mode != kMainMode && mode != kCompleteMode) {
        say(QStringLiteral("La liste « %1 » n'existe pas : choisissez « %2 », « %3 » ou « %4 ».")
                .arg(mode, kMainMode, kPapyriMode, kCompleteMode));
        return;
    }
    const std::string key = fromQt(cboChoix->currentText());
    if (key.empty()) return;
    const std::string list = listText(mode == kMainMode ? kMainManuscriptList : kCompleteManuscriptList, this, false);
    // A list that could not be read was said when it was loaded.
    if (list.empty()) return;
    std::optional<ManuscriptRecord> r;
    if (mode == kMainMode) {
        r = fctNtPap(list, key);
        if (r->date.empty() && r->category.empty() && r->contents.empty() && r->name.empty()) r.reset();
    } else {
        r = completeListRecord(list, key);
    }
    if (!r) {
        say(toQt(missingManuscriptMessage(key)));
        return;
    }
    showRecord(r->date, r->category, r->contents, r->name);
}

void frmNTPapyri::say(const QString& text) {
    showMessage({text, QStringLiteral("Orvanel"), QMessageBox::Information, {}, this});
}

void frmNTPapyri::txtPapyrus_Change() {
    clearFields();
    const std::string n = fromQt(txtPapyrus->text());
    if (n.empty()) return;
    const QString mode = cboversion->currentText();
    if (mode == kPapyriMode) {
        const auto papyri = dataFolder().read(kPapyrusRecords);
        if (!papyri) {
            listText(kPapyrusRecords, this, true);
            return;
        }
        const auto r = papyrusRecord(*papyri, listText(kPapyrusContents, this, false), n);
        if (!r) {
            showMessage({toQt(missingPapyrusMessage(n)), QStringLiteral("Orvanel"), QMessageBox::Information, {}, this});
            return;
        }
        showRecord(r->fields.date, r->fields.category, r->fields.contents, r->fields.name);
        for (const std::string& line : r->contentsLines) lstContenu->addItem(toQt(line));
        lblNombre->setText(QString::number(lstContenu->count()));
    } else if (mode == kMainMode) {
        const ManuscriptRecord r = fctNtPap(listText(kMainManuscriptList, this, false), n);
        showRecord(r.date, r.category, r.contents, r.name);
    }
}

void frmNTPapyri::txtPapyrus_Click() {
    txtPapyrus->clear();
    clearFields();
}

void frmNTPapyri::txtCategorie_DblClick() {
    const auto description = textTypeDescription(fromQt(txtCategorie->textCursor().selectedText()));
    if (!description) return;
    showMessage({toQt(*description), QStringLiteral("Orvanel"), QMessageBox::NoIcon, {}, this});
}

void frmNTPapyri::btnFermer_Click() {
    if (Forms::isLoaded<frmBible>()) {
        frmBible* bible = Forms::get<frmBible>();
        if (bible->isVisible()) bible->btnGo->setFocus();
    }
    unloadSoon();
}

void frmNTPapyri::Command1_Click() { unloadSoon(); }

// Unloaded once the key or click that asked for it has been handled: the box or button that
// runs it belongs to the window.
void frmNTPapyri::unloadSoon() {
    hide();
    QMetaObject::invokeMethod(
        qApp, [self = QPointer<frmNTPapyri>(this)] { if (self) Forms::unload<frmNTPapyri>(); }, Qt::QueuedConnection);
}

bool frmNTPapyri::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == cboversion || watched == cboversion->lineEdit()) && event->type() == QEvent::FocusOut) {
        // A mode picked in the list takes effect when the box loses the focus, not while its
        // own pop-up has it.
        if (!cboversion->view()->isVisible() && !cboversion->hasFocus()) cboversion_LostFocus();
    } else if (watched == txtPapyrus && event->type() == QEvent::MouseButtonPress) {
        txtPapyrus_Click();
    } else if (watched == txtCategorie->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        // The word is selected by the default handling first.
        const bool handled = QWidget::eventFilter(watched, event);
        QMetaObject::invokeMethod(this, &frmNTPapyri::txtCategorie_DblClick, Qt::QueuedConnection);
        return handled;
    } else if (watched == btnFermer && event->type() == QEvent::MouseButtonRelease) {
        btnFermer_Click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace orvanel::ui
