// The personal-note editor: the note of one verse in a text box, with buttons that put
// formatting tags around the selection, a preview in the in-program browser, and save.
#pragma once

#include <QList>
#include <QString>
#include <QWidget>
#include <string>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace orvanel::ui {

class frmEditeur : public QWidget {
    Q_OBJECT
public:
    // Loading the editor reads the note of the main window's current verse.
    explicit frmEditeur(QWidget* parent = nullptr);

    QLabel* lblVerset = nullptr;
    QPlainTextEdit* txtNote = nullptr;
    // The formatting buttons, in the order of the core's tag table, then preview and save.
    QList<QPushButton*> tagButtons;
    QPushButton* Command2 = nullptr;  // "Prévisualiser"
    QPushButton* Command3 = nullptr;  // "Enregistrer et Fermer"

    // The note file the text box was loaded from, and is saved to (legacy path).
    const std::string& noteFile() const { return noteFile_; }

    // Points the editor at another verse's note file. The same file keeps the text; another
    // file is loaded, after asking whether to save edits. False when the user kept the old
    // note (cancel, or a save that failed).
    bool switchTo(const std::string& noteFile);

    // Puts the tags of table entry `index` around the selection (or at the caret).
    void insertTags(int index);
    void Command2_Click();
    void Command3_Click();

    // Writes the note; says so and keeps the text when the file cannot be written.
    bool save();

    // Before the program ends: unsaved edits are saved, discarded or keep the program running,
    // as the user answers. True when the program may end.
    static bool QueryProgramEnd();

protected:
    // Closing with unsaved edits (the window's X) asks whether to save them: a cancel, or a
    // save that fails, keeps the window open with its text.
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void loadNote(const std::string& noteFile);

    std::string noteFile_;
};

}  // namespace orvanel::ui
