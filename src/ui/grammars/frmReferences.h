// The page-image viewer of a scanned grammar: a page number, previous and next buttons and
// the picture of that page. Nothing opens it yet.
#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orvanel::ui {

class frmReferences : public QWidget {
    Q_OBJECT
public:
    explicit frmReferences(QWidget* parent = nullptr);

    QComboBox* const cboRef;
    QPushButton* const btnGo;
    QLineEdit* const txtPage;
    QPushButton* const btnPrecedent;
    QPushButton* const btnSuivant;
    QPushButton* const Command1;
    QLabel* const Image1;
    QLineEdit* const txtRefPage;
    QLineEdit* const txtNombrePage;

    void btnPrecedent_Click();
    void btnSuivant_Click();
    void txtPage_Change();
    void Command1_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace orvanel::ui
