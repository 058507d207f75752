#include "ui/dictionaries/frmDicoLatFr.h"

#include "core/analysis/dispatch.h"
#include "core/dictionaries/latin/latin_dictionary.h"
#include "core/text/settings.h"
#include "ui/concordance/frmConcord.h"
#include "ui/display/frmDocument.h"
#include "ui/display/messages.h"
#include "ui/platform/appdata.h"
#include "ui/platform/webbrowser.h"
#include "ui/platform/text.h"
#include "ui/platform/units.h"
#include "ui/shell/forms.h"

#include <QAction>
#include <QCheckBox>
#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

namespace orvanel::ui {

namespace {

constexpr std::string_view kLewisChm = "\\modules\\Vg\\Elem_Lewis.chm";
constexpr std::string_view kLewisShortChm = "\\modules\\Vg\\LewisShort.chm";

QString boxText(const std::string& text) {
    QString s = toQt(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

QFont msSansSerif(double size, bool bold) {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(size);
    f.setBold(bold);
    return f;
}

QLabel* caption(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    l->setFont(msSansSerif(8.25, true));
    // Written from the top of its area: centred, the bottom of the letters (the cedilla of
    // "français") would fall under the box laid over the lower part of that area.
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}

void openInDocumentWindow(const QString& address, const QString& title) {
    auto* doc = new frmDocument;
    doc->ctlDoc->Navigate(address);
    doc->setWindowTitle(title);
    doc->Show();
}

// Whether the concordance-page window is on screen; it is never loaded to find out.
bool concordanceWindowVisible() { return Forms::isLoaded<frmConcord>() && Forms::get<frmConcord>()->isVisible(); }

}  // namespace

frmDicoLatFr::frmDicoLatFr(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      Text1(new QLineEdit(this)),
      btnGo(new QPushButton(this)),
      Option1(new QCheckBox(QStringLiteral("ou français/latin"), this)),
      Label4(caption(QStringLiteral("analyse morphologique"), this)),
      List1(new QListWidget(this)),
      Command4(new QPushButton(this)),
      Label2(caption(QStringLiteral("français"), this)),
      Text2(new QPlainTextEdit(this)),
      Label3(caption(QStringLiteral("anglais"), this)),
      txtWords(new QPlainTextEdit(this)),
      Label1(new QLabel(QStringLiteral("X"), this)),
      mnuDicos(new QMenu(this)) {
    setObjectName(QStringLiteral("frmDicoLatFr"));
    setWindowTitle(QStringLiteral("Dictionnaire Latin - Français"));
    setFixedSize(twipsToPixelsX(7245, this), twipsToPixelsY(3135, this));
    placeInTwips(Text1, 120, 120, 1695, 495);
    placeInTwips(btnGo, 1920, 120, 375, 375);
    placeInTwips(Option1, 120, 600, 2250, 255);
    placeInTwips(Label4, 2400, 120, 2175, 255);
    placeInTwips(List1, 2400, 360, 3975, 705);
    placeInTwips(Command4, 6480, 360, 375, 375);
    placeInTwips(Label2, 120, 1080, 1815, 375);
    placeInTwips(Text2, 120, 1320, 3255, 1575);
    placeInTwips(Label3, 3480, 1080, 2175, 375);
    placeInTwips(txtWords, 3480, 1320, 3255, 1575);
    placeInTwips(Label1, 6720, 2760, 735, 375);

    Text1->setObjectName(QStringLiteral("Text1"));
    btnGo->setObjectName(QStringLiteral("btnGo"));
    btnGo->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    btnGo->setToolTip(QStringLiteral("chercher !"));
    btnGo->setDefault(true);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option1->setFont(msSansSerif(8.25, true));
    Option1->setStyleSheet(QStringLiteral("background-color: rgb(255, 224, 192);"));
    Command4->setObjectName(QStringLiteral("Command4"));
    Command4->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    Command4->setToolTip(QStringLiteral("Consulter les autres dictionnaires de Orvanel"));
    Text2->setFont(msSansSerif(9.75, false));
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtWords->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(msSansSerif(13.5, true));
    Label1->setToolTip(QStringLiteral("Fermer cette fenêtre"));
    Label1->setCursor(Qt::PointingHandCursor);

    mnuDicos->setObjectName(QStringLiteral("mnuDicos"));
    auto item = [this](const char* name, const QString& text, void (frmDicoLatFr::*slot)()) {
        QAction* a = mnuDicos->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    mnuCJ = item("mnuCJ", QStringLiteral("Morphologie latine en ligne, dictionnaire latin-français : Morphologie && "
                                         "Définition*"),
                 &frmDicoLatFr::mnuCJ_Click);
    mnuValpy = item("mnuValpy", QStringLiteral("Valpy - An Etymological Dictionary of the Latin Language*"),
                    &frmDicoLatFr::mnuValpy_Click);
    mnuEstienne = item("mnuEstienne", QStringLiteral("Estienne - Dictionarium latinogallicum*"),
                       &frmDicoLatFr::mnuEstienne_Click);
    mnuDicos->addSeparator()->setObjectName(QStringLiteral("mnuS1"));
    mnuLewis = item("mnuLewis", QStringLiteral("Lewis - An Elementary Latin Dictionary"), &frmDicoLatFr::mnuLewis_Click);
    mnuLS = item("mnuLS", QStringLiteral("Lewis && Short - A Latin Dictionary"), &frmDicoLatFr::mnuLS_Click);

    connect(btnGo, &QPushButton::clicked, this, &frmDicoLatFr::btnGo_Click);
    connect(Command4, &QPushButton::clicked, this, &frmDicoLatFr::Command4_Click);
    Text1->installEventFilter(this);
    Label1->installEventFilter(this);
}

void frmDicoLatFr::fctLatinFrancais(const std::string& word) {
    const LatinLookup r = orvanel::fctLatinFrancais(dataFolder(), word, concordanceWindowVisible());
    if (r.meanings) Text2->setPlainText(toQt(*r.meanings));
    if (r.blockRead) {
        txtWords->setPlainText(boxText(r.block));
        for (const std::string& line : r.analyses) List1->addItem(toQt(line));
    }
    if (!r.messages.empty() && Text2->toPlainText().isEmpty()) Text2->setPlainText(toQt(r.messages.front()));
}

void frmDicoLatFr::fctFrancaisLatin(const std::string& word) {
    const FrenchLatinLookup r = orvanel::fctFrancaisLatin(dataFolder(), word);
    Text2->setPlainText(boxText(r.message.empty() ? r.meanings : r.message));
}

void frmDicoLatFr::btnGo_Click() {
    List1->clear();
    const QString typed = Text1->text();
    const std::string word = fromQt(typed);
    Text2->clear();
    if (toQt(word) != typed) {
        // Greek, Hebrew and other letters the dictionary does not hold: said with the word as typed.
        Text2->setPlainText(
            leftToRight(QStringLiteral("« %1 » : le dictionnaire ne cherche que des mots en lettres latines.").arg(typed)));
        return;
    }
    if (typed.trimmed().isEmpty()) {
        Text2->setPlainText(QStringLiteral("Il n'y a pas de recherche \u00E0 effectuer."));
        return;
    }
    if (Option1->isChecked()) fctFrancaisLatin(word);
    else fctLatinFrancais(word);
    if (!word.empty() && Text2->toPlainText().isEmpty() && List1->count() == 0)
        Text2->setPlainText(QStringLiteral("Aucune entrée pour « %1 ».").arg(typed));
}

void frmDicoLatFr::Text1_Click() {
    txtWords->clear();
    Text2->clear();
    List1->clear();
    Text1->clear();
}

void frmDicoLatFr::Label1_Click() { Forms::unload<frmDicoLatFr>(); }

void frmDicoLatFr::Command4_Click() { mnuDicos->popup(QCursor::pos()); }

void frmDicoLatFr::mnuCJ_Click() {
    const std::string address = latinWebAddress(LatinWebDictionary::Morphology,
                                                fromQt(webSetting("latin_morphology_site")), fromQt(Text1->text()));
    if (address.empty())
        return showMessage({toQt(noSiteMessage("latin_morphology_site")), windowTitle(), QMessageBox::Information, {}, this});
    openInDocumentWindow(toQt(address), QStringLiteral("MORPHOLOGIE LATINE EN LIGNE - DICTIONNAIRE LATIN-FRANÇAIS"));
}

void frmDicoLatFr::mnuValpy_Click() {
    const std::string address = latinWebAddress(LatinWebDictionary::Valpy, fromQt(webSetting("latin_books_site")), {});
    if (address.empty())
        return showMessage({toQt(noSiteMessage("latin_books_site")), windowTitle(), QMessageBox::Information, {}, this});
    openInDocumentWindow(toQt(address), QStringLiteral("Valpy - An Etymological Dictionary of the Latin Language"));
}

void frmDicoLatFr::mnuEstienne_Click() {
    const std::string address = latinWebAddress(LatinWebDictionary::Estienne,
                                                fromQt(webSetting("latin_estienne_site")), fromQt(Text1->text()));
    if (address.empty())
        return showMessage({toQt(noSiteMessage("latin_estienne_site")), windowTitle(), QMessageBox::Information, {}, this});
    openInDocumentWindow(toQt(address), QStringLiteral("R. Estienne, Dictionarium latinogallicum"));
}

void frmDicoLatFr::mnuLewis_Click() {
    openInDocumentWindow(QStringLiteral("mk:@MSITStore:") + QString::fromStdString(dataFolder().fullPath(kLewisChm).string()) +
                             QStringLiteral("::/indice.htm"),
                         QStringLiteral("Charlton T. Lewis - An Elementary Dictionary (1890)"));
}

void frmDicoLatFr::mnuLS_Click() {
    openInDocumentWindow(QStringLiteral("mk:@MSITStore:") +
                             QString::fromStdString(dataFolder().fullPath(kLewisShortChm).string()) +
                             QStringLiteral("::/indice.htm"),
                         QStringLiteral("Charlton T. Lewis & Charles Short - A Latin Dictionary [1879]"));
}

bool frmDicoLatFr::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Label1 && event->type() == QEvent::MouseButtonRelease) {
        Label1_Click();
        return true;
    }
    if (watched == Text1 && event->type() == QEvent::MouseButtonPress) Text1_Click();
    if (watched == Text1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            btnGo_Click();
            return true;
        }
        if (key == Qt::Key_Escape) {
            Label1_Click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void searchLatinDictionary(const std::string& word) {
    auto* w = Forms::get<frmDicoLatFr>();
    w->Text1->setText(toQt(word));
    w->btnGo_Click();
    w->show();
    w->raise();
}

void showLatinDictionary() {
    auto* w = Forms::get<frmDicoLatFr>();
    w->show();
    w->raise();
}

}  // namespace orvanel::ui
