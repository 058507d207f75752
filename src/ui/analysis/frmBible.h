// The analysis window ("Mode Analyse"): holder of the current passage for the whole program;
// shows one verse at a time. Loaded hidden at start, shown by "Analyse".
#pragma once

#include "core/analysis/dispatch.h"

#include <QString>
#include <QWidget>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;

namespace orvanel::ui {

class frmBible : public QWidget {
    Q_OBJECT
public:
    // Creating the window is loading it: the start-up runs here (version list, remembered
    // passage, first display) and the window stays hidden until shown.
    explicit frmBible(QWidget* parent = nullptr);

    // The passage boxes the rest of the program reads and writes. Writers set the version,
    // book and chapter first and the verse last: a new verse is displayed at once.
    QComboBox* cboVersion = nullptr;
    QComboBox* cboLivre = nullptr;
    QLineEdit* txtChapitre = nullptr;
    QLineEdit* txtVerset = nullptr;
    // The verse shown and its heading.
    QTextEdit* txtPassage = nullptr;
    QLabel* lblChapitre = nullptr;

    QPushButton* btnGo = nullptr;
    // "<" and ">": previous and next verse.
    QLabel* lblprecedent = nullptr;
    QLabel* lblsuivant = nullptr;
    // Holder of the version notice ("version 1.0.3", or the update notice); lies outside the
    // visible client area.
    QLabel* Label4 = nullptr;

    // Hidden fields other windows use: a word handed over for analysis, a text buffer, the
    // Strong / Thayer choice and the French Strong option.
    QLineEdit* txtSel = nullptr;
    QLineEdit* lbltampon = nullptr;
    QRadioButton* chkstrong = nullptr;
    QRadioButton* chkthayer = nullptr;
    QLabel* lblstrong = nullptr;
    QLabel* lblthayer = nullptr;
    QRadioButton* optstrongfr = nullptr;
    QLabel* lblstrongfr = nullptr;

    // Shows the verse of the passage boxes: the public "show a reference".
    void btnGo_Click();
    // Verse minus / plus one, then shown.
    void lblprecedent_Click();
    void lblsuivant_Click();
    // The book box got the focus: shortcut expanded, caption, list of the version's family.
    void cboLivre_GotFocus();

    // How the verse box reads and is aligned now.
    bool passageRightToLeft() const { return rightToLeft_; }
    Alignment passageAlignment() const { return alignment_; }

    // Ending the program (Escape in the verse box or the verse text); a test sets the hook.
    static inline std::function<void()> endProgramHook;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Form_Load();
    void layOut();
    void txtVerset_Change();
    void txtVerset_Click();
    void txtChapitre_GotFocus();
    void stepVerse(int step);
    void showTypedVerse();
    void showDisplay(const VerseDisplay& display);
    void setPassageLayout(Alignment alignment, bool rightToLeft);
    void applyPassageLayout();
    bool txtPassage_ContextMenu();
    void endProgram();
    // A message for the user, shown once the current event is done; a message about the
    // verse box waits until the window is visible.
    void notify(const QString& text, bool evenWhenHidden);
    void flushMessage();

    Alignment alignment_ = Alignment::Left;
    bool rightToLeft_ = false;
    QString pendingMessage_;
    bool pendingEvenWhenHidden_ = false;
    bool flushQueued_ = false;
    bool centred_ = false;
    int keyPressedHere_ = 0;  // the last key pressed in the window, until released
    bool typedDisplay_ = false;  // the verse shown as the user types: no message box
};

}  // namespace orvanel::ui
