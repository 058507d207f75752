// The bibliographic search window ("Recherches bibliographiques"): words sent to one of the
// online catalogues, whose result page the web view shows.
#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace orvanel::ui {

class CloseLabel;
class WebBrowser;

class frmBiblio : public QDialog {
    Q_OBJECT
public:
    explicit frmBiblio(QWidget* parent = nullptr);

    // Loads the window afresh and shows it, modal or not.
    static void showCatalogues(bool modal);

    QLabel* const Label2;
    QComboBox* const cbobibliotheque;
    QLabel* const Label3;
    QLineEdit* const txtRecherche;
    QToolButton* const btnGo;
    QToolButton* const Command2;
    QToolButton* const Command3;
    QToolButton* const Command6;
    WebBrowser* const ctlResultat;
    QLabel* const lblDescription;
    QToolButton* const Command1;
    QToolButton* const Command4;
    CloseLabel* const Label1;

    void Form_Load();
    void txtRecherche_Click();
    void cbobibliotheque_GotFocus();
    void cbobibliotheque_LostFocus();
    void btnGo_Click();
    void Command1_Click();
    void Command4_Click();
    void Command2_Click();
    void Command3_Click();
    void Command6_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

}  // namespace orvanel::ui
