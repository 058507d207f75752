// The analysis window ("Mode Analyse"): holder of the current passage for the whole program;
// shows one verse at a time. Loaded hidden at start, shown by "Analyse".
#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QTextEdit;

namespace orvanel::ui {

class frmBible : public QWidget {
    Q_OBJECT
public:
    explicit frmBible(QWidget* parent = nullptr);

    // The passage boxes the rest of the program reads and writes.
    QComboBox* cboVersion = nullptr;
    QComboBox* cboLivre = nullptr;
    QLineEdit* txtChapitre = nullptr;
    QLineEdit* txtVerset = nullptr;
    // The verse shown and its heading.
    QTextEdit* txtPassage = nullptr;
    QLabel* lblChapitre = nullptr;

    // Shows the verse of the passage boxes: the public "show a reference".
    void btnGo_Click();
};

}  // namespace orvanel::ui
