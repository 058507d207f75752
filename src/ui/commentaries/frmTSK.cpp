#include "ui/commentaries/frmTSK.h"

#include "core/analysis/passage.h"
#include "core/commentaries/cross_references.h"
#include "core/readers/chapter/versions.h"
#include "ui/analysis/frmBible.h"
#include "ui/platform/appdata.h"
#include "ui/platform/text.h"
#include "ui/platform/units.h"
#include "ui/shell/forms.h"
#include "ui/shell/questions.h"
#include "ui/studytools/frmPrint.h"

#include <QComboBox>
#include <QLineEdit>
#include <QGuiApplication>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTextEdit>
#include <algorithm>

namespace orvanel::ui {

namespace {

constexpr int kNarrowWidth = 3345;
constexpr int kWideWidth = 6210;
constexpr int kHeight = 5730;

}  // namespace

frmTSK::frmTSK(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      lstTSK(new QListWidget(this)),
      txtTSK(new LegacyTextBox(this)) {
    setAttribute(Qt::WA_DeleteOnClose);  // closing the window unloads it
    setWindowTitle(QStringLiteral("Treasure of Scripture Knowledge"));
    QFont listFont(QStringLiteral("MS Sans Serif"));
    listFont.setPointSizeF(9.75);
    lstTSK->setFont(listFont);
    QFont textFont(QStringLiteral("Garamond"));
    textFont.setPointSizeF(14.25);
    txtTSK->setFont(textFont);
    txtTSK->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    placeInTwips(lstTSK, 0, 0, 3255, kHeight - 450);
    placeInTwips(txtTSK, 3360, 0, kWideWidth - 3460, kHeight - 450);
    connect(lstTSK, &QListWidget::itemClicked, this, &frmTSK::lstTSK_Click);
    // A row reached with the keys is chosen as a click chooses it (a click runs above).
    connect(lstTSK, &QListWidget::itemSelectionChanged, this, [this] {
        if (QGuiApplication::mouseButtons() == Qt::NoButton) lstTSK_Click();
    });
    // Enter (or a double click) on a verse range opens it in the passage print window.
    connect(lstTSK, &QListWidget::itemActivated, this, &frmTSK::lstTSK_Activated);
    Form_Load();
    centreOnScreen(this);
}

void frmTSK::Form_Load() {
    // Narrow, the list alone, as wide as the window (wide enough for the title to show whole).
    setFixedSize(std::max(twipsToPixelsX(kNarrowWidth, this), widthForTitle(this)), twipsToPixelsY(kHeight, this));
    lstTSK->resize(width() - twipsToPixelsX(90, this), lstTSK->height());
    txtTSK->hide();
}

void frmTSK::lstTSK_Click() {
    const QListWidgetItem* item = lstTSK->currentItem();
    if (!item) return;
    const auto reference = splitTskReference(fromQt(item->text()));
    if (!reference) return;  // a keyword line
    frmBible* bible = Forms::get<frmBible>();
    {
        const QSignalBlocker quiet(bible->txtVerset);  // one display, by the go procedure below
        bible->cboVersion->setEditText(QStringLiteral("LSG"));
        bible->cboLivre->setEditText(toQt(reference->book));
        bible->txtChapitre->setText(toQt(reference->chapter));
        bible->txtVerset->setText(toQt(reference->verse));
    }
    // Shown without a box: a verse the text lacks is said once, here, in place of its text.
    bible->showWithoutMessage();
    txtTSK->setPlainText(bible->txtPassage->toPlainText());
    if (txtTSK->toPlainText().trimmed().isEmpty()) {
        QString notice = bible->verseNotice->text();
        if (notice.trimmed().isEmpty())
            notice = QStringLiteral("Le verset %1 %2:%3 n'existe pas dans la version « LSG ».")
                         .arg(toQt(reference->book), toQt(reference->chapter), toQt(reference->verse));
        txtTSK->setPlainText(notice);
    }
    lstTSK->resize(twipsToPixelsX(3255, this), lstTSK->height());
    txtTSK->show();
    setFixedWidth(std::max(twipsToPixelsX(kWideWidth, this), widthForTitle(this)));
    if (const auto* lsg = chapter::findChapterVersion("LSG")) txtTSK->setToolTip(toQt(lsg->caption));
}

void frmTSK::lstTSK_Activated() {
    const QListWidgetItem* item = lstTSK->currentItem();
    if (!item) return;
    const auto reference = splitTskReference(fromQt(item->text()));
    if (!reference) return;
    const auto range = printRange("LSG", reference->verse);
    if (!range) return;
    // The analysis window on that passage, as a click puts it (the keys may have moved here).
    lstTSK_Click();
    // Shown modal, this window would keep the keyboard and the mouse from the print window.
    if (windowModality() != Qt::NonModal) {
        hide();
        setWindowModality(Qt::NonModal);
        show();
    }
    frmPrint::openOnRange(reference->chapter, range->first, range->last);
}

int fctLireTSK(const QString& book, const QString& chapter, const QString& verse) {
    frmTSK* window = Forms::get<frmTSK>();
    // Emptying the list chooses no row.
    const QSignalBlocker quiet(window->lstTSK);
    window->txtTSK->clear();
    window->lstTSK->clear();
    const TskEntry entry = orvanel::fctLireTSK(dataFolder(), fromQt(book), fromQt(chapter), fromQt(verse));
    for (const std::string& item : entry.items) window->lstTSK->addItem(toQt(item));
    return window->lstTSK->count();
}

}  // namespace orvanel::ui
