// The DjVu viewer window of Wordsworth's commentary: one fixed tool window around a DjVu view
// that turns to the next page with Enter and offers the page moves on a right click.
#pragma once

#include <QWidget>

class QMenu;

namespace orvanel::ui {

class DjvuView;

class frmDJVU : public QWidget {
    Q_OBJECT
public:
    explicit frmDJVU(QWidget* parent = nullptr);

    DjvuView* const ctldjvu;

    // The control's document address (a file address) and page (as text, first page "1").
    // False when the document cannot be shown.
    bool setDocument(const QString& address);
    void setPage(const QString& page);

    // The navigation menu of a right click (built afresh each time; exposed for the tests).
    QMenu* navigationMenu();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void goToPageAsked();
    bool centred_ = false;
};

}  // namespace orvanel::ui
