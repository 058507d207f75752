// The main window: a multiple-document window whose children are the document windows.
#pragma once

#include <QMainWindow>
#include <QList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMdiArea;
class QPushButton;
class QMdiSubWindow;

namespace orvanel::ui {

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    // Arrangements of the child windows, as the callers number them.
    enum ArrangeMode { Cascade = 0, TileHorizontal = 1, TileVertical = 2 };

    explicit frmMain(QWidget* parent = nullptr);

    QMdiArea* mdiArea() const { return mdiArea_; }

    // Puts a widget into the main window as a child window (not yet shown).
    QMdiSubWindow* addChild(QWidget* widget);

    // The child windows, oldest first.
    QList<QMdiSubWindow*> childWindows() const;
    QMdiSubWindow* activeChild() const;

    // Arranges the child windows that are not minimised: 0 cascade, 1 tiled horizontally (one
    // above the other), 2 tiled vertically (side by side). Maximised children are restored
    // first; any other value leaves them as they are.
    void Arrange(int mode);

    // The current passage's selectors on the top bar (version code, French book name,
    // chapter, verse), the search box, "Remplacer les fenêtres" and the go button.
    QComboBox* cboVersions = nullptr;
    QComboBox* cboLivre = nullptr;
    QComboBox* cboChapitre = nullptr;
    QComboBox* cboverset = nullptr;
    QLineEdit* txtRecherche = nullptr;
    QCheckBox* chkFenetres = nullptr;
    QPushButton* btnGo = nullptr;

    // Shows the passage the four selectors hold (new document or plain-text window).
    void btnGo_Click();
    // Closes every child window and resets the selectors to "LSG", Genèse 1:1, then go.
    void Command7_Click();
    // The active child's web view goes back one page.
    void Command6_Click();
    void mnuWindowTileVertical_Click() { Arrange(TileVertical); }

    // Panel 1 of the status bar, the program-wide status text.
    void setStatusLine(const QString& text);
    QString statusLine() const;

private:
    QMdiArea* mdiArea_;
    QLabel* statusPanel1_;
};

}  // namespace orvanel::ui
