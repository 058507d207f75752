// The Word Pictures window: a New Testament book, chapter and verse at the top, the verse's
// entry of Robertson's Word Pictures in the web view below; the whole work as compiled help.
#pragma once

#include <QWidget>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace orvanel::ui {

class ClickLabel;
class WebBrowser;

class frmRWP : public QWidget {
    Q_OBJECT
public:
    explicit frmRWP(QWidget* parent = nullptr);

    QComboBox* const cboLivre;
    QLineEdit* const txtChapitre;
    QLineEdit* const txtVerset;  // a change of its text runs the look-up
    QPushButton* const btnGo;
    QPushButton* const Command2;
    WebBrowser* const web;
    QTextEdit* const txtResultat;  // the look-up's text, not shown
    ClickLabel* const btnFermer;

    // Opens the window on a verse (book, chapter, verse written in that order) and looks it up
    // once, also when the verse box already held that verse.
    void openAt(const QString& book, const QString& chapter, const QString& verse);

    void Form_Load();
    void txtVerset_Change();
    void btnGo_Click();
    void Command2_Click();
    void btnFermer_Click();
};

}  // namespace orvanel::ui
