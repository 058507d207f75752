#include "ui/studytools/frmVocab.h"

#include "core/studytools/vocab_programs.h"
#include "core/studytools/vocab_trainer.h"
#include "ui/display/messages.h"
#include "ui/platform/appdata.h"
#include "ui/platform/shell.h"
#include "ui/platform/text.h"
#include "ui/platform/units.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmBrowser.h"
#include "ui/shell/frmSplash.h"
#include "ui/shell/questions.h"
#include "ui/studytools/clickable_label.h"
#include "ui/studytools/frmVocabLearn.h"

#include <QApplication>
#include <filesystem>
#include <system_error>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QStyle>

namespace orvanel::ui {

namespace {

QFont sansSerif(double points, bool bold) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void tell(QWidget* parent, const QString& text) { showMessage({text, {}, QMessageBox::Information, {}, parent}); }

}  // namespace

void openPronunciationPage(const std::string& number, VocabLanguage language) {
    const QUrl address =
        AddressBuilder(webSetting("strong_pronunciation_page")).text(pronunciationId(number, language)).url();
    if (!addressRefusal(address).isEmpty()) {
        openAddress(address);  // says why it is refused
        return;
    }
    frmBrowser* browser = Forms::get<frmBrowser>();
    browser->loadHidden(address.toString());
}

frmVocab::frmVocab(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint),
      lstChoix(new QListWidget(this)),
      Label5(new QLabel(QStringLiteral("Description"), this)),
      txtDescription(new QPlainTextEdit(this)),
      btnGo(new QPushButton(this)),
      lblMot(new ClickableLabel(this)),
      lblDef(new QLabel(this)),
      lblStrong(new QLabel(this)),
      Text1(new QLineEdit(this)),
      Label1(new ClickableLabel(QStringLiteral(" >"), this)),
      Label4(new ClickableLabel(QStringLiteral("+"), this)),
      Picture1(new ClickableLabel(this)),
      optHebreu(new QRadioButton(this)),
      optGrec(new QRadioButton(this)),
      Label2(new QLabel(QStringLiteral("Hébreu"), this)),
      Label3(new QLabel(QStringLiteral("Grec"), this)) {
    setObjectName(QStringLiteral("frmVocab"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Vocab Builder - Options"));
    setFixedSize(twipsToPixelsX(5040, this), twipsToPixelsY(1500, this));

    const struct {
        QWidget* control;
        const char* name;
        double left, top, width, height;
    } places[] = {
        {lstChoix, "lstChoix", 0, 0, 1695, 1425},      {Label5, "Label5", 1800, 0, 1815, 255},
        {txtDescription, "txtDescription", 1800, 240, 2655, 1215},
        {btnGo, "btnGo", 4560, 240, 375, 375},         {lblMot, "lblMot", 240, 4320, 4695, 735},
        {lblDef, "lblDef", 240, 5040, 4575, 495},      {lblStrong, "lblStrong", 3840, 4200, 855, 255},
        {Text1, "Text1", 4080, 4200, 2055, 735},       {Label1, "Label1", 4200, 5400, 735, 495},
        {Label4, "Label4", 360, 4320, 375, 375},       {Picture1, "Picture1", 240, 5520, 375, 375},
        {optHebreu, "optHebreu", 720, 5640, 255, 255}, {Label2, "Label2", 960, 5640, 615, 255},
        {optGrec, "optGrec", 1560, 5640, 255, 255},    {Label3, "Label3", 1800, 5640, 615, 255},
    };
    for (const auto& p : places) {
        p.control->setObjectName(QString::fromLatin1(p.name));
        placeInTwips(p.control, p.left, p.top, p.width, p.height);
    }
    Label5->setFont(sansSerif(8.25, true));
    btnGo->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    btnGo->setToolTip(QStringLiteral("chercher !"));
    btnGo->setDefault(true);
    lblMot->setAlignment(Qt::AlignCenter);
    lblMot->setCursor(Qt::UpArrowCursor);
    lblMot->setFont(QFont(QStringLiteral("HebrewUniversal"), 24));
    lblMot->setToolTip(QStringLiteral("Cliquez pour voir la définition"));
    lblDef->setAlignment(Qt::AlignCenter);
    lblDef->setVisible(false);
    lblStrong->setAlignment(Qt::AlignCenter);
    lblStrong->setToolTip(QStringLiteral("Numéro Strong"));
    Label1->setFont(sansSerif(18, true));
    Label1->setToolTip(QStringLiteral("mot suivant"));
    Label4->setFont(sansSerif(18, true));
    Label4->setToolTip(QStringLiteral("Ouvrir l'outil d'apprentissage"));
    Picture1->setPixmap(style()->standardIcon(QStyle::SP_MediaVolume).pixmap(20, 20));
    Picture1->setToolTip(QStringLiteral("Prononcer le mot"));
    optHebreu->setAutoExclusive(false);
    optGrec->setAutoExclusive(false);
    optHebreu->setChecked(true);

    connect(lstChoix, &QListWidget::itemClicked, this, &frmVocab::lstChoix_Click);
    // The program the list marks is described, from the window's opening (the list, taking the
    // keys, marks its first program) and as the arrow keys move the mark.
    connect(lstChoix, &QListWidget::currentRowChanged, this, &frmVocab::lstChoix_Click);
    connect(btnGo, &QPushButton::clicked, this, &frmVocab::btnGo_Click);
    connect(lblMot, &ClickableLabel::clicked, this, &frmVocab::lblMot_Click);
    connect(Label1, &ClickableLabel::clicked, this, &frmVocab::Label1_Click);
    connect(Label4, &ClickableLabel::clicked, this, &frmVocab::Label4_Click);
    connect(optHebreu, &QRadioButton::clicked, this, &frmVocab::optHebreu_Click);
    connect(optGrec, &QRadioButton::clicked, this, &frmVocab::optGrec_Click);
    connect(Picture1, &ClickableLabel::clicked, this, &frmVocab::Picture1_Click);

    Form_Load();
    fitItemsToWidth(lstChoix);  // the program names whole beside the scroll bar
}

void frmVocab::showModal(QWidget* owner) {
    auto* window = new frmVocab(owner);
    // Over the trainer, as its own part: left unplaced, it would stand at the free area's top left.
    centreOnOwner(window, ownerWindow(owner));
    window->exec();
}

VocabLanguage frmVocab::language() const {
    return optHebreu->isChecked() ? VocabLanguage::Hebrew : VocabLanguage::Greek;
}

void frmVocab::Form_Load() {
    lstChoix->clear();
    for (const VocabProgram& program : kVocabPrograms) lstChoix->addItem(toQt(program.caption));

    const VocabLanguage stored = readVocabLanguage(dataFolder());
    optHebreu->setChecked(stored == VocabLanguage::Hebrew);
    optGrec->setChecked(stored != VocabLanguage::Hebrew);
    lblDef->setVisible(false);

    const int number = drawStrongNumber(stored, QRandomGenerator::global()->generateDouble());
    Text1->setText(QString::number(number));
    const WordCard card = drawWordCard(dataFolder(), stored, number);
    QFont font = lblMot->font();
    font.setFamily(toQt(card.font));
    lblMot->setFont(font);
    lblMot->setText(toQt(card.word));
    lblDef->setText(toQt(card.gloss));
    lblStrong->setText(toQt(card.number));
}

void frmVocab::lstChoix_Click() {
    const int row = lstChoix->currentRow();
    if (row < 0 || row >= static_cast<int>(kVocabPrograms.size())) {
        txtDescription->clear();
        return;
    }
    txtDescription->setPlainText(toQt(vocabProgramDescription(
        kVocabPrograms[static_cast<std::size_t>(row)], fromQt(settingText("flashcards_home_host")))));
}

bool frmVocab::btnGo_Click() {
    // A program the user chose: the list's focus alone makes a row current without choosing it.
    const int row = lstChoix->currentRow();
    if (row < 0 || row >= static_cast<int>(kVocabPrograms.size()) || !lstChoix->currentItem()->isSelected())
        return false;
    const VocabProgram& program = kVocabPrograms[static_cast<std::size_t>(row)];
    const auto file = dataFolder().find(program.file);
    if (!file) {
        tell(this, QStringLiteral("Programme introuvable : %1").arg(toQt(dataFolder().placesLookedIn(program.file))));
        return false;
    }
    // Only a regular file of the data folder starts, not one a link leads to elsewhere (nor a
    // copy in the user layer).
    std::error_code ec, rootEc, typeEc;
    const auto real = std::filesystem::canonical(*file, ec);
    const auto root = std::filesystem::canonical(dataFolder().dataDir(), rootEc);
    const auto inside = ec || rootEc ? std::filesystem::path() : real.lexically_relative(root);
    if (inside.empty() || *inside.begin() == ".." || !std::filesystem::is_regular_file(real, typeEc)) {
        tell(this, QStringLiteral("Le programme %1 n'est pas lancé : seul un fichier du dossier des données est "
                                  "lancé.")
                       .arg(toQt(dataFolder().placesLookedIn(program.file))));
        return false;
    }
    const QString path = QString::fromStdString(real.string());
    bool started = false;
    if (program.javaArchive) {
        const QString java = QStandardPaths::findExecutable(QStringLiteral("java"));
        if (java.isEmpty()) {
            tell(this, QStringLiteral("Java est introuvable : installez-le pour lancer %1").arg(path));
            return false;
        }
        started = startProgram(java, {QStringLiteral("-jar"), path});
    } else {
        started = startProgram(path);
    }
    if (!started) tell(this, QStringLiteral("Impossible de lancer %1").arg(path));
    return started;
}

void frmVocab::lblMot_Click() { lblDef->setVisible(true); }

void frmVocab::Label1_Click() { Form_Load(); }

void frmVocab::Label4_Click() { frmVocabLearn::showModeless(); }

void frmVocab::optHebreu_Click() {
    writeVocabLanguage(dataFolder(), VocabLanguage::Hebrew);
    Form_Load();
}

void frmVocab::optGrec_Click() {
    writeVocabLanguage(dataFolder(), VocabLanguage::Greek);
    Form_Load();
}

void frmVocab::Picture1_Click() {
    if (Forms::isLoaded<frmSplash>() && Forms::get<frmSplash>()->isVisible()) return;
    openPronunciationPage(fromQt(lblStrong->text()), language());
}

void frmVocab::done(int result) {
    writeVocabLanguage(dataFolder(), language());  // a failure is ignored
    QDialog::done(result);
}

void frmVocab::paintEvent(QPaintEvent*) { paintParchment(this); }

}  // namespace orvanel::ui
