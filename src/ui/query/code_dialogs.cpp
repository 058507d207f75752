#include "ui/query/code_dialogs.h"

#include "ui/platform/text.h"

#include <QButtonGroup>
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

QueryCodeDialog::QueryCodeDialog(const char* caption, std::vector<CodeGroup> groups, CodeOption all, bool closeLabel,
                                 Append append)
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
        frames_.push_back(frame);
        buttons_.push_back(buttons);
    }
    txtcode_ = new QLineEdit(this);
    txtcode_->setObjectName(QStringLiteral("txtcode"));
    txtcode_->setReadOnly(true);
    txtcode_->setFrame(false);
    QFont big = txtcode_->font();
    big.setPointSizeF(13.5);
    big.setBold(true);
    txtcode_->setFont(big);
    txtcode_->setAlignment(Qt::AlignCenter);
    grid->addWidget(txtcode_, 1, 1);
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
    refresh();
}

QString QueryCodeDialog::code() const { return toQt(slots_); }

void QueryCodeDialog::choose(const QString& optionName) {
    if (auto* radio = findChild<QRadioButton*>(optionName)) radio->click();
}

// One letter per group: a choice replaces its group's letter and drops the later groups'
// letters, and each group opens once the one before it holds a letter.
void QueryCodeDialog::chosen(std::size_t group, char letter) {
    slots_.resize(group);
    slots_ += letter;
    for (std::size_t g = group + 1; g < buttons_.size(); ++g) {
        buttons_[g]->setExclusive(false);
        for (QAbstractButton* button : buttons_[g]->buttons()) button->setChecked(false);
        buttons_[g]->setExclusive(true);
    }
    if (group + 1 == groups_.size()) {
        finish(code());
        return;
    }
    refresh();
}

void QueryCodeDialog::finish(const QString& code) {
    if (append_) append_(code);
    close();
}

void QueryCodeDialog::refresh() {
    txtcode_->setText(code());
    for (std::size_t g = 0; g < frames_.size(); ++g) frames_[g]->setEnabled(g <= slots_.size());
}

frmRequeteNom::frmRequeteNom(Append append)
    : QueryCodeDialog("  NOM",
                      {kCase, kGender, kNumber, {"Type", {{"Option14", "commun", 'c'}, {"Option15", "propre", 'p'}}}},
                      {"Option13", "Tous", '*'}, true, std::move(append)) {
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
                      {"Option22", "Tous", '*'}, false, std::move(append)) {
    setObjectName(QStringLiteral("frmRequetePronom"));
}

frmRequeteArticle::frmRequeteArticle(Append append)
    : QueryCodeDialog("  ARTICLE DEFINI", {kCase, kGender, kNumber}, {"Option9", "Tous", '*'}, false, std::move(append)) {
    setObjectName(QStringLiteral("frmRequeteArticle"));
    setAutoFillBackground(false);
}

}  // namespace orvanel::ui
