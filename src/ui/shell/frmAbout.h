// The about box: the program's name and version over the about page, the system-information
// program, the maker's site and a mail to the maker.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace orvanel::ui {

class WebView;

class frmAbout : public QWidget {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QLabel* lblVersion = nullptr;
    WebView* ctlWeb = nullptr;
    QLabel* Picture1 = nullptr;  // the maker's site
    QLabel* Picture2 = nullptr;  // a mail to the maker
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;
    QLabel* lblDisclaimer = nullptr;

    void cmdOK_Click();
    void cmdSysInfo_Click() { StartSysInfo(); }
    // Starts the system-information program of the settings; says so when there is none or it
    // cannot be started.
    void StartSysInfo();
    void Picture1_Click();
    void Picture2_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Form_Load();
};

}  // namespace orvanel::ui
