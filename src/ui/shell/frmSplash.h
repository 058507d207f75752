// The start-up window: version, date and word of the day; its two timers load the analysis
// window hidden and then open the main window. A key press or a click on the picture or the
// Greek verse opens the main window at once.
#pragma once

#include <QPixmap>

#include <QWidget>

class QLabel;
class QTimer;

namespace orvanel::ui {

// The program's picture: an open book on a lectern-coloured disc (the splash, the window icon).
QPixmap bookPicture(QSize size);

// The splash's background (warm parchment under a raised frame), shared by the vocabulary
// windows.
void paintParchment(QWidget* widget);

class frmSplash : public QWidget {
    Q_OBJECT
public:
    // Loading the splash fills and shows it and starts its timers.
    explicit frmSplash(QWidget* parent = nullptr);
    ~frmSplash() override;

    QLabel* lblProductName = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* Label2 = nullptr;  // the Greek verse, clickable
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Image1 = nullptr;  // clickable
    QLabel* Label6 = nullptr;
    QLabel* lblMot = nullptr;
    QLabel* lblDef = nullptr;
    QLabel* lblTJ = nullptr;
    // 800 ms, once: loads the analysis window hidden. 3000 ms: opens the main window.
    QTimer* Timer3 = nullptr;
    QTimer* Timer1 = nullptr;

    void Form_Load();
    void Timer3_Timer();
    void Timer1_Timer();
    void Image1_Click();
    void Label2_Click();

signals:
    // Sent once, when the splash has shown the main window and is going away.
    void mainWindowOpened();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shows the main window maximised and unloads the splash; only the first call acts. A key
    // or a click takes the splash away first; the timer leaves it up until the main window is.
    void openMainWindow(bool splashGoesFirst);

    bool opened_ = false;
};

}  // namespace orvanel::ui
