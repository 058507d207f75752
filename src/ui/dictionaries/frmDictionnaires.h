// The English Bible dictionaries window: a word looked up in one of ten works, and again from
// a word of the result.
#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;

namespace orvanel::ui {

class frmDictionnaires : public QWidget {
    Q_OBJECT
public:
    explicit frmDictionnaires(QWidget* parent = nullptr);

    QLabel* const Label2;
    QLineEdit* const txtRecherche;
    QComboBox* const cboEncyclo;
    QPushButton* const btnRechercher;
    QTextEdit* const txtResultat;
    QLabel* const Label3;
    // Hidden; callers may set them, nothing reads them.
    QRadioButton* const optEaston;
    QRadioButton* const optSmith;
    QRadioButton* const optHitch;
    QRadioButton* const optEncyclopaedia;
    QRadioButton* const optCBC;
    QRadioButton* const optKJVD;

    void Form_Load();
    void btnRechercher_Click();
    void txtRecherche_Click();
    void txtResultat_DblClick();
    void txtResultat_MouseDown(Qt::MouseButton button);
    void Label3_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// What the English works say of a typed word in letters they do not hold (Greek, Hebrew …):
// the word as typed, never searched. Empty for a word they can look up.
QString latinLettersOnly(const QString& typed);

// Looks a word up in the current work and shows the window (the analysis window's callers).
void showEnglishDictionaries(const std::string& word);

}  // namespace orvanel::ui
