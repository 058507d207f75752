#include "ui/query/code_dialogs.h"

#include "ui/platform/text.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace orvanel::ui {

namespace {

const CodeGroup kCase = {"Cas ",
                         {{"Option1", "Nominatif", 'n'},
                          {"Option2", "Accusatif", 'a'},
                          {"Option3", "G\xE9nitif", 'g'},
                          {"Option4", "Datif", 'd'},
                          {"Option5", "Vocatif", 'v'}}};
const CodeGroup kGender = {"Genre", {{"Option6", "Masculin", 'm'}, {"Option7", "F\xE9minin", 'f'}, {"Option8", "Neutre", 'n'}}};
const CodeGroup kNumber = {"Nombre", {{"Option11", "Singulier", 's'}, {"Option12", "Pluriel", 'p'}}};

// A label that closes its window when clicked.
class CloseLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) window()->close();
    }
};

}  // namespace

QueryCodeDialog::QueryCodeDialog(const char* caption, std::vector<CodeGroup> groups, CodeOption all,
                                 bool editableCode, bool closeLabel, Append append)
    : QWidget(nullptr, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      groups_(std::move(groups)),
      append_(std::move(append)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(toQt(caption));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    auto* grid = new QGridLayout(this);
    // Frames clockwise from the top left, "Tous" and the code between them.
    const int places[4][2] = {{0, 0}, {0, 2}, {2, 2}, {2, 0}};
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        auto* frame = new QGroupBox(toQt(groups_[g].caption), this);
        auto* layout = new QVBoxLayout(frame);
        auto* buttons = new QButtonGroup(frame);
        for (const CodeOption& option : groups_[g].options) {
            auto* radio = new QRadioButton(toQt(option.caption), frame);
            radio->setObjectName(QString::fromLatin1(option.name));
            layout->addWidget(radio);
            buttons->addButton(radio);
            connect(radio, &QRadioButton::clicked, this, [this, g, letter = option.letter] { chosen(g, letter); });
        }
        grid->addWidget(frame, places[g][0], places[g][1]);
        buttons_.push_back(buttons);
    }
    QFont big = font();
    big.setPointSizeF(13.5);
    big.setBold(true);
    if (editableCode) {
        txtcode_ = new QLineEdit(this);
        txtcode_->setObjectName(QStringLiteral("txtcode"));
        txtcode_->setFrame(false);
        txtcode_->setFont(big);
        txtcode_->setAlignment(Qt::AlignCenter);
        grid->addWidget(txtcode_, 1, 1);
    } else {
        lblCode_ = new QLabel(this);
        lblCode_->setObjectName(QStringLiteral("lblCode"));
        lblCode_->setFont(big);
        lblCode_->setAlignment(Qt::AlignCenter);
        // A fixed width: a label growing with the code would push the frames beside it away
        // from under the pointer between two clicks.
        lblCode_->setFixedWidth(QFontMetrics(big).horizontalAdvance(QStringLiteral("MMMMM")));
        grid->addWidget(lblCode_, 1, 1);
    }
    auto* tous = new QRadioButton(toQt(all.caption), this);
    tous->setObjectName(QString::fromLatin1(all.name));
    connect(tous, &QRadioButton::clicked, this, [this] { finish(code() + QLatin1Char('*')); });
    grid->addWidget(tous, 1, 0);
    if (closeLabel) {
        auto* x = new CloseLabel(QStringLiteral("X"), this);
        x->setObjectName(QStringLiteral("Label1"));
        x->setCursor(Qt::PointingHandCursor);
        grid->addWidget(x, 3, 2, Qt::AlignRight | Qt::AlignBottom);
    }
    setFixedSize(sizeHint());
}

QString QueryCodeDialog::code() const { return txtcode_ ? txtcode_->text() : lblCode_->text(); }

void QueryCodeDialog::setCode(const QString& code) {
    if (txtcode_) txtcode_->setText(code);
    else lblCode_->setText(code);
}

void QueryCodeDialog::choose(const QString& optionName) {
    if (auto* radio = findChild<QRadioButton*>(optionName)) radio->click();
}

// The code grows by one letter a click, in whatever order the groups are clicked: the first
// group starts it afresh (the other frames' choices are cleared with it), any other group adds
// its letter to the code as it stands, and the last group ends it.
void QueryCodeDialog::chosen(std::size_t group, char letter) {
    const QString added(QLatin1Char{letter});
    if (group == 0) {
        for (std::size_t g = 1; g < buttons_.size(); ++g) {
            buttons_[g]->setExclusive(false);
            for (QAbstractButton* button : buttons_[g]->buttons()) button->setChecked(false);
            buttons_[g]->setExclusive(true);
        }
        setCode(added);
    } else {
        setCode(code() + added);
    }
    if (group + 1 == groups_.size()) finish(code());
}

void QueryCodeDialog::finish(const QString& code) {
    if (append_) append_(code);
    close();
}

frmRequeteNom::frmRequeteNom(Append append)
    : QueryCodeDialog("  NOM",
                      {kCase, kGender, kNumber, {"Type", {{"Option14", "commun", 'c'}, {"Option15", "propre", 'p'}}}},
                      {"Option13", "Tous", '*'}, true, true, std::move(append)) {
    setObjectName(QStringLiteral("frmRequeteNom"));
}

frmRequetePronom::frmRequetePronom(Append append)
    : QueryCodeDialog("  PRONOM",
                      {{"Type",
                        {{"Option14", "personnel", 'p'},
                         {"Option15", "relatif", 'r'},
                         {"Option16", "d\xE9monstratif", 'd'},
                         {"Option17", "interrogatif", 'q'},
                         {"Option18", "ind\xE9""fini", 'i'},
                         {"Option19", "intensif", 't'},
                         {"Option20", "r\xE9""fl\xE9""chi", 'x'},
                         {"Option21", "r\xE9""ciproque", 'e'}}},
                       kCase, kGender, kNumber},
                      {"Option22", "Tous", '*'}, false, false, std::move(append)) {
    setObjectName(QStringLiteral("frmRequetePronom"));
}

frmRequeteArticle::frmRequeteArticle(Append append)
    : QueryCodeDialog("  ARTICLE DEFINI", {kCase, kGender, kNumber}, {"Option9", "Tous", '*'}, false, false, std::move(append)) {
    setObjectName(QStringLiteral("frmRequeteArticle"));
    setAutoFillBackground(false);
}

}  // namespace orvanel::ui
