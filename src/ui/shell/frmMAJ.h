// The update-check window: loaded hidden at start, its hidden web view reads the maker's
// version page until one reading completes the check; shown from the menus to see the result.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;
class QTimer;

namespace orvanel::ui {

class WebView;

class frmMAJ : public QWidget {
    Q_OBJECT
public:
    // Loading the window starts loading the version page (none when its address is empty).
    explicit frmMAJ(QWidget* parent = nullptr);

    QTextEdit* rtf = nullptr;        // the result text, empty until a check completes
    QPlainTextEdit* txtRaison = nullptr;  // over the result: why there is none, when that is known
    WebView* web = nullptr;          // hidden until "Voir les nouveautés"
    QPushButton* btnGo = nullptr;    // "Vérifier": the default button, checks again
    QPushButton* btnDetails = nullptr;
    QPushButton* btnOpenWeb = nullptr;
    QLabel* Label2 = nullptr;        // "X"
    QLineEdit* Text1 = nullptr;      // the version page's address, out of sight
    QTimer* Timer1 = nullptr;        // 1500 ms, until a check completes

    // Hides the web view and runs one check attempt at once.
    void LancerVerification();
    // One check attempt: reads the page's markup (when the view holds a document) and, if it
    // announces a version, completes the check.
    void Timer1_Timer();
    // Loads the version page again and checks it; a page that cannot be loaded, or that holds
    // no version, is said.
    void btnGo_Click();
    // The page as loaded; said instead when there is none (not loaded yet, or failed).
    void btnDetails_Click();
    void btnOpenWeb_Click();
    void Label2_Click();

    // Whether a check has completed for this load of the window.
    bool checkCompleted() const { return completed_; }

signals:
    // Sent when a check completes (after the result went to its places).
    void checkFinished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void completeCheck(bool newer, const QString& text);
    void pageLoaded(bool ok);
    void say(const QString& text);
    void sayLater(const QString& text);
    void clearResult(const QString& why);
    void showReason(const QString& why);

    bool documentLoaded_ = false;
    bool reading_ = false;
    bool completed_ = false;
    bool loadFailed_ = false;  // the last load of the version page failed
    bool asked_ = false;       // a check the user asked for ("Vérifier") has not ended yet
};

}  // namespace orvanel::ui
