// The Keil–Delitzsch window: one web view showing a page of the compiled-help commentary,
// shown modal over its owner.
#pragma once

#include <QDialog>

namespace orvanel::ui {

class WebBrowser;

class frmKD : public QDialog {
    Q_OBJECT
public:
    explicit frmKD(QWidget* parent = nullptr);

    WebBrowser* const ctl;

    // Shown modal, centred on its owner; returns when the user closes it.
    void ShowModal(QWidget* owner);
};

}  // namespace orvanel::ui
