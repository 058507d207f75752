// The program's in-program browser: a web view under an address box. Callers set the address
// and the window goes there at once; a new address replaces whatever page was shown.
#pragma once

#include <QDateTime>
#include <QUrl>
#include <QWidget>
#include <climits>

class QAction;
class QComboBox;
class QLabel;
class QTimer;
class QToolBar;

namespace orvanel::ui {

class WebBrowser;

class frmBrowser : public QWidget {
    Q_OBJECT
public:
    // Loading the window shows it (maximised); it does not navigate.
    explicit frmBrowser(QWidget* parent = nullptr);

    QWidget* picAddress = nullptr;
    QLabel* lblAddress = nullptr;
    QComboBox* cboAddress = nullptr;
    QToolBar* tbToolBar = nullptr;
    WebBrowser* brwWebBrowser = nullptr;
    QTimer* timTimer = nullptr;  // the busy caption, 5 ms while a page loads

    // The callers' one operation: sets the address box's text, which navigates at once (even
    // to the address already shown), and shows the window if a hidden load left it hidden.
    void setAddress(const QString& address);
    // The same navigation in the hidden window (a pronunciation page that plays unseen).
    void loadHidden(const QString& address);

    // A toolbar button by its key ("Back", "Forward", "Stop", "Refresh", "Home", "Search").
    QAction* toolBarButton(const QString& key) const;

    void cboAddress_Change();
    void cboAddress_Click();
    void timTimer_Timer();
    // The caption: the caption a caller gave the page shown, else the page's title, or the
    // first line of a page that has none.
    void showPageTitle();
    // For a page the program built (a preview): named by the caption given until the next
    // address, shown at a normal size within the screen, in front and active so that the keys
    // go to it.
    void showBuiltPageTitled(const QString& caption);
    // The caption of a page shown from memory (empty: the page names itself).
    void setPageCaption(const QString& caption);
    void Form_Resize();

    bool isBusy() const { return busy_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void navigate();
    void tbToolBar_ButtonClick(const QString& key);
    // The address box shows the address of the page or document shown (never a disk path).
    void showShownAddress();
    void showAddressText(const QString& shown);
    // The address box set to an address shown before, and the view sent there again.
    void showAddressAgain(const QString& address);

    bool busy_ = false;
    bool askedPending_ = false;  // an address was asked (by a caller or typed) and is not shown yet
    QString pageCaption_;
    int titleAsked_ = 0;  // the caption last asked for: an older page's late answer is dropped
    // Every letter typed into the address box navigates, so each leaves a page in the history.
    // The page shown when the typing began is kept here: "Précédent" goes back to it. The engine
    // keeps the last 50 pages only and drops the oldest, so that a long typing moves that page to
    // a lower place or drops it: it is found again by its address and the time it was shown, and
    // its address as the box showed it lets it be asked for anew.
    struct TypedFrom {
        bool typing = false;
        int index = -1;
        QUrl url;
        QDateTime shown;
        QString address;
    } typedFrom_;
    // The place of the page before the typing in the history; -1 when it is no longer there.
    int typedFromIndex() const;
    // The last leap "Précédent" made over the pages of a typing: from the page it ended on
    // (`to`, whose address is `toUrl`) back to the page before it (`from`); "Suivant" leaps back.
    // When that page had left the history it was asked for anew (`anew`, its address `fromUrl`):
    // "Suivant" then asks anew for the address the typing ended on (`toAddress`).
    struct Leap {
        int from = -1;
        int to = INT_MAX;
        QUrl toUrl;
        bool anew = false;
        QUrl fromUrl;
        QString toAddress;
    } leap_;
};

}  // namespace orvanel::ui
