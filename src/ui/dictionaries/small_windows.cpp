#include "ui/dictionaries/small_windows.h"
#include "ui/platform/fonts.h"

#include "ui/platform/units.h"
#include "ui/shell/forms.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QTextEdit>

namespace orvanel::ui {

namespace {


void whiteBackground(QWidget* w) {
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::white);
    w->setPalette(p);
}

constexpr Qt::WindowFlags kToolWindow =
    Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

}  // namespace

frmParse::frmParse(QWidget* parent)
    : QWidget(parent, Qt::Tool),
      Label3(new QLabel(QStringLiteral("Résultat pour"), this)),
      lblmot(new QLabel(this)),
      Label1(new QLabel(QStringLiteral("vient de :"), this)),
      lblorigine(new QLabel(this)),
      Line1(new QFrame(this)),
      txtAnalyse(new QLabel(this)),
      lbldefinition(new QLabel(this)),
      txtBHS(new QTextEdit(this)),
      lbltampon(new QLabel(this)) {
    setObjectName(QStringLiteral("frmParse"));
    setWindowTitle(QStringLiteral("Analyse morphologique (Packard)"));
    whiteBackground(this);
    setFixedSize(twipsToPixelsX(4680, this), twipsToPixelsY(2670, this));
    placeInTwips(Label3, 120, 120, 1335, 255);
    placeInTwips(lblmot, 1560, 120, 2895, 255);
    placeInTwips(Label1, 120, 480, 1335, 255);
    placeInTwips(lblorigine, 1560, 480, 2895, 255);
    placeInTwips(Line1, 120, 840, 4335, 15);
    placeInTwips(txtAnalyse, 120, 960, 4335, 1095);
    placeInTwips(lbldefinition, 120, 2160, 4335, 255);
    placeInTwips(txtBHS, 120, 2160, 4335, 375);
    placeInTwips(lbltampon, 120, 2880, 4335, 255);  // below the visible area
    Line1->setFrameShape(QFrame::HLine);
    for (QLabel* l : {Label3, Label1, lbldefinition}) l->setFont(fontOf("MS Sans Serif", 9.75));
    lblmot->setFont(fontOf("Grenet", 9.75));
    lblorigine->setFont(fontOf("Grenet", 9.75));
    txtAnalyse->setToolTip(QStringLiteral("Cliquez pour fermer cette fenêtre"));
    txtAnalyse->setWordWrap(true);
    txtAnalyse->installEventFilter(this);
    lbldefinition->hide();
}

void frmParse::txtAnalyse_Click() { Forms::unload<frmParse>(); }

bool frmParse::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtAnalyse && event->type() == QEvent::MouseButtonRelease) {
        txtAnalyse_Click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

frmWeb::frmWeb(QWidget* parent)
    : QWidget(parent, kToolWindow),
      Text1(new QLineEdit(this)),
      TabStrip1(new QTabBar(this)),
      Option1(new QRadioButton(QStringLiteral("Option1"), this)),
      Command1(new QPushButton(QStringLiteral("&OK"), this)) {
    setObjectName(QStringLiteral("frmWeb"));
    setWindowTitle(QStringLiteral("Orvanel : the Power of the Web..."));
    setFixedSize(twipsToPixelsX(5580, this), twipsToPixelsY(4170, this));
    placeInTwips(TabStrip1, 120, 120, 5295, 375);
    placeInTwips(Text1, 240, 720, 5055, 375);
    placeInTwips(Option1, 240, 1320, 2415, 255);
    placeInTwips(Command1, 4200, 3480, 1215, 375);
    for (const char* tab : {"Définition", "Analyse", "Référence"}) TabStrip1->addTab(QString::fromUtf8(tab));
    connect(Command1, &QPushButton::clicked, this, &frmWeb::Command1_Click);
}

void frmWeb::Command1_Click() { Forms::unload<frmWeb>(); }

frmNotes::frmNotes(QWidget* parent)
    : QWidget(parent, kToolWindow),
      Label1(new QLabel(QStringLiteral("NOTES"), this)),
      RTF(new QTextEdit(this)),
      Picture1(new QLabel(this)) {
    setObjectName(QStringLiteral("frmNotes"));
    setWindowTitle(QStringLiteral("Nouvelle Traduction Annotée"));
    whiteBackground(this);
    setFixedSize(twipsToPixelsX(3945, this), twipsToPixelsY(4710, this));
    placeInTwips(Label1, 120, 120, 3615, 255);
    placeInTwips(RTF, 120, 480, 3615, 3615);
    placeInTwips(Picture1, 3360, 4200, 375, 375);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(fontOf("Times New Roman", 8.25));
    Picture1->setPixmap(style()->standardIcon(QStyle::SP_TitleBarCloseButton).pixmap(20, 20));
    Picture1->setCursor(Qt::CrossCursor);
    Picture1->setToolTip(QStringLiteral("Fermer cette fenêtre"));
    Picture1->installEventFilter(this);
}

void frmNotes::Picture1_Click() { Forms::unload<frmNotes>(); }

bool frmNotes::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Picture1 && event->type() == QEvent::MouseButtonRelease) {
        Picture1_Click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace orvanel::ui
