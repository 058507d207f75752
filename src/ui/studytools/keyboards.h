// The on-screen keyboards: the picture of the Greek or Hebrew keyboard (frmClaviers) and the
// letter tables of the SPIonic and OLB Hebrew codes. They type nothing: the user reads them
// while typing elsewhere.
#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QRadioButton;

namespace orvanel::ui {

class ClickableLabel;

class frmClaviers : public QWidget {
    Q_OBJECT
public:
    explicit frmClaviers(QWidget* parent = nullptr);

    QRadioButton* const optGrec;
    QRadioButton* const optHebreu;
    ClickableLabel* const pct;

    // The callers: the main window's keyboard button (Hebrew picture), the search window
    // (hidden while the keyboard is open, shown again when it closes) and the root finder.
    static frmClaviers* openFromMainWindow();
    static frmClaviers* openFromSearchWindow(QWidget* searchWindow);
    // The root finder's keyboard starts on the script it searches.
    static frmClaviers* openFromRootFinder(bool hebrew);

    void optGrec_Click();
    void optHebreu_Click();
    void pct_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void loadPicture(const char* legacyPath);
    static frmClaviers* open();
    QPointer<QWidget> searchWindow_;  // the search window that opened the keyboard, if any
};

class frmClavierSPIonic : public QWidget {
    Q_OBJECT
public:
    explicit frmClavierSPIonic(QWidget* parent = nullptr);
    static frmClavierSPIonic* open();

    ClickableLabel* const Label1;  // "X"
    QLabel* const Label2;
    QLabel* const Label3;
    QLabel* const Label4;
    QLabel* const Label5;
    void Label1_Click();
};

class frmClavierOlbheb : public QWidget {
    Q_OBJECT
public:
    explicit frmClavierOlbheb(QWidget* parent = nullptr);
    static frmClavierOlbheb* open();

    ClickableLabel* const Label1;  // "X"
    QLabel* const Label2;
    QLabel* const Label3;
    QLabel* const Label4;
    QLabel* const Label5;
    QLabel* const Label6;
    QLabel* const Label7;
    void Label1_Click();
};

}  // namespace orvanel::ui
