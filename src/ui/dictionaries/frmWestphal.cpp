#include "ui/dictionaries/frmWestphal.h"

#include "core/dictionaries/french/encyclopedias.h"
#include "core/dictionaries/french/rtf_text.h"
#include "ui/display/frmDocument.h"
#include "ui/display/messages.h"
#include "ui/display/typed_text.h"
#include "ui/platform/picturebutton.h"
#include "ui/platform/appdata.h"
#include "ui/platform/shell.h"
#include "ui/platform/text.h"
#include "ui/platform/units.h"
#include "ui/platform/webbrowser.h"
#include "ui/shell/forms.h"
#include "ui/shell/frmBrowser.h"
#include "ui/shell/frmMain.h"
#include "ui/views/page_actions.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextEdit>
#include <QTextDocument>
#include <QTextCursor>
#include <QTextCharFormat>
#include <QTextBlockFormat>

#include <algorithm>

namespace orvanel::ui {

namespace {

const QString kListPrompt = QStringLiteral(" ---- Liste des entrées ----");
const QString kAtlasPrompt = QString(44, QLatin1Char('-')) + QStringLiteral(" Atlas ") + QString(44, QLatin1Char('-'));

// Text of the core (CR LF line breaks) for a plain-text box.
QString boxText(const std::string& text) {
    QString s = toQt(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

}  // namespace

frmWestphal::frmWestphal(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      txtMot(new QLineEdit(this)),
      cboContenu(new QComboBox(this)),
      btnGo(new QPushButton(this)),
      Command2(new QPushButton(this)),
      txtResultat(new QTextEdit(this)),
      cboAtlas(new QComboBox(this)),
      Command1(new QPushButton(QStringLiteral("ok"), this)),
      Label1(new QLabel(QStringLiteral("Page de garde et Licence"), this)),
      btnFermer(new QLabel(QStringLiteral("X"), this)) {
    setWindowTitle(QStringLiteral("A. Westphal -Dictionnaire encyclopédique de la Bible"));
    setFixedSize(twipsToPixelsX(5550, this), twipsToPixelsY(4620, this));
    placeInTwips(txtMot, 0, 0, 2055, 495);
    placeInTwips(cboContenu, 2160, 120, 2175, 315);
    placeInTwips(btnGo, 4440, 120, 375, 375);
    placeInTwips(Command2, 4920, 120, 375, 375);
    placeInTwips(txtResultat, 0, 720, 5535, 3015);
    placeInTwips(cboAtlas, 0, 3840, 5055, 315);
    placeInTwips(Command1, 5160, 3840, 375, 375);
    placeInTwips(Label1, 120, 4320, 2655, 375);
    placeInTwips(btnFermer, 5280, 4320, 615, 495);
    // The layout was drawn for a narrower font than the program's: the entry list and the CHM
    // button grow to show their texts whole; the controls on their right and the window follow.
    const int listGrowth = std::max(0, cboContenu->fontMetrics().horizontalAdvance(kListPrompt) + 40 - cboContenu->width());
    const int chmGrowth =
        std::max(0, Command2->fontMetrics().horizontalAdvance(QStringLiteral("CHM")) + 16 - Command2->width());
    if (const int growth = listGrowth + chmGrowth; growth > 0) {
        cboContenu->resize(cboContenu->width() + listGrowth, cboContenu->height());
        btnGo->move(btnGo->x() + listGrowth, btnGo->y());
        Command2->setGeometry(Command2->x() + listGrowth, Command2->y(), Command2->width() + chmGrowth,
                              Command2->height());
        for (QWidget* w : {static_cast<QWidget*>(txtResultat), static_cast<QWidget*>(cboAtlas)})
            w->resize(w->width() + growth, w->height());
        for (QWidget* w : {static_cast<QWidget*>(Command1), static_cast<QWidget*>(btnFermer)})
            w->move(w->x() + growth, w->y());
        setFixedSize(width() + growth, height());
    }
    widenForTitle(this);

    txtMot->setToolTip(QStringLiteral("Pour parcourir le Dictionnaire, saisissez une lettre de l'alphabet"));
    cboContenu->setEditable(true);
    btnGo->setToolTip(QStringLiteral("chercher !"));
    btnGo->setText(QStringLiteral("?"));
    btnGo->setDefault(true);
    btnGo->setAutoDefault(true);
    Command2->setToolTip(QStringLiteral("Ouvrir le Dictionnaire au format CHM"));
    Command2->setText(QStringLiteral("CHM"));
    cboAtlas->setEditable(true);
    QFont labelFont(QStringLiteral("MS Sans Serif"));
    labelFont.setPointSizeF(8.25);
    labelFont.setBold(true);
    Label1->setFont(labelFont);
    Label1->setCursor(Qt::PointingHandCursor);
    styleCloseLabel(btnFermer);

    connect(btnGo, &QPushButton::clicked, this, &frmWestphal::btnGo_Click);
    connect(txtMot, &QLineEdit::returnPressed, this, &frmWestphal::btnGo_Click);
    connect(Command1, &QPushButton::clicked, this, &frmWestphal::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmWestphal::Command2_Click);
    txtMot->installEventFilter(this);
    cboContenu->installEventFilter(this);
    Label1->installEventFilter(this);
    btnFermer->installEventFilter(this);

    Form_Load();
}

void frmWestphal::Form_Load() {
    cboAtlas->clear();
    for (std::string_view caption : kWestphalAtlas) cboAtlas->addItem(toQt(caption));
    cboAtlas->setCurrentIndex(-1);
    cboAtlas->setEditText(kAtlasPrompt);
    cboContenu->clear();
    if (const auto words = westphalHeadWords(dataFolder()))
        for (const std::string& w : *words) cboContenu->addItem(toQt(w));
    cboContenu->setCurrentIndex(-1);
    cboContenu->setEditText(kListPrompt);
    showLicencePage();
}

void frmWestphal::showLicencePage() {
    const auto rtf = dataFolder().read(kWestphalLicenceRtf);
    if (!rtf || rtf->empty()) {
        txtResultat->setPlainText(toQt(dataFolder().missingOrEmptyMessage(kWestphalLicenceRtf)));
        return;
    }
    // The page as its rich text sets it: each paragraph's alignment, bold, italic and size.
    txtResultat->clear();
    txtResultat->setPlaceholderText(QString());
    QTextCursor cursor(txtResultat->document());
    const std::vector<RtfParagraph> paragraphs = rtfParagraphs(*rtf);
    for (std::size_t p = 0; p < paragraphs.size(); ++p) {
        QTextBlockFormat block;
        switch (paragraphs[p].align) {
        case RtfParagraph::Align::Centre: block.setAlignment(Qt::AlignHCenter); break;
        case RtfParagraph::Align::Right: block.setAlignment(Qt::AlignRight); break;
        case RtfParagraph::Align::Justify: block.setAlignment(Qt::AlignJustify); break;
        case RtfParagraph::Align::Left: block.setAlignment(Qt::AlignLeft); break;
        }
        if (p == 0) cursor.setBlockFormat(block);
        else cursor.insertBlock(block);
        for (const RtfRun& run : paragraphs[p].runs) {
            QTextCharFormat format;
            format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
            format.setFontItalic(run.italic);
            format.setFontPointSize(run.halfPoints / 2.0);
            cursor.insertText(boxText(run.text).replace(QLatin1Char('\n'), QChar::LineSeparator), format);
        }
    }
    // What the box is given next as plain text takes none of these styles.
    txtResultat->setCurrentCharFormat(QTextCharFormat());
}

WestphalLookUp frmWestphal::fctRechercherWestphalNew(const std::string& word) {
    txtResultat->clear();
    txtResultat->setCurrentCharFormat(QTextCharFormat());
    WestphalLookUp r = orvanel::fctRechercherWestphalNew(dataFolder(), word);
    txtResultat->setPlainText(boxText(r.error.empty() ? r.article : r.error));
    // No article: the box stays empty for its readers, and says so to the user.
    txtResultat->setPlaceholderText(r.error.empty() && r.article.empty() && !r.word.empty()
                                        ? QStringLiteral("Pas de r\u00E9sultat pour : %1. Reportez-vous \u00E0 la liste "
                                                         "des entr\u00E9es.")
                                              .arg(toQt(r.word))
                                        : QString());
    saveWestphalPage(dataFolder(), r);
    return r;
}

void frmWestphal::btnGo_Click() {
    const QString word = txtMot->text();
    // Letters the dictionary does not hold: said as the main window's encyclopedias box says
    // it, and nothing is looked up.
    if (const QString refusal = encyclopediaWordRefusal(word); !refusal.isEmpty()) {
        ui::showMessage(MessageRequest{refusal, windowTitle(), QMessageBox::Information, {}, this});
        return;
    }
    fctRechercherWestphalNew(fromQt(word));
}

void frmWestphal::cboContenu_LostFocus() {
    txtMot->setText(cboContenu->currentText());
    btnGo_Click();
}

void frmWestphal::Command1_Click() {
    // Only a map number of the list opens a picture: typed text never names a path. Any other
    // text but the box's prompt is said, so that a map asked for is never passed over.
    const QString typed = cboAtlas->currentText();
    const auto picture = westphalAtlasPicture(fromQt(typed));
    if (!picture) {
        if (typed.trimmed().isEmpty() || typed == kAtlasPrompt) return;
        ui::showMessage(MessageRequest{QStringLiteral("« %1 » n'est pas une carte de l'Atlas : choisissez l'une des %2 "
                                                      "cartes de la liste.")
                                           .arg(typed.trimmed())
                                           .arg(cboAtlas->count()),
                                       windowTitle(), QMessageBox::Information, {}, this});
        return;
    }
    const auto file = dataFolder().find(*picture);
    if (!file) {
        ui::showMessage(MessageRequest{toQt(dataFolder().notFoundMessage(*picture)), {}, QMessageBox::Warning, {}, this});
        return;
    }
    Forms::get<frmBrowser>()->setAddress(QString::fromStdString(file->string()));
}

void frmWestphal::Command2_Click() { openDocument(dataFolder().fullPath(kWestphalChm), this); }

void frmWestphal::Label1_Click() { showLicencePage(); }

void frmWestphal::txtMot_Click() {
    txtMot->clear();
    cboContenu->setEditText(QString());
    txtResultat->clear();
    txtResultat->setPlaceholderText(QString());
}

void frmWestphal::btnFermer_Click() { Forms::unload<frmWestphal>(); }

bool frmWestphal::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == Label1) Label1_Click();
        else if (watched == btnFermer) btnFermer_Click();
        else if (watched == txtMot) txtMot_Click();
        return watched == btnFermer;
    }
    // Opening the list takes the focus to the pop-up: that is not leaving the box.
    if (watched == cboContenu && event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        cboContenu_LostFocus();
    if (watched == txtMot && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        btnFermer_Click();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void fctEncyFr(const std::string& word, std::string_view topicalReferences) {
    frmMain* main = Forms::frmMain();
    if (main) main->setStatusLine(toQt(kEncyFrProgress));
    // The look-up runs in the hidden window, as its article box is where it answers.
    const WestphalLookUp westphal = Forms::get<frmWestphal>()->fctRechercherWestphalNew(word);
    std::string page = orvanel::fctEncyFr(dataFolder(), word, westphalPageOrMessage(westphal));
    // The complete search: the English topical references follow the French entries.
    if (!topicalReferences.empty()) {
        const std::size_t end = page.rfind("</body>");
        const std::string section = "<hr>" + std::string(topicalReferences);
        if (end == std::string::npos) page += section;
        else page.insert(end, section);
    }
    auto* doc = new frmDocument;
    showBuiltPage(doc->ctlDoc, kEncyFrPagePath, page);
    doc->setWindowTitle(toQt(encyFrCaption(word)));
    doc->Show();
    if (main) {
        main->Arrange(frmMain::TileVertical);
        main->setStatusLine(QStringLiteral("État"));
    }
}

}  // namespace orvanel::ui
