#include "ui/studytools/keyboards.h"

#include "ui/display/messages.h"
#include "ui/platform/appdata.h"
#include "ui/platform/text.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"
#include "ui/studytools/clickable_label.h"
#include "ui/studytools/keyboard_maps.h"
#include "ui/wordstudy/frmRoot.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QRadioButton>
#include <QVBoxLayout>

namespace orvanel::ui {

namespace {

// Small title bar, no minimise or maximise button, no taskbar entry, white background.
void makeToolWindow(QWidget* w, const QString& title) {
    w->setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    w->setWindowTitle(title);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setAutoFillBackground(true);
    QPalette palette = w->palette();
    palette.setColor(QPalette::Window, Qt::white);
    w->setPalette(palette);
}

QLabel* label(QWidget* parent, const char* name, const QString& family, double points, bool bold,
              const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    l->setFont(font);
    return l;
}

ClickableLabel* closeLabel(QWidget* parent) {
    auto* x = new ClickableLabel(QStringLiteral("X"), parent);
    x->setObjectName(QStringLiteral("Label1"));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(13.5);
    font.setBold(true);
    x->setFont(font);
    x->setAlignment(Qt::AlignCenter);
    x->setToolTip(QStringLiteral("Fermer cette fenêtre"));
    x->setCursor(Qt::PointingHandCursor);
    return x;
}

QFrame* rectangle(QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::Box);
    frame->setLineWidth(1);
    return frame;
}

template <class W>
W* showSingle() {
    W* window = Forms::get<W>();
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

}  // namespace

// ---- frmClaviers ---------------------------------------------------------------------------

frmClaviers::frmClaviers(QWidget* parent)
    : QWidget(parent),
      optGrec(new QRadioButton(QStringLiteral("Clavier &grec"), this)),
      optHebreu(new QRadioButton(QStringLiteral("Clavier &hébreu"), this)),
      pct(new ClickableLabel(this)) {
    makeToolWindow(this, QStringLiteral("Claviers grec/hébreu"));
    setObjectName(QStringLiteral("frmClaviers"));
    optGrec->setObjectName(QStringLiteral("optGrec"));
    optHebreu->setObjectName(QStringLiteral("optHebreu"));
    pct->setObjectName(QStringLiteral("pct"));
    // The buttons exclude each other through their clicks, not through Qt's auto-exclusion,
    // so that setting one from code behaves as a click.
    optGrec->setAutoExclusive(false);
    optHebreu->setAutoExclusive(false);
    optGrec->setChecked(true);
    pct->setToolTip(QStringLiteral("Cliquer pour fermer cette fenêtre"));
    pct->setPixmap(QPixmap::fromImage(drawKeyboardMap(KeyboardMap::Greek)));  // the stored picture

    auto* options = new QHBoxLayout;
    options->addWidget(optGrec);
    options->addWidget(optHebreu);
    options->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(options);
    layout->addWidget(pct);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(optGrec, &QRadioButton::clicked, this, &frmClaviers::optGrec_Click);
    connect(optHebreu, &QRadioButton::clicked, this, &frmClaviers::optHebreu_Click);
    connect(pct, &ClickableLabel::clicked, this, &frmClaviers::pct_Click);
}

frmClaviers* frmClaviers::open() { return showSingle<frmClaviers>(); }

frmClaviers* frmClaviers::openFromMainWindow() {
    frmClaviers* window = Forms::get<frmClaviers>();
    window->optHebreu_Click();
    return open();
}

frmClaviers* frmClaviers::openFromSearchWindow(QWidget* searchWindow) {
    frmClaviers* window = Forms::get<frmClaviers>();
    if (searchWindow) {
        window->searchWindow_ = searchWindow;
        searchWindow->hide();
    }
    return open();
}

frmClaviers* frmClaviers::openFromRootFinder(bool hebrew) {
    frmClaviers* window = Forms::get<frmClaviers>();
    if (hebrew) window->optHebreu_Click();
    else window->optGrec_Click();
    return open();
}

void frmClaviers::loadPicture(const char* legacyPath) {
    const auto file = dataFolder().find(legacyPath);
    const auto bytes = file ? readFileBytes(*file) : std::nullopt;
    QImage image;
    if (bytes && image.loadFromData(QByteArray::fromStdString(*bytes))) {
        pct->setPixmap(QPixmap::fromImage(image));
        return;
    }
    // A missing or unreadable picture is said, in the window and in a message; the other
    // keyboard's picture never stays under the option just ticked.
    const QString message =
        bytes ? QStringLiteral("Le fichier %1 n'est pas une image lisible : le clavier ne peut pas être affiché.")
                    .arg(toQt(dataFolder().placesLookedIn(legacyPath)))
              : toQt(dataFolder().notFoundMessage(legacyPath));
    pct->clear();
    pct->setText(message);
    showMessage({message, windowTitle(), QMessageBox::Warning, {}, isVisible() ? this : nullptr});
}

void frmClaviers::optGrec_Click() {
    optGrec->setChecked(true);
    optHebreu->setChecked(false);
    loadPicture("\\tools\\grfontmap.jpg");
}

void frmClaviers::optHebreu_Click() {
    optHebreu->setChecked(true);
    optGrec->setChecked(false);
    loadPicture("\\tools\\hebfontmap.jpg");
}

void frmClaviers::pct_Click() { close(); }

void frmClaviers::closeEvent(QCloseEvent* event) {
    // Only the search window that opened the keyboard comes back (it was hidden for it), and not
    // while the main window's keyboard button or the Root Finder is on screen: the keyboard then
    // serves them.
    const auto shown = [](const QWidget* w) { return w && w->isVisible(); };
    const bool mainButton = Forms::isLoaded<frmMain>() && shown(Forms::frmMain()->cmdClav);
    const bool rootFinder = Forms::isLoaded<frmRoot>() && shown(Forms::get<frmRoot>());
    if (searchWindow_ && !mainButton && !rootFinder) searchWindow_->show();
    event->accept();
}

// ---- frmClavierSPIonic ---------------------------------------------------------------------

frmClavierSPIonic::frmClavierSPIonic(QWidget* parent)
    : QWidget(parent),
      Label1(closeLabel(this)),
      Label2(label(this, "Label2", QStringLiteral("SPIonic"), 14.25, true, QStringLiteral("c o p r  s j t u f x y w"))),
      Label3(label(this, "Label3", QStringLiteral("MS Sans Serif"), 13.5, false,
                   QStringLiteral("a  b g d e z  h q i k l  m n"))),
      Label4(label(this, "Label4", QStringLiteral("SPIonic"), 14.25, true, QStringLiteral("a b g d e z h q i k l m n"))),
      Label5(label(this, "Label5", QStringLiteral("MS Sans Serif"), 13.5, false,
                   QStringLiteral(" c  o  p  r  s  j   t  u  f  x  y  w  "))) {
    makeToolWindow(this, QStringLiteral("Clavier grec"));
    setObjectName(QStringLiteral("frmClavierSPIonic"));
    auto* box = rectangle(this);
    auto* pairs = new QVBoxLayout(box);
    for (QLabel* l : {Label4, Label3, Label2, Label5}) pairs->addWidget(l);

    // The legend in two columns: aigu, grave, doux on the left; circonflexe, souscrit, rude on
    // the right.
    auto* legend = new QGridLayout;
    const struct {
        const char* name;
        const char* text;
        const char* tip;
        int row, column;
    } items[] = {
        {"Label6", "accent aigu : /", nullptr, 0, 0},
        {"Label7", "accent grave : __", "tiret bas (touche 8)", 1, 0},
        {"Label10", "esprit doux : )", nullptr, 2, 0},
        {"Label8", "accent circonflexe : =", nullptr, 0, 1},
        {"Label9", "accent souscrit : |", "pipette (touche 6)", 1, 1},
        {"Label11", "esprit rude : (", nullptr, 2, 1},
    };
    for (const auto& item : items) {
        QLabel* l = label(this, item.name, QStringLiteral("MS Sans Serif"), 8.25, true, QString::fromUtf8(item.text));
        if (item.tip) l->setToolTip(QString::fromUtf8(item.tip));
        legend->addWidget(l, item.row, item.column);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addLayout(legend);
    layout->addWidget(Label1);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(Label1, &ClickableLabel::clicked, this, &frmClavierSPIonic::Label1_Click);
}

frmClavierSPIonic* frmClavierSPIonic::open() { return showSingle<frmClavierSPIonic>(); }

void frmClavierSPIonic::Label1_Click() { close(); }

// ---- frmClavierOlbheb ----------------------------------------------------------------------

frmClavierOlbheb::frmClavierOlbheb(QWidget* parent)
    : QWidget(parent),
      Label1(closeLabel(this)),
      Label2(label(this, "Label2", QStringLiteral("MS Sans Serif"), 18, false,
                   QStringLiteral(" K  k y  j  x  z w h d  g b a"))),
      Label3(label(this, "Label3", QStringLiteral("OLBHEB"), 18, true, QStringLiteral("q U u P  p e o n M m l"))),
      Label4(label(this, "Label4", QStringLiteral("OLBHEB"), 18, true, QStringLiteral("K k y j x z w h d g b a"))),
      Label5(label(this, "Label5", QStringLiteral("MS Sans Serif"), 18, false, QStringLiteral("q  U  u  P p  e  o n M m  l"))),
      Label6(label(this, "Label6", QStringLiteral("OLBHEB"), 18, true, QStringLiteral("t V S s r"))),
      Label7(label(this, "Label7", QStringLiteral("MS Sans Serif"), 18, false, QStringLiteral(" t  V  S  s  r"))) {
    makeToolWindow(this, QStringLiteral("Clavier hébreu"));
    setObjectName(QStringLiteral("frmClavierOlbheb"));
    auto* box = rectangle(this);
    auto* pairs = new QGridLayout(box);
    // The rows read from right to left; the third pair begins further to the right.
    int row = 0;
    for (QLabel* l : {Label4, Label2, Label3, Label5}) pairs->addWidget(l, row++, 0, 1, 2, Qt::AlignLeft);
    pairs->addWidget(Label6, row++, 1, Qt::AlignLeft);
    pairs->addWidget(Label7, row++, 1, Qt::AlignLeft);
    pairs->setColumnStretch(0, 1);
    pairs->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addWidget(Label1);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(Label1, &ClickableLabel::clicked, this, &frmClavierOlbheb::Label1_Click);
}

frmClavierOlbheb* frmClavierOlbheb::open() { return showSingle<frmClavierOlbheb>(); }

void frmClavierOlbheb::Label1_Click() { close(); }

}  // namespace orvanel::ui
