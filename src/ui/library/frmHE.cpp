#include "ui/library/frmHE.h"

#include "core/library/eusebius.h"
#include "ui/library/close_label.h"
#include "ui/platform/appdata.h"
#include "ui/platform/text.h"
#include "ui/platform/units.h"
#include "ui/platform/webbrowser.h"
#include "ui/platform/webview.h"
#include "ui/shell/forms.h"
#include "ui/views/page_actions.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

namespace orvanel::ui {

frmHE::frmHE(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      cboLivre(new QComboBox(this)),
      txtChapitre(new QLineEdit(QStringLiteral("1"), this)),
      txtSection(new QLineEdit(QStringLiteral("1"), this)),
      Label1(new QLabel(QStringLiteral("Chapitre"), this)),
      Label2(new QLabel(QStringLiteral("Section"), this)),
      btnChercher(new QToolButton(this)),
      ctlRecherche(new WebBrowser(this)),
      Label10(new CloseLabel(this, [] { Forms::unload<frmHE>(); })) {
    setObjectName(QStringLiteral("frmHE"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Eus\u00E8be de C\u00E9sar\u00E9e - Histoire Eccl\u00E9siastique"));
    setFixedSize(twipsToPixelsX(8625, this), twipsToPixelsY(4680, this));
    setMouseTracking(true);

    placeInTwips(cboLivre, 120, 120, 1935, 315);
    placeInTwips(txtChapitre, 2280, 120, 855, 285);
    placeInTwips(Label1, 2160, 420, 1095, 255);
    placeInTwips(txtSection, 3360, 120, 855, 285);
    placeInTwips(Label2, 3240, 420, 1095, 255);
    placeInTwips(btnChercher, 4440, 120, 375, 375);
    placeInTwips(ctlRecherche, 120, 720, 8295, 3375);
    placeInTwips(Label10, 8040, 4140, 375, 375);

    cboLivre->setObjectName(QStringLiteral("cboLivre"));
    cboLivre->setEditable(true);
    cboLivre->setCompleter(nullptr);
    cboLivre->setInsertPolicy(QComboBox::NoInsert);
    cboLivre->setEditText(QStringLiteral("Livre I"));
    for (QLineEdit* box : {txtChapitre, txtSection}) box->setAlignment(Qt::AlignCenter);
    txtChapitre->setObjectName(QStringLiteral("txtChapitre"));
    txtSection->setObjectName(QStringLiteral("txtSection"));
    for (QLabel* label : {Label1, Label2}) {
        QFont bold(QStringLiteral("MS Sans Serif"));
        bold.setPointSizeF(9.75);
        bold.setBold(true);
        label->setFont(bold);
        label->setAlignment(Qt::AlignCenter);
    }
    btnChercher->setObjectName(QStringLiteral("btnChercher"));
    btnChercher->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    btnChercher->setToolTip(QStringLiteral("chercher !"));
    connect(btnChercher, &QToolButton::clicked, this, &frmHE::btnChercher_Click);
    Form_Load();
}

void frmHE::Form_Load() {
    for (int i = 0; i < 10; ++i) {
        static const char* const kRoman[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"};
        cboLivre->addItem(QStringLiteral("Livre ") + QLatin1String(kRoman[i]));
    }
    cboLivre->setEditText(QStringLiteral("Livre I"));
    btnChercher_Click();
}

void frmHE::btnChercher_Click() {
    const DataFolder& folder = dataFolder();
    const auto text = folder.read(kHistoryFile);
    const std::string page = historyPage(text.get(), fromQt(cboLivre->currentText()), fromQt(txtChapitre->text()),
                                         fromQt(txtSection->text()), folder.placesLookedIn(kHistoryFile));
    showBuiltPage(ctlRecherche, kHistoryPage, page);
}

void frmHE::Label10_Click() { Forms::unload<frmHE>(); }

void frmHE::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        btnChercher_Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmHE::mouseMoveEvent(QMouseEvent* event) {
    Label10->setRed(false);
    QWidget::mouseMoveEvent(event);
}

}  // namespace orvanel::ui
