// The Latin–French dictionary window: a Latin word gives its dictionary line, its analysis
// block and the block's analyses worded in French; with the direction box ticked a French
// word gives its Latin head words. A menu opens five further Latin dictionaries.
#pragma once

#include <QWidget>
#include <string>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace orvanel::ui {

class frmDicoLatFr : public QWidget {
    Q_OBJECT
public:
    explicit frmDicoLatFr(QWidget* parent = nullptr);

    QLineEdit* const Text1;
    QPushButton* const btnGo;
    QCheckBox* const Option1;
    QLabel* const Label4;
    QListWidget* const List1;
    QPushButton* const Command4;
    QLabel* const Label2;
    QPlainTextEdit* const Text2;
    QLabel* const Label3;
    QPlainTextEdit* const txtWords;
    QLabel* const Label1;
    QMenu* const mnuDicos;
    QAction* mnuCJ = nullptr;
    QAction* mnuValpy = nullptr;
    QAction* mnuEstienne = nullptr;
    QAction* mnuLewis = nullptr;
    QAction* mnuLS = nullptr;

    // The look-ups write into the boxes whether the window is shown or not.
    void fctLatinFrancais(const std::string& word);
    void fctFrancaisLatin(const std::string& word);

    void btnGo_Click();
    void Text1_Click();
    void Label1_Click();
    void Command4_Click();
    void mnuCJ_Click();
    void mnuValpy_Click();
    void mnuEstienne_Click();
    void mnuLewis_Click();
    void mnuLS_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Loads the window if needed, puts the word into Text1, searches and shows the window.
void searchLatinDictionary(const std::string& word);
// Loads and shows the window, no search.
void showLatinDictionary();

}  // namespace orvanel::ui
