#include "ui/studytools/frmVocabLearn.h"

#include "core/studytools/vocab_trainer.h"
#include "ui/display/messages.h"
#include "ui/platform/appdata.h"
#include "ui/platform/text.h"
#include "ui/platform/units.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmSplash.h"
#include "ui/studytools/clickable_label.h"
#include "ui/studytools/frmVocab.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

namespace orvanel::ui {

namespace {

const QString kHebrew = QStringLiteral("Hébreu");

QFont sansSerif(double points, bool bold) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

}  // namespace

frmVocabLearn::frmVocabLearn(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      cboLangue(new QComboBox(this)),
      lstChoix(new QListWidget(this)),
      txtMin(new QLineEdit(this)),
      txtMax(new QLineEdit(this)),
      btnGo(new QPushButton(this)),
      lblMot(new ClickableLabel(this)),
      lblDef(new QLabel),
      defArea(new QScrollArea(this)),
      lblprecedent(new ClickableLabel(QStringLiteral("<"), this)),
      lblsuivant(new ClickableLabel(QStringLiteral(">"), this)),
      lblOcc(new QLabel(this)),
      Picture1(new ClickableLabel(this)),
      Command2(new QPushButton(this)),
      lstMots(new QListWidget(this)),
      Command1(new QPushButton(QStringLiteral("Command1"), this)) {
    setObjectName(QStringLiteral("frmVocabLearn"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Vocab Builder"));
    setFixedSize(twipsToPixelsX(6450, this), twipsToPixelsY(3735, this));

    auto* ou = new QLabel(QStringLiteral("ou"), this);
    auto* entre = new QLabel(QStringLiteral("entre"), this);
    auto* et = new QLabel(QStringLiteral("et"), this);
    for (QLabel* l : {ou, entre, et}) l->setFont(sansSerif(9.75, true));

    const struct {
        QWidget* control;
        const char* name;
        double left, top, width, height;
    } places[] = {
        {cboLangue, "cboLangue", 120, 120, 1815, 315},   {lstChoix, "lstChoix", 120, 720, 1815, 1815},
        {ou, "", 600, 2640, 495, 255},                   {entre, "", 120, 3000, 600, 255},
        {txtMin, "txtMin", 720, 3000, 735, 285},         {et, "", 240, 3360, 255, 255},
        {txtMax, "txtMax", 720, 3360, 735, 285},         {btnGo, "btnGo", 1560, 3120, 375, 375},
        {lblMot, "lblMot", 2520, 1080, 3135, 975},       {defArea, "defArea", 2520, 1920, 3375, 1455},
        {lblprecedent, "lblprecedent", 1920, 1440, 615, 615},
        {lblsuivant, "lblsuivant", 6000, 1440, 615, 615},
        {lblOcc, "lblOcc", 2160, 3240, 4335, 375},       {Picture1, "Picture1", 5400, 120, 375, 375},
        {Command2, "Command2", 5880, 120, 375, 375},     {lstMots, "lstMots", 2400, 3840, 2295, 2010},
        {Command1, "Command1", 1080, 4440, 615, 495},
    };
    for (const auto& p : places) {
        if (*p.name) p.control->setObjectName(QString::fromLatin1(p.name));
        placeInTwips(p.control, p.left, p.top, p.width, p.height);
    }
    fitTextToWidth(entre, entre->text(), 2);

    btnGo->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    btnGo->setToolTip(QStringLiteral("chercher !"));
    btnGo->setDefault(true);
    lblMot->setAlignment(Qt::AlignCenter);
    lblMot->setWordWrap(true);
    lblMot->setCursor(Qt::UpArrowCursor);
    lblMot->setFont(sansSerif(24, true));
    lblDef->setObjectName(QStringLiteral("lblDef"));
    lblDef->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblDef->setWordWrap(true);
    lblDef->setVisible(false);
    // The definition wraps in the card's width; one longer than the card scrolls, over the
    // card's own background.
    defArea->setWidget(lblDef);
    defArea->setWidgetResizable(true);
    defArea->setFrameShape(QFrame::NoFrame);
    defArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    defArea->viewport()->setAutoFillBackground(false);
    lblDef->setAutoFillBackground(false);
    for (ClickableLabel* arrow : {lblprecedent, lblsuivant}) {
        arrow->setFont(sansSerif(18, true));
        arrow->setVisible(false);
    }
    Picture1->setPixmap(style()->standardIcon(QStyle::SP_MediaVolume).pixmap(20, 20));
    Picture1->setCursor(Qt::UpArrowCursor);
    Picture1->setToolTip(QStringLiteral("Prononcer le mot"));
    Picture1->setVisible(false);
    Command2->setIcon(style()->standardIcon(QStyle::SP_FileDialogListView));
    Command2->setToolTip(QStringLiteral("Plus d'options"));

    // On opening: the lists filled, nothing selected, the deck empty; always on "Hébreu".
    cboLangue->addItems({kHebrew, QStringLiteral("Grec")});
    cboLangue->setCurrentIndex(0);
    for (std::string_view band : kFrequencyBands) lstChoix->addItem(toQt(band));
    fitItemsToWidth(lstChoix);  // the band names whole beside the scroll bar
    lstChoix->setCurrentRow(-1);

    connect(cboLangue, &QComboBox::activated, this, &frmVocabLearn::cboLangue_Click);
    connect(lstChoix, &QListWidget::itemClicked, this, &frmVocabLearn::lstChoix_Click);
    connect(btnGo, &QPushButton::clicked, this, &frmVocabLearn::btnGo_Click);
    connect(lstMots, &QListWidget::currentRowChanged, this, &frmVocabLearn::lstMots_Click);
    connect(lblMot, &ClickableLabel::clicked, this, &frmVocabLearn::lblMot_Click);
    connect(lblprecedent, &ClickableLabel::clicked, this, &frmVocabLearn::lblprecedent_Click);
    connect(lblsuivant, &ClickableLabel::clicked, this, &frmVocabLearn::lblsuivant_Click);
    connect(Picture1, &ClickableLabel::clicked, this, &frmVocabLearn::Picture1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmVocabLearn::Command2_Click);
    connect(Command1, &QPushButton::clicked, this, &frmVocabLearn::Command1_Click);
}

frmVocabLearn* frmVocabLearn::showModeless() {
    frmVocabLearn* window = Forms::get<frmVocabLearn>();
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void frmVocabLearn::showModal() {
    frmVocabLearn* window = Forms::get<frmVocabLearn>();
    if (window->isVisible()) {
        window->raise();
        return;
    }
    window->exec();
}

VocabLanguage frmVocabLearn::language() const {
    return cboLangue->currentText() == kHebrew ? VocabLanguage::Hebrew : VocabLanguage::Greek;
}

void frmVocabLearn::emptyDeck() {
    {
        const QSignalBlocker quiet(lstMots);
        lstMots->clear();
    }
    // The card, the count and the caption go with the deck they described.
    lblMot->clear();
    lblDef->clear();
    lblDef->setVisible(false);
    lblOcc->clear();
    setWindowTitle(QStringLiteral("Vocab Builder"));
}

void frmVocabLearn::cboLangue_Click() {
    emptyDeck();
    txtMin->clear();
    txtMax->clear();
    lstChoix->setCurrentRow(-1);
    lstChoix->clearSelection();
}

void frmVocabLearn::lstChoix_Click() {
    emptyDeck();
    txtMin->clear();
    txtMax->clear();
    search();
}

void frmVocabLearn::btnGo_Click() {
    // Bounds that are no pair of counts are said; the deck, the band and the boxes stay.
    const std::string refusal = typedBoundsRefusal(fromQt(txtMin->text()), fromQt(txtMax->text()));
    if (!refusal.empty()) {
        showMessage({toQt(refusal), QStringLiteral("Vocab Builder"), QMessageBox::Information, {}, this});
        const bool lowerFine = typedBoundsRefusal(fromQt(txtMin->text()), fromQt(txtMin->text())).empty();
        QLineEdit* box = lowerFine ? txtMax : txtMin;
        box->setFocus();
        box->selectAll();
        return;
    }
    emptyDeck();
    lstChoix->setCurrentRow(-1);
    lstChoix->clearSelection();
    search();
}

void frmVocabLearn::search() {
    const QListWidgetItem* band = lstChoix->currentRow() >= 0 ? lstChoix->currentItem() : nullptr;
    const std::string caption = band ? fromQt(band->text()) : std::string();
    const std::string typedMin = fromQt(txtMin->text());
    const std::string typedMax = fromQt(txtMax->text());
    const std::vector<std::string> deck =
        buildDeck(dataFolder(), language(), searchBounds(caption, typedMin, typedMax));
    {
        const QSignalBlocker quiet(lstMots);
        for (const std::string& number : deck) lstMots->addItem(toQt(number));
    }
    lblOcc->setText(toQt(deckCountLabel(deck.size())));
    setWindowTitle(toQt(deckCaption(caption, typedMin, typedMax)));
    if (!deck.empty()) lstMots->setCurrentRow(0);
    for (QWidget* w : std::initializer_list<QWidget*>{lblprecedent, lblsuivant, Picture1}) w->setVisible(true);
}

void frmVocabLearn::lstMots_Click() {
    const QListWidgetItem* item = lstMots->currentItem();
    if (!item) return;
    lblDef->setVisible(false);
    const WordCard card = trainerCard(dataFolder(), language(), fromQt(item->text()));
    QFont font = lblMot->font();
    font.setFamily(toQt(card.font));
    lblMot->setFont(font);
    lblMot->setText(toQt(card.word));
    fitWord();
    lblDef->setText(toQt(card.gloss));
    defArea->verticalScrollBar()->setValue(0);
}

void frmVocabLearn::fitWord() {
    constexpr qreal kLargest = 24, kSmallest = 8;
    QFont font = lblMot->font();
    const QRect room = lblMot->contentsRect();
    const QString text = lblMot->text();
    // Long words take a smaller size; a word of several parts may also go over two lines.
    qreal size = kLargest;
    for (; size > kSmallest; size -= 1) {
        font.setPointSizeF(size);
        const QRect needed = QFontMetrics(font).boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, text);
        if (needed.width() <= room.width() && needed.height() <= room.height()) break;
    }
    font.setPointSizeF(size);
    lblMot->setFont(font);
}

void frmVocabLearn::lblMot_Click() { lblDef->setVisible(true); }

void frmVocabLearn::lblprecedent_Click() {
    if (lstMots->currentRow() > 0) lstMots->setCurrentRow(lstMots->currentRow() - 1);
}

void frmVocabLearn::lblsuivant_Click() {
    const int row = lstMots->currentRow();
    if (row >= 0 && row + 1 < lstMots->count()) lstMots->setCurrentRow(row + 1);
}

void frmVocabLearn::Picture1_Click() {
    if (const QListWidgetItem* item = lstMots->currentItem()) openPronunciationPage(fromQt(item->text()), language());
}

void frmVocabLearn::Command2_Click() { frmVocab::showModal(this); }

void frmVocabLearn::Command1_Click() {
    std::vector<std::string> deck;
    deck.reserve(static_cast<std::size_t>(lstMots->count()));
    for (int i = 0; i < lstMots->count(); ++i) deck.push_back(fromQt(lstMots->item(i)->text()));
    const ExportResult result = exportCards(dataFolder(), language(), deck);
    // The card of the last exported position is left showing, with its definition; the
    // trainer shows no message.
    if (result.records > 0) {
        lstMots->setCurrentRow(static_cast<int>(result.lastPosition));
        lblDef->setVisible(true);
    }
}

void frmVocabLearn::done(int result) {
    writeVocabLanguage(dataFolder(), language());  // a failure is ignored
    QDialog::done(result);
}

void frmVocabLearn::paintEvent(QPaintEvent*) { paintParchment(this); }

}  // namespace orvanel::ui
