// The ISBE article window: an article copied from the article text into a working page that
// the web view shows; the encyclopedia's own start page opens in a document window.
#pragma once

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace orvanel::ui {

class WebView;

class frmISBE : public QWidget {
    Q_OBJECT
public:
    explicit frmISBE(QWidget* parent = nullptr);

    QLineEdit* const txtMot;
    QComboBox* const cboListe;
    QPushButton* const btnGo;
    QPushButton* const Command2;
    WebView* const web;
    QPushButton* const btnFermer;
    QTextEdit* const txtResultat;

    void Form_Load();
    void cboListe_Click();
    void txtMot_Click();
    void btnGo_Click();
    void Command2_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace orvanel::ui
