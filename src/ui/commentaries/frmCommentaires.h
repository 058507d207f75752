// The commentary window: the commentaries the program can open for the passage in its boxes,
// and the chosen one shown at that passage in its web view, the PDF window or its own viewer.
#pragma once

#include <QString>
#include <QWidget>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace orvanel::ui {

class WebBrowser;

class frmCommentaires : public QWidget {
    Q_OBJECT
public:
    explicit frmCommentaires(QWidget* parent = nullptr);

    QListWidget* const lstChoix;
    WebBrowser* const ctlResultat;
    QComboBox* const cboLivre;
    QLineEdit* const txtChapitre;
    QLineEdit* const txtverset;
    QPushButton* const Command3;  // "ok"
    QPushButton* const Command2;  // the page in the outside browser
    QPushButton* const Command4;  // "<"
    QPushButton* const Command6;  // "H"
    QPushButton* const Command5;  // ">"
    QPushButton* const Command1;  // "X"

    // Writes a passage into the boxes.
    void setPassage(const QString& book, const QString& chapter, const QString& verse);

    void Form_Load();
    // Rebuilds the list for the passage and sets the count caption.
    void Command3_Click();
    // Opens the clicked commentary at the passage.
    void lstChoix_Click();
    void PasResultat();
    void Command2_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();

    // The callers: F3 (modal), the main window's toolbar (a fresh window) and the analysis
    // window's items (modeless); each writes its passage, builds the list and shows the window.
    static void openModal(const QString& book, const QString& chapter, const QString& verse);
    static void openFresh(const QString& book, const QString& chapter, const QString& verse);
    static void openModeless(const QString& book, const QString& chapter, const QString& verse);

    // Sized to the screen's free area as it is shown.
    void setVisible(bool visible) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Fixed at 1119x766, or smaller to fit the free area of a small screen.
    void fitToFreeArea();
    // The list as wide as its longest name, within a third of the screen.
    void fitListToNames();
};

}  // namespace orvanel::ui
