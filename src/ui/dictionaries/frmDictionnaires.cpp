#include "ui/dictionaries/frmDictionnaires.h"

#include "core/dictionaries/english/english_dictionaries.h"
#include "core/text/cp1252.h"
#include "ui/dictionaries/frmNelson.h"
#include "ui/display/messages.h"
#include "ui/platform/appdata.h"
#include "ui/platform/text.h"
#include "ui/platform/units.h"
#include "ui/shell/forms.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>

namespace orvanel::ui {

namespace {

QString boxText(const std::string& text) {
    QString s = toQt(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

}  // namespace

frmDictionnaires::frmDictionnaires(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      Label2(new QLabel(QStringLiteral("Références"), this)),
      txtRecherche(new QLineEdit(this)),
      cboEncyclo(new QComboBox(this)),
      btnRechercher(new QPushButton(QStringLiteral("?"), this)),
      txtResultat(new QTextEdit(this)),
      Label3(new QLabel(QStringLiteral("X"), this)),
      optEaston(new QRadioButton(this)),
      optSmith(new QRadioButton(this)),
      optHitch(new QRadioButton(this)),
      optEncyclopaedia(new QRadioButton(this)),
      optCBC(new QRadioButton(this)),
      optKJVD(new QRadioButton(this)) {
    setWindowTitle(QStringLiteral("Dictionnaires anglais"));
    setFixedSize(twipsToPixelsX(4110, this), twipsToPixelsY(6270, this));
    setStyleSheet(QStringLiteral("frmDictionnaires { background: white; }"));
    // Heading, then the search row, then the result box across the whole width.
    placeInTwips(Label2, 120, 60, 3000, 420);
    placeInTwips(Label3, 3840, 0, 270, 330);
    placeInTwips(txtRecherche, 60, 600, 1695, 315);
    placeInTwips(cboEncyclo, 1815, 600, 1575, 315);
    placeInTwips(btnRechercher, 3450, 570, 375, 375);
    placeInTwips(txtResultat, 0, 1020, 4110, 5250);
    for (QRadioButton* o : {optEaston, optSmith, optHitch, optEncyclopaedia, optCBC, optKJVD}) o->hide();

    QFont heading(QStringLiteral("Georgia"));
    heading.setPointSizeF(15.75);
    heading.setBold(true);
    heading.setItalic(true);
    Label2->setFont(heading);
    QFont close(QStringLiteral("MS Sans Serif"));
    close.setPointSizeF(13.5);
    close.setBold(true);
    Label3->setFont(close);
    Label3->setToolTip(QStringLiteral("Fermer cette fenêtre"));
    Label3->setCursor(Qt::PointingHandCursor);
    txtRecherche->setToolTip(QStringLiteral("Tapez votre recherche en anglais"));
    cboEncyclo->setEditable(true);
    btnRechercher->setToolTip(QStringLiteral("chercher !"));
    btnRechercher->setDefault(true);
    txtResultat->setToolTip(QStringLiteral("Pour rechercher un mot, sélectionnez-le et cliquez droit"));
    txtResultat->setContextMenuPolicy(Qt::NoContextMenu);

    connect(btnRechercher, &QPushButton::clicked, this, &frmDictionnaires::btnRechercher_Click);
    connect(txtRecherche, &QLineEdit::returnPressed, this, &frmDictionnaires::btnRechercher_Click);
    // The result box always shows an entry of the work the list names: another work looks the
    // word up again (Nelson's opens its own window only on "?"), or empties the box.
    connect(cboEncyclo, &QComboBox::currentTextChanged, this, [this](const QString& work) {
        if (txtRecherche->text().isEmpty() || work == QStringLiteral("Nelson")) txtResultat->clear();
        else btnRechercher_Click();
    });
    txtRecherche->installEventFilter(this);
    txtResultat->viewport()->installEventFilter(this);
    Label3->installEventFilter(this);

    Form_Load();
}

void frmDictionnaires::Form_Load() {
    cboEncyclo->clear();
    for (std::string_view work : kEnglishWorksListed) cboEncyclo->addItem(toQt(work));
    cboEncyclo->setCurrentIndex(-1);
    cboEncyclo->setEditText(QStringLiteral("Easton"));
}

void frmDictionnaires::btnRechercher_Click() {
    const QString typed = txtRecherche->text();
    const std::string word = fromQt(typed);
    if (typed.trimmed().isEmpty()) {
        txtResultat->setPlainText(QStringLiteral("Il n'y a pas de recherche \u00E0 effectuer."));
        return;
    }
    if (const QString refused = latinLettersOnly(typed); !refused.isEmpty()) {
        txtResultat->setPlainText(refused);
        return;
    }
    if (cboEncyclo->currentText() == QStringLiteral("Nelson")) {
        // Looked up in the file's upper case, as Nelson's own window does: one word, one answer.
        fctRechercherNelson(upperCp1252(trim(word)));  // also shows the page in Nelson's window
        return;
    }
    const EnglishSearch r = searchEnglishDictionary(dataFolder(), fromQt(cboEncyclo->currentText()), word);
    txtResultat->setPlainText(boxText(r.text));
}

QString latinLettersOnly(const QString& typed) {
    // Letters Windows-1252 cannot hold do not come back from it.
    if (toQt(fromQt(typed)) == typed) return {};
    return leftToRight(
        QStringLiteral("« %1 » : les dictionnaires anglais ne cherchent que des mots en lettres latines.").arg(typed));
}

void frmDictionnaires::txtRecherche_Click() {
    txtRecherche->clear();
    txtResultat->clear();
}

void frmDictionnaires::txtResultat_DblClick() {
    const std::string s = englishDblClickWord(fromQt(txtResultat->textCursor().selectedText()));
    txtRecherche->setText(toQt(s));
    if (!s.empty()) btnRechercher_Click();
}

void frmDictionnaires::txtResultat_MouseDown(Qt::MouseButton button) {
    if (button != Qt::RightButton) return;
    const std::string s = englishRightClickWord(fromQt(txtResultat->textCursor().selectedText()));
    txtRecherche->setText(toQt(s));
    if (!s.empty()) btnRechercher_Click();
}

void frmDictionnaires::Label3_Click() { Forms::unload<frmDictionnaires>(); }

bool frmDictionnaires::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtRecherche && event->type() == QEvent::MouseButtonPress) {
        txtRecherche_Click();
    } else if (watched == Label3 && event->type() == QEvent::MouseButtonRelease) {
        Label3_Click();
        return true;
    } else if (watched == txtResultat->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        // After the box has selected the double-clicked word.
        QTimer::singleShot(0, this, &frmDictionnaires::txtResultat_DblClick);
    } else if (watched == txtResultat->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto button = static_cast<QMouseEvent*>(event)->button();
        if (button == Qt::RightButton) {
            txtResultat_MouseDown(button);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void showEnglishDictionaries(const std::string& word) {
    frmDictionnaires* w = Forms::get<frmDictionnaires>();
    w->txtRecherche->setText(toQt(word));
    w->btnRechercher_Click();
    w->show();
    w->raise();
    w->activateWindow();
}

}  // namespace orvanel::ui
