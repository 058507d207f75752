// The reference library window: the 16 headings and 203 works in one list; choosing a row
// opens its work (in the default application, in a document window beside Genèse 1:1, or
// through the analysis window's command) and closes the window.
#pragma once

#include <QDialog>
#include <QPointer>

class QComboBox;
class QListWidget;
class QToolButton;

namespace orvanel {
struct LibraryRow;
}

namespace orvanel::ui {

class frmBibliotheque : public QDialog {
    Q_OBJECT
public:
    explicit frmBibliotheque(QWidget* parent = nullptr);

    QListWidget* const lstRef;
    QComboBox* const cboLivre;
    QToolButton* const btnChercher;

    void Form_Load();
    void lstRef_Click();
    // Opens the work whose title cboLivre holds; any other text opens nothing.
    // Opens the work named in cboLivre; true when one was opened.
    bool btnChercher_Click();

    // Shown modal (main window) or modeless (analysis window), freshly loaded.
    static void showLibrary(bool modal);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointer<QWidget> from_;  // the window the library was opened from
};

// Opens one work of the library the way its row says; what the window's choice runs. `from` is
// the window the library was opened from: a document opened from a window kept above the main
// window (the analysis window) shows in a viewer in front of it, not behind it in the main window.
bool openLibraryWork(const LibraryRow& work, QWidget* from = nullptr);

}  // namespace orvanel::ui
