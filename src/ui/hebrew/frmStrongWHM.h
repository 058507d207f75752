// The Strong entry pop-up of a Hebrew word: the French entry of the Hebrew Strong lexicon for
// the word's number, the LSG verses that carry the number, the text of a chosen verse, and
// copies of the entry or of the list of references.
#pragma once

#include "ui/platform/legacy_text_box.h"

#include <QWidget>

#include <string>

class QLabel;
class QListWidget;
class QPushButton;
class QTextEdit;
class QToolButton;

namespace orvanel::ui {

class frmStrongWHM : public QWidget {
    Q_OBJECT
public:
    explicit frmStrongWHM(QWidget* parent = nullptr);

    QTextEdit* txtStrong = nullptr;
    QToolButton* Command3 = nullptr;  // copy the entry
    QToolButton* Command4 = nullptr;  // "X"
    QLabel* Label2 = nullptr;         // the occurrence search, then its count
    QListWidget* lstResultat = nullptr;
    LegacyTextBox* txtPassage = nullptr;
    QLabel* Label1 = nullptr;         // "Copier la liste"
    QPushButton* Command1 = nullptr;  // "^"
    std::string txtListe;             // references of the last search, joined by ","

    // Loads the window for a Strong number (as the tagged Hebrew text writes it): the caption
    // and the entry always name that number.
    static frmStrongWHM* openFor(const std::string& number);

    void setNumber(const std::string& number);
    const std::string& number() const { return number_; }
    void Label2_Click();
    void lstResultat_Click();
    void Command1_Click();
    void Command3_Click();
    void Label1_Click();
    void Command4_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setHeight(int twips);
    std::string number_;
};

// The number's page of the online Strong lexicon in the program's browser.
void OuvrirStrongEnLigne(const std::string& number);

}  // namespace orvanel::ui
