#include "ui/dictionaries/frmGF.h"

#include "core/dictionaries/greek/greek_dictionary.h"
#include "core/dictionaries/greek/greek_lexicons.h"
#include "ui/display/messages.h"
#include "ui/display/typed_text.h"
#include "ui/platform/appdata.h"
#include "ui/platform/text.h"
#include "ui/platform/units.h"
#include "ui/shell/forms.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace orvanel::ui {

frmGF::frmGF(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      Text1(new QLineEdit(this)),
      optgrec(new QRadioButton(QStringLiteral("Grec"), this)),
      optfra(new QRadioButton(QStringLiteral("&Français"), this)),
      Command1(new QPushButton(QStringLiteral("&Définir"), this)),
      Label2(new QLabel(QStringLiteral("Effacer"), this)),
      Label1(new QLabel(this)),
      txtResult(new QPlainTextEdit(this)),
      Command2(new QPushButton(QStringLiteral("X"), this)) {
    setObjectName(QStringLiteral("frmGF"));
    setWindowTitle(QStringLiteral("Dictionnaire grec/français"));
    setFixedSize(twipsToPixelsX(5115, this), twipsToPixelsY(2190, this));
    placeInTwips(Text1, 120, 120, 2655, 435);
    placeInTwips(optgrec, 2880, 120, 855, 255);
    placeInTwips(optfra, 3840, 120, 1095, 255);
    placeInTwips(Command1, 2880, 420, 1095, 315);
    placeInTwips(Label2, 4080, 480, 855, 255);
    placeInTwips(txtResult, 120, 840, 4335, 1215);
    placeInTwips(Command2, 4560, 1680, 375, 375);
    placeInTwips(Label1, 120, 840, 4335, 435);
    Label1->hide();
    QFont commandFont(QStringLiteral("Times New Roman"));
    commandFont.setPointSizeF(8.25);
    Command1->setFont(commandFont);
    Command1->setDefault(true);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setStyleSheet(QStringLiteral("color: red;"));
    Label2->setCursor(Qt::PointingHandCursor);
    QFont greek(QStringLiteral("Grenet"));
    greek.setPointSizeF(14.25);
    Label1->setFont(greek);
    txtResult->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    optgrec->setChecked(true);

    connect(Command1, &QPushButton::clicked, this, &frmGF::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmGF::Command2_Click);
    connect(optgrec, &QRadioButton::clicked, this, &frmGF::optGrec_Click);
    connect(optfra, &QRadioButton::clicked, this, &frmGF::optfra_Click);
    Text1->installEventFilter(this);
    Label2->installEventFilter(this);
    setInputFont();  // the input font of the language ticked at opening
}

void frmGF::setInputFont() {
    QFont f(optgrec->isChecked() ? QStringLiteral("Grenet") : QStringLiteral("Papyrus"));
    f.setPointSizeF(13.5);
    Text1->setFont(f);
}

void frmGF::setResult(const QString& text) {
    Label1->setText(text);
    txtResult->setPlainText(text);
}

void frmGF::Command1_Click() {
    setInputFont();
    if (Text1->text().isEmpty()) {
        showMessage({QStringLiteral("Vous devez saisir un mot à définir ! | Vous n'avez pas saisi de mot à définir... | "
                                    "Que voulez-vous définir ? | Il vous faut indiquer un mot à définir."),
                     windowTitle(), QMessageBox::Information, {}, this});
        return;
    }
    const std::optional<std::string> typed = readTypedBox(Text1, this);
    if (!typed) return;
    const std::string& word = *typed;
    std::string definition, message;
    std::string_view mark;
    if (optgrec->isChecked()) {
        const GreekDefinition d = fctDefinirGrec(dataFolder(), word);
        definition = d.definition;
        message = d.message;
        mark = "???";
    } else {
        const FrenchGreekDefinition d = fctDefinirFrancais(dataFolder(), word);
        definition = d.definition;
        message = d.message;
        mark = "***";
    }
    if (!message.empty()) return setResult(toQt(message));
    if (definition == kNoGreekDefinition) definition = std::string(mark);
    setResult(toQt(definition));
}

void frmGF::optGrec_Click() {
    Text1->clear();
    setResult({});
    setInputFont();
}

void frmGF::optfra_Click() { optGrec_Click(); }

void frmGF::Label2_Click() {
    Text1->clear();
    setResult({});
}

void frmGF::Command2_Click() { Forms::unload<frmGF>(); }

bool frmGF::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Label2 && event->type() == QEvent::MouseButtonRelease) Label2_Click();
    if (watched == Text1 && event->type() == QEvent::FocusIn) Text1->clear();
    if (watched == Text1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Command1_Click();
            return true;
        }
        if (key == Qt::Key_Escape) {
            Command2_Click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace orvanel::ui
