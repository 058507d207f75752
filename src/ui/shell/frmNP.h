// The personal-note viewer: one web view showing the note page of the current verse.
#pragma once

#include <QWidget>

namespace orvanel::ui {

class WebView;

class frmNP : public QWidget {
    Q_OBJECT
public:
    explicit frmNP(QWidget* parent = nullptr);
    WebView* web = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
};

}  // namespace orvanel::ui
