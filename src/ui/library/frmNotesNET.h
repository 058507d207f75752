// The NET translators' notes window ("Notes Glossor"): the notes of a verse in a web view, with
// its own book, chapter and verse boxes; it follows the analysis window's verse while shown.
#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace orvanel::ui {

class WebBrowser;

class frmNotesNET : public QWidget {
    Q_OBJECT
public:
    // Loading: the 66 books, the analysis window's verse, its notes written and shown.
    explicit frmNotesNET(QWidget* parent = nullptr);

    WebBrowser* const ctlResultat;
    QComboBox* const cboLivre;
    QLineEdit* const txtChapitre;
    QLineEdit* const txtVerset;
    QToolButton* const btnGo;
    QLabel* const Label1;

    void Form_Load();
    void btnGo_Click();
    void Label1_Click();
    // What fctNotesNET does, on this window.
    void lookUp(const QString& book, const QString& chapter, const QString& verse);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};

// Writes the notes page of a verse (\modules\NET\verse.htm) and shows it in the notes window;
// the "no notes" message names what the window's boxes hold.
void fctNotesNET(const QString& book, const QString& chapter, const QString& verse);

// Whether the notes window is loaded and shown (never loads it).
bool notesWindowShown();

}  // namespace orvanel::ui
