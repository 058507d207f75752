// The critical apparatus window: the UBS4 textual-commentary entry of one New Testament verse,
// looked up at every change of the book, chapter or verse box; it leads to the manuscript
// browser and to an outside list of the manuscripts.
#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orvanel::ui {

class WebView;

class frmApparat : public QWidget {
    Q_OBJECT
public:
    explicit frmApparat(QWidget* parent = nullptr);

    WebView* const resultat;
    QComboBox* const cboLivre;
    QLineEdit* const txtChapitre;
    QLineEdit* const txtVerset;
    QLineEdit* const txtPapyrus;
    QPushButton* const Command2;  // "ok"
    QLabel* const Label1;         // "+"
    QLabel* const Label2;         // "mss"
    QPushButton* const Command1;  // "X"

    void Form_Load();
    void txtVerset_Change();
    void Command2_Click();
    void txtPapyrus_Click();
    void Label1_Click();
    void Label2_Click();
    void Command1_Click();

private:
    void unloadSoon();

    bool loading_ = false;  // the boxes are being filled: no look-up until they all hold the passage

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace orvanel::ui
