// Eusebius' Ecclesiastical History ("Eusèbe de Césarée - Histoire Ecclésiastique"): a book
// and a chapter chosen, the chapter's passage written to the history page and shown.
#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace orvanel::ui {

class CloseLabel;
class WebBrowser;

class frmHE : public QWidget {
    Q_OBJECT
public:
    // Loading: the ten books, then book I, chapter 1 looked up and shown.
    explicit frmHE(QWidget* parent = nullptr);

    QComboBox* const cboLivre;
    QLineEdit* const txtChapitre;
    QLineEdit* const txtSection;
    QLabel* const Label1;
    QLabel* const Label2;
    QToolButton* const btnChercher;
    WebBrowser* const ctlRecherche;
    CloseLabel* const Label10;

    void Form_Load();
    // The look-up of the book box and the chapter box (the section box takes no part: a chapter
    // is shown whole, all its sections).
    void btnChercher_Click();
    void Label10_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

}  // namespace orvanel::ui
