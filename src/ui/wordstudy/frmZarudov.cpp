#include "ui/wordstudy/frmZarudov.h"
#include "ui/platform/fonts.h"

#include "core/wordstudy/form_analysis.h"
#include "core/text/cp1252.h"
#include "core/wordstudy/lsj_gloss.h"
#include "ui/dictionaries/frmDicoGrNT.h"
#include "ui/display/messages.h"
#include "ui/grammars/frmGrammaire.h"
#include "ui/morphology/greek/clicklabel.h"
#include "ui/morphology/greek/frmAnalyseMorphologique.h"
#include "ui/platform/appdata.h"
#include "ui/platform/text.h"
#include "ui/platform/units.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/questions.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace orvanel::ui {

namespace {


ClickLabel* label(QWidget* parent, const QString& text, double left, double top, double width, double height) {
    auto* l = new ClickLabel(text, parent);
    placeInTwips(l, left, top, width, height);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

ClickLabel* heading(QWidget* parent, const QString& text, double left, double top) {
    ClickLabel* l = label(parent, text, left, top, 900, 255);
    l->setFont(fontOf("MS Sans Serif", 8.25, true));
    return l;
}

constexpr double kWidth = 5025;
constexpr double kCompactHeight = 3060;
constexpr double kExpandedHeight = 5370;

}  // namespace

frmZarudov::frmZarudov(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmZarudov"));
    setWindowTitle(QStringLiteral("Zarudov"));
    setAttribute(Qt::WA_DeleteOnClose);

    txtMot1 = new QLineEdit(this);
    txtMot1->setObjectName(QStringLiteral("txtMot1"));
    placeInTwips(txtMot1, 0, 0, 4935, 615);
    txtMot1->setFont(fontOf("Bwgrkn", 14.25));
    txtMot1->installEventFilter(this);

    heading(this, QStringLiteral("Analyse"), 0, 720);
    lblMot1 = label(this, {}, 960, 720, 3615, 495);
    lblMot1->setCursor(Qt::UpArrowCursor);
    lblMot1->onClick = [this] { lblMot1_Click(); };
    heading(this, QStringLiteral("Vient de"), 0, 1200);
    lblVientde1 = label(this, {}, 960, 1200, 2415, 615);
    lblVientde1->setFont(fontOf("Bwgrkn", 14.25));
    Picture2 = label(this, QStringLiteral("L"), 4680, 1200, 255, 255);
    Picture2->setToolTip(QStringLiteral("Consulter le LSJ*"));
    Picture2->setCursor(Qt::CrossCursor);
    heading(this, QString::fromUtf8("Définition"), 0, 1680);
    lblTraduc1 = label(this, {}, 960, 1680, 2535, 855);
    lblTraduc1->setCursor(Qt::UpArrowCursor);
    Picture1 = label(this, QStringLiteral("+L"), 4680, 1680, 255, 255);
    Picture1->setToolTip(QStringLiteral("Ajouter la d\u00e9finition du LSJ"));
    Picture1->setCursor(Qt::CrossCursor);
    Picture1->onClick = [this] { Picture1_Click(); };
    lblplus = label(this, QStringLiteral("+"), 4680, 2280, 300, 420);
    lblplus->setFont(fontOf("MS Sans Serif", 18, true));
    lblplus->hide();
    lblplus->onClick = [this] { lblplus_Click(); };
    Label11 = label(this, QStringLiteral("x"), 4560, 4440, 300, 420);
    Label11->setFont(fontOf("MS Sans Serif", 18, true));
    Label11->onClick = [this] { Label11_Click(); };
    Label11->onHover = [this](bool in) { Label11->setStyleSheet(in ? QStringLiteral("color: red") : QString()); };

    txtCode = new QLineEdit(this);
    txtCode->hide();
    lblChoix = new QLabel(this);
    lblChoix->hide();
    Command1 = new QPushButton(QStringLiteral("go"), this);
    Command1->hide();
    connect(Command1, &QPushButton::clicked, this, &frmZarudov::Command1_Click);
    connect(txtMot1, &QLineEdit::returnPressed, this, &frmZarudov::Command1_Click);

    lblMot1->setObjectName(QStringLiteral("lblMot1"));
    lblVientde1->setObjectName(QStringLiteral("lblVientde1"));
    lblTraduc1->setObjectName(QStringLiteral("lblTraduc1"));
    Picture1->setObjectName(QStringLiteral("Picture1"));
    lblplus->setObjectName(QStringLiteral("lblplus"));
    Form_Load();
}

void frmZarudov::Form_Load() {
    setCompact();
    lblChoix->clear();
}

void frmZarudov::setCompact() { setFixedSize(twipsToPixelsX(kWidth, this), twipsToPixelsY(kCompactHeight, this)); }

frmZarudov* frmZarudov::open() {
    auto* window = Forms::get<frmZarudov>();
    if (!window->isVisible()) {
        // Centred on the main window.
        if (QWidget* owner = Forms::frmMain())
            window->move(owner->geometry().center() - QPoint(window->width() / 2, window->height() / 2));
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

frmZarudov* frmZarudov::openWithForm(const QString& form) {
    frmZarudov* window = open();
    window->txtMot1->setText(form);
    QPointer<frmZarudov> guard(window);
    window->Command1_Click();
    return guard.data();
}

void frmZarudov::Command1_Click() {
    const std::string form = trim(fromQt(txtMot1->text()));
    const GreekFormAnalysis a = fctAnalyseGrec(dataFolder(), form);
    lblVientde1->setText(toQt(a.lemmaShown));
    lblTraduc1->setText(toQt(a.gloss));
    lblMot1->setText(toQt(a.analysis));
    // The word-analysis window was the decoder's output slot in the original design; the
    // analysis closes it all the same.
    Forms::unload<frmAnalyseMorphologique>();
    lblplus->show();
    txtCode->setText(toQt(a.code));
    txtMot1->setText(toQt(form));
    if (!a.message.empty()) showMessage({toQt(a.message), QStringLiteral("Zarudov"), QMessageBox::Warning, {}, this});

    // A form the text does not hold: the Greek–French dictionary or the LSJ.
    if (!a.found) {
        QuestionRequest question;
        question.text = QString::fromUtf8(
            "Ce mot ne figure pas tel quel dans le NT.\n\nVoulez-vous le rechercher dans le Dictionnaire Grec - "
            "Français [Oui], ou consulter le LSJ ? [Non]");
        question.title = QStringLiteral("Zarudov");
        question.parent = this;
        if (askQuestion(question) == QMessageBox::Yes) {
            if (frmMain* main = Forms::frmMain()) {
                main->optGrec->setChecked(true);
                main->txtDico->setText(toQt(form));
                main->btnDico_Click();
            }
            unloadLater();
        } else {
            Picture1_Click();
        }
    }
}

void frmZarudov::Picture1_Click() {
    const bool withLemma = !lblVientde1->text().isEmpty();
    const std::string word = trim(fromQt(withLemma ? lblVientde1->text() : txtMot1->text()));
    const LsjGloss g = fctSearchLSJSimpl(dataFolder(), word);
    if (!g.message.empty()) showMessage({toQt(g.message), QStringLiteral("Zarudov"), QMessageBox::Warning, {}, this});
    if (withLemma) {
        lblTraduc1->setText(lblTraduc1->text() + QStringLiteral("\nLSJ : ") + toQt(g.gloss));
    } else {
        txtMot1->setFont(fontOf("SPIonic", 14.25));
        txtMot1->setText(toQt(g.lemma));
        lblTraduc1->setText(toQt(g.gloss));
    }
    // The Greek–French dictionary on display takes the head word.
    if (g.gloss != kNoLsjEntry && Forms::isLoaded<frmDicoGrNT>()) {
        frmDicoGrNT* dico = Forms::get<frmDicoGrNT>();
        if (dico->isVisible()) {
            dico->lblVientde->setText(toQt(g.lemma));
            dico->lblVientde->show();
            dico->txtRecherche->setText(toQt(g.lemma));
        }
    }
}

void frmZarudov::txtMot1_Click() {
    txtMot1->setFont(fontOf("Bwgrkn", 14.25));
    txtCode->clear();
    lblChoix->clear();
    txtMot1->clear();
    lblVientde1->clear();
    lblMot1->clear();
    lblTraduc1->clear();
    lblplus->show();
    setCompact();
}

void frmZarudov::lblMot1_Click() { frmGrammaire::analyse(lblMot1->text(), GrammarLanguage::Greek); }

void frmZarudov::lblplus_Click() {
    setFixedSize(twipsToPixelsX(kWidth, this), twipsToPixelsY(kExpandedHeight, this));
    lblplus->hide();
}

void frmZarudov::Label11_Click() { unloadLater(); }

// Unloaded once the click that asked for it has returned: the click runs inside this window.
void frmZarudov::unloadLater() {
    hide();
    QTimer::singleShot(0, [] { Forms::unload<frmZarudov>(); });
}

bool frmZarudov::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtMot1 && event->type() == QEvent::MouseButtonRelease) txtMot1_Click();
    return QWidget::eventFilter(watched, event);
}

}  // namespace orvanel::ui
