// The program's in-program browser: a web view under an address box. Callers set the address
// and the window goes there at once; a new address replaces whatever page was shown.
#pragma once

#include <QDateTime>
#include <QList>
#include <QUrl>
#include <QWidget>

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
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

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

    // A page of the history. The engine keeps the last 50 pages only and drops the oldest, so that
    // a page is found again by its address and the time it was shown, at a lower place by as many
    // pages as were dropped since; a page shown again since (a new time) is found at its place.
    struct Mark {
        int index = -1;
        QUrl url;
        QDateTime shown;
    };
    Mark markHere() const;
    int placeOf(const Mark& mark) const;  // -1 when the page is no longer in the history

    // Every letter typed into the address box navigates, so each leaves a page in the history.
    // A typing is one step for « Précédent » and « Suivant »: from the page shown when it began to
    // the page shown when it ended. Enter ends its letters, but the typing is closed only by the
    // next gesture (another typing, a button, the keys leaving the box, a caller's address), so
    // that a page of its letters that comes late stays inside it.
    struct OpenTyping {
        bool typing = false;
        bool ended = false;    // Enter was pressed
        Mark from;
        QString fromAddress;   // the address box's text for that page
        QString text;          // the text typed or asked last
    } typedFrom_;
    struct Typing {
        Mark from;
        Mark to;
        // The page before the typing, asked for anew once it left the history (its address as the
        // box showed it), and the address the typing ended on, asked for anew by « Suivant » then
        // (none for a mail address: it is never sent again).
        QString fromAddress;
        QString toAddress;
    };
    QList<Typing> typings_;  // the typings closed, oldest first
    void endTyping();
    // The marks of the typings follow the history: their places and times now; a typing whose
    // last page left the history is dropped.
    void followMarks();
    // The page before a typing asked for anew (`fromUrl`): « Suivant » asks anew for the address
    // the typing ended on.
    struct Anew {
        QUrl fromUrl;
        QString toAddress;
    } anew_;
};

}  // namespace orvanel::ui
