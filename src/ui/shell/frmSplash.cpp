#include "ui/shell/frmSplash.h"

#include "core/shell/splash.h"
#include "core/studytools/word_of_day.h"
#include "ui/analysis/frmBible.h"
#include "ui/shell/frmMAJ.h"
#include "ui/display/messages.h"
#include "ui/platform/appdata.h"
#include "ui/platform/locale.h"
#include "ui/platform/text.h"
#include "ui/platform/units.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmMain.h"

#include <QDate>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QScreen>
#include <QTimer>

namespace orvanel::ui {

namespace {

constexpr int kAnalysisWindowDelayMs = 800;
constexpr int kMainWindowDelayMs = 3000;


}  // namespace

// The picture beside the texts: an open book on a lectern-coloured disc.
QPixmap bookPicture(QSize size) {
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(QPointF(0, 0), QSizeF(size));
    const qreal side = std::min(r.width(), r.height());
    const QRectF disc(r.center().x() - side / 2 + 2, r.center().y() - side / 2 + 2, side - 4, side - 4);
    QRadialGradient glow(disc.center(), side / 2);
    glow.setColorAt(0, QColor(250, 236, 200));
    glow.setColorAt(1, QColor(176, 132, 72));
    p.setPen(QPen(QColor(110, 72, 30), 2));
    p.setBrush(glow);
    p.drawEllipse(disc);

    // Two pages meeting at the spine.
    const QPointF c = disc.center();
    const qreal w = side * 0.34, h = side * 0.30;
    for (int sign : {-1, 1}) {
        QPainterPath page;
        page.moveTo(c.x(), c.y() - h * 0.35);
        page.cubicTo(c.x() + sign * w * 0.4, c.y() - h * 0.6, c.x() + sign * w * 0.8, c.y() - h * 0.5,
                     c.x() + sign * w, c.y() - h * 0.45);
        page.lineTo(c.x() + sign * w, c.y() + h * 0.55);
        page.cubicTo(c.x() + sign * w * 0.8, c.y() + h * 0.45, c.x() + sign * w * 0.4, c.y() + h * 0.5,
                     c.x(), c.y() + h * 0.7);
        page.closeSubpath();
        p.setPen(QPen(QColor(90, 60, 25), 1.5));
        p.setBrush(QColor(255, 252, 242));
        p.drawPath(page);
        // Lines of text on the page.
        p.setPen(QPen(QColor(150, 120, 80), 1));
        for (int i = 1; i <= 4; ++i) {
            const qreal y = c.y() - h * 0.3 + i * h * 0.17;
            p.drawLine(QPointF(c.x() + sign * w * 0.15, y), QPointF(c.x() + sign * w * 0.85, y));
        }
    }
    return pixmap;
}

frmSplash::frmSplash(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint),
      lblProductName(new QLabel(this)),
      lblVersion(new QLabel(this)),
      Label2(new QLabel(this)),
      Label3(new QLabel(this)),
      Label4(new QLabel(this)),
      Image1(new QLabel(this)),
      Label6(new QLabel(this)),
      lblMot(new QLabel(this)),
      lblDef(new QLabel(this)),
      lblTJ(new QLabel(this)),
      Timer3(new QTimer(this)),
      Timer1(new QTimer(this)) {
    setFixedSize(twipsToPixelsX(7395, this), twipsToPixelsY(4245, this));
    setFocusPolicy(Qt::StrongFocus);

    const auto place = placeInTwips;
    place(Image1, 240, 360, 1800, 2040);
    place(lblProductName, 2280, 240, 4900, 600);
    place(lblVersion, 2280, 840, 4900, 300);
    place(Label2, 2280, 1320, 4950, 360);
    place(Label3, 2280, 1680, 4950, 300);
    place(Label4, 2280, 1980, 4950, 300);
    place(Label6, 2280, 2580, 4900, 300);
    place(lblMot, 2280, 2880, 4900, 480);
    place(lblDef, 2280, 3360, 4900, 300);
    place(lblTJ, 240, 3840, 6900, 260);

    QFont title = font();
    title.setPointSize(24);
    title.setBold(true);
    lblProductName->setFont(title);
    lblProductName->setText(toQt(kProductName));

    QFont greek(QStringLiteral("Bwgrkn"), 12);
    greek.setBold(true);
    Label2->setFont(greek);
    Label2->setText(QStringLiteral("pa,nta de. dokima,zete( to. kalo.n kate,cete"));
    Label2->setCursor(Qt::PointingHandCursor);
    Label3->setText(QStringLiteral("Examinez toutes choses, retenez ce qui est bon"));
    QFont italic = font();
    italic.setItalic(true);
    Label3->setFont(italic);
    Label4->setText(QStringLiteral("1 Th 5:21"));

    Image1->setPixmap(bookPicture(Image1->size()));
    Image1->setCursor(Qt::PointingHandCursor);

    QFont bold = font();
    bold.setBold(true);
    Label6->setFont(bold);
    Label6->setText(QStringLiteral("Mot du jour"));

    for (QLabel* label : {lblProductName, lblVersion, Label2, Label3, Label4, Label6, lblMot, lblDef, lblTJ})
        label->setAttribute(Qt::WA_TranslucentBackground);
    Image1->installEventFilter(this);
    Label2->installEventFilter(this);

    Timer3->setSingleShot(true);
    Timer3->setInterval(kAnalysisWindowDelayMs);
    Timer1->setInterval(kMainWindowDelayMs);
    connect(Timer3, &QTimer::timeout, this, &frmSplash::Timer3_Timer);
    connect(Timer1, &QTimer::timeout, this, &frmSplash::Timer1_Timer);
    Timer3->start();
    Timer1->start();

    // A message at start (a missing text, a missing folder) is not left under the splash.
    setBeforeMessage([this] { hide(); });
    Form_Load();
}

frmSplash::~frmSplash() { setBeforeMessage({}); }

void frmSplash::Form_Load() {
    lblVersion->setText(toQt(versionLabel(kProgramVersion)));

    // Centred on the screen, in front, with the keyboard.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = rect();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    show();
    raise();
    activateWindow();
    setFocus();

    // The word of the day; missing lexicons leave the word and its gloss empty.
    const SplashWord word = splashWordOfTheDay(dataFolder(), QRandomGenerator::global()->generateDouble());
    QFont wordFont = lblMot->font();
    if (!word.font.empty()) wordFont.setFamily(toQt(word.font));
    wordFont.setPointSize(14);
    lblMot->setFont(wordFont);
    lblMot->setText(toQt(word.word));
    lblDef->setText(toQt(word.gloss));

    QFont dateFont(QStringLiteral("Arial"));
    dateFont.setPointSizeF(8.25);
    lblTJ->setFont(dateFont);
    QPalette black = lblTJ->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    lblTJ->setPalette(black);
    const QString today = programLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    lblTJ->setText(toQt(dateLabel(fromQt(today))));

    // The update check starts now, out of sight.
    Forms::get<frmMAJ>()->LancerVerification();
}

void frmSplash::Timer3_Timer() {
    Timer3->stop();
    Forms::get<frmBible>()->setVisible(false);
}

void frmSplash::Timer1_Timer() { openMainWindow(false); }

void frmSplash::Image1_Click() { openMainWindow(true); }

void frmSplash::Label2_Click() { openMainWindow(true); }

void frmSplash::openMainWindow(bool splashGoesFirst) {
    if (opened_) return;
    opened_ = true;
    // The splash's timers end with it. Opened before the analysis window's turn, the splash
    // still loads it first, hidden, as the timed start does.
    const bool analysisPending = Timer3->isActive();
    Timer3->stop();
    Timer1->stop();
    if (analysisPending) Forms::get<frmBible>()->setVisible(false);
    if (splashGoesFirst) hide();

    frmMain* main = Forms::frmMain();
    // Maximised, framed by the window manager. Some window managers map a window asked for
    // maximised at its normal size; asked again once it is mapped, they maximise it.
    main->showMaximized();
    class Remaximise : public QObject {
    public:
        using QObject::QObject;
        bool eventFilter(QObject* watched, QEvent* event) override {
            auto* w = static_cast<QWidget*>(watched);
            // The first change after the request is the window manager's answer.
            if (event->type() != QEvent::WindowStateChange) return false;
            w->removeEventFilter(this);
            deleteLater();
            if (w->windowState() == Qt::WindowNoState) {
                QTimer::singleShot(0, w, [w] {
                    if (w->isVisible() && !w->isMinimized()) w->showMaximized();
                });
            }
            return false;
        }
    };
    auto* watch = new Remaximise(main);
    main->installEventFilter(watch);
    QTimer::singleShot(10000, watch, &QObject::deleteLater);
    // The main window's load: selectors filled, the remembered passage shown.
    main->MDIForm_Load();
    emit mainWindowOpened();

    // Unloaded once this handler has returned.
    hide();
    deleteLater();
}

void frmSplash::keyPressEvent(QKeyEvent* event) {
    // Any key that types a character, Enter, Escape and Backspace included; not the
    // modifier, arrow or function keys alone.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Backspace:
        openMainWindow(true);
        return;
    default:
        break;
    }
    if (!event->text().isEmpty()) {
        openMainWindow(true);
        return;
    }
    QWidget::keyPressEvent(event);
}

bool frmSplash::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        auto* widget = static_cast<QWidget*>(watched);
        if (mouse->button() == Qt::LeftButton && widget->rect().contains(mouse->position().toPoint())) {
            if (watched == Image1) Image1_Click();
            else if (watched == Label2) Label2_Click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void paintParchment(QWidget* widget) {
    // The background: warm parchment under a raised frame.
    QPainter p(widget);
    const int width = widget->width(), height = widget->height();
    QLinearGradient parchment(0, 0, 0, height);
    parchment.setColorAt(0, QColor(252, 246, 230));
    parchment.setColorAt(1, QColor(232, 214, 176));
    p.fillRect(widget->rect(), parchment);
    p.setPen(QPen(QColor(255, 255, 255), 2));
    p.drawLine(1, 1, width - 2, 1);
    p.drawLine(1, 1, 1, height - 2);
    p.setPen(QPen(QColor(120, 90, 50), 2));
    p.drawLine(1, height - 1, width - 1, height - 1);
    p.drawLine(width - 1, 1, width - 1, height - 1);
}

void frmSplash::paintEvent(QPaintEvent*) { paintParchment(this); }

}  // namespace orvanel::ui
