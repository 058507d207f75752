// Fausset's Bible Dictionary window: the article of a typed or listed word, numbered senses on
// lines of their own; a double-clicked word of the article is looked up in turn.
#pragma once

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace orvanel::ui {

class frmFBD : public QWidget {
    Q_OBJECT
public:
    explicit frmFBD(QWidget* parent = nullptr);

    QLineEdit* const txtMot;
    QComboBox* const cboListe;
    QPushButton* const btnGo;
    QTextEdit* const txtResultat;

    void Form_Load();
    void cboListe_Click();
    void btnGo_Click();
    void txtResultat_DblClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The list back on its caption, so that the next look-up takes the word box's text.
    void listGivesWayToTheBox();
};

}  // namespace orvanel::ui
