// The root finder: the Greek (NA27 word list, and the LSJ head words on request) or Hebrew (BHS
// word list) words that begin with, contain or end with a string; a click on a word runs its
// concordance or shows its count, a click on a head word opens it in the Greek–French dictionary.
#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace orvanel::ui {

class ClickLabel;

class frmRoot : public QWidget {
    Q_OBJECT
public:
    explicit frmRoot(QWidget* parent = nullptr);

    QRadioButton* optGrec = nullptr;
    ClickLabel* Label1 = nullptr;  // "Grec"
    QRadioButton* Option1 = nullptr;  // Hebrew
    QCheckBox* optLSJ = nullptr;
    ClickLabel* Command2 = nullptr;  // the on-screen keyboards
    QLabel* Label3 = nullptr;
    QListWidget* lstChoix = nullptr;
    QLineEdit* txtMot = nullptr;
    QPushButton* btnGo = nullptr;
    ClickLabel* Label4 = nullptr;  // "Copier les résultats"
    QListWidget* lstRoot = nullptr;
    QLabel* lblOcc = nullptr;
    QListWidget* lstRoot2 = nullptr;
    QRadioButton* optOcc = nullptr;
    QRadioButton* optNbr = nullptr;

    static frmRoot* open();

    void Form_Load();
    void btnGo_Click();
    void fctRootGrec(const QString& s);
    void fctRootHebreu(const QString& s);
    void fctRootNbr(const QString& word);
    void lstRoot_Click();
    void lstRoot2_Click();
    void Label4_Click();
    void optGrec_Click();
    void Option1_Click();
    void Label1_Click();
    void txtMot_Click();
    void Command2_Click();

    // The file the copy is written to before it is opened in the text editor.
    static constexpr const char* kCopyFile = "\\tools\\rootfinder.txt";

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setWidthTwips(double twips);
    void clearResults();
    void reportMessages(const std::vector<std::string>& messages);

};

}  // namespace orvanel::ui
