// The main window: a multiple-document window whose children are the document windows.
#pragma once

#include <QMainWindow>
#include <QList>

class QLabel;
class QMdiArea;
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

    // Panel 1 of the status bar, the program-wide status text.
    void setStatusLine(const QString& text);
    QString statusLine() const;

private:
    QMdiArea* mdiArea_;
    QLabel* statusPanel1_;
};

}  // namespace orvanel::ui
