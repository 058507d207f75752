// The forms of a Hebrew Strong number: every distinct form that bears the number in the
// Strong-tagged Hebrew text, sorted; a click runs the form's concordance in the Masoretic text.
// The WHM window stays hidden while this window is open.
#pragma once

#include <QWidget>

#include <string>
#include <vector>

class QLabel;
class QListWidget;

namespace orvanel::ui {

class frmMorphoLex2 : public QWidget {
    Q_OBJECT
public:
    explicit frmMorphoLex2(QWidget* parent = nullptr);

    QListWidget* lstMots = nullptr;
    QLabel* Label2 = nullptr;  // the selected word
    QLabel* Label1 = nullptr;  // "X"
    QLabel* Label3 = nullptr;  // "X"

    void setForms(const std::vector<std::string>& forms);
    void lstMots_Click();
    void Label1_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Collects the forms of the number (as the tagged text writes it) and shows them.
void fctFormesBHS(const std::string& number);

}  // namespace orvanel::ui
