// The plain text window: a child window of the main window around one multi-line text box that
// shows the plain text of one chapter of a lemmatised or transliterated text. Whoever creates
// one fills it:
//   auto* txt = new frmTxt;
//   txt->rtf->setHebrewLayout(HebrewLineOrder::NumberedDisplay);  // Hebrew only
//   txt->rtf->setPlainText(text);
//   txt->setTextAlignment(Qt::AlignRight);
//   txt->rtf->setFont(QFont("Bwhebb", 20));
//   txt->setWindowTitle(caption);
//   txt->Show();
#pragma once

#include "ui/platform/legacy_text_box.h"

#include <QWidget>

class QMdiSubWindow;

namespace orvanel::ui {

class frmTxt : public QWidget {
    Q_OBJECT
public:
    explicit frmTxt(QWidget* parent = nullptr);

    LegacyTextBox* const rtf;

    // Loads the window (if not yet) and brings it to the front.
    void Show();
    bool isLoaded() const { return subWindow_ != nullptr; }
    QMdiSubWindow* subWindow() const { return subWindow_; }

    // Aligns every line of the box (left for the Greek and transliterated texts, right for the
    // Hebrew ones), the text put in later included.
    void setTextAlignment(Qt::Alignment alignment);
    Qt::Alignment textAlignment() const;

    void Form_Load();
    void Form_Resize();
    // A double-click on a word: the word goes to the analysis tool of the main window's version.
    void rtf_DblClick();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QMdiSubWindow* subWindow_ = nullptr;
};

}  // namespace orvanel::ui
