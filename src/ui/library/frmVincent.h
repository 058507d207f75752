// Vincent's word studies on one verse: the chapter file is shown first, and half a second later
// the verse's entry, cut from that file, replaces it and the window appears.
#pragma once

#include <QString>
#include <QWidget>

class QTimer;

namespace orvanel::ui {

class WebBrowser;

class frmVincent : public QWidget {
    Q_OBJECT
public:
    explicit frmVincent(QWidget* parent = nullptr);

    WebBrowser* const ctlResultat;
    QTimer* const timz;

    // The caller's part: the chapter file (full path) shown in the hidden window, the timer on.
    void openChapter(const QString& file);
    // The entry of the analysis window's verse cut from the requested chapter file, written to
    // the scratch page and shown; the caption names the analysis window's reference.
    void timz_Timer();

private:
    QString chapterFile_;
};

}  // namespace orvanel::ui
