// The two text-commentary windows (Jamieson, Fausset & Brown; Matthew Henry): the record of
// the main window's verse in a text box, or the no-commentary message.
#pragma once

#include <QWidget>
#include <string_view>

class QPushButton;
class QTextEdit;

namespace orvanel::ui {

class VerseCommentaryWindow : public QWidget {
    Q_OBJECT
public:
    // The window's file (a legacy path), caption and outer size in pixels at 96 dots per inch.
    VerseCommentaryWindow(std::string_view file, const QString& caption, int width, int height,
                          QWidget* parent = nullptr);

    QPushButton* const Command1;  // hidden: its click is the reader

    // Reads the main window's book, chapter and verse: shows their record, or says there is
    // none and closes the window.
    void Command1_Click();

protected:
    QTextEdit* text() const { return text_; }
    void resizeEvent(QResizeEvent* event) override;

private:
    std::string_view file_;
    QTextEdit* text_;
};

}  // namespace orvanel::ui
