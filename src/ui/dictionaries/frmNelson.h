// Nelson's expository dictionary window: an English word or a Hebrew Strong number looked up,
// the result page shown in the web view and its text given to the English dictionaries window.
#pragma once

#include <QWidget>

#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orvanel::ui {

class WebView;

class frmNelson : public QWidget {
    Q_OBJECT
public:
    explicit frmNelson(QWidget* parent = nullptr);

    QLineEdit* const txtRecherche;
    QPushButton* const btnRechercher;
    QComboBox* const cbochoix;
    QPushButton* const btnok;
    WebView* const web;
    QLabel* const Label1;

    void Form_Load();
    void btnRechercher_Click();
    void btnok_Click();
    void cbochoix_Change();
    void txtRecherche_Click();
    void Label1_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showStartPage();
};

// The look-up: the page written to \modules\TC\temp.htm and shown in frmNelson's web view, the
// text given to the English dictionaries window's result box (both windows loaded if needed).
void fctRechercherNelson(const std::string& word);

}  // namespace orvanel::ui
