// The text box of the shown texts: legacy-code text in and out, the program's own word rule
// for the pointer and the caret, and Hebrew laid out right to left.
#pragma once

#include "core/text/word_run.h"

#include <QTextEdit>
#include <optional>
#include <vector>

namespace orvanel::ui {

// A QTextEdit whose text is the legacy text as given, whatever order it is drawn in.
//
// Words: a double-click selects the word under the pointer, the run between blanks without the
// punctuation at its ends (accents, breathings, points and cantillation are bytes of the legacy
// codes; what is punctuation is told by the code of the box's font), and then emits
// wordDoubleClicked(); the moves and the release of that click leave the word selected (a
// press inside a selection would otherwise end, on its release, by dropping it); a right-button press selects the word under the pointer unless it lies
// inside the selection.
//
// Hebrew: with a Hebrew layout the words of each line are drawn from right to left, wrapped
// lines follow from top to bottom, and a line is only ever broken between words. The box
// draws each line's words in display order (left to right, right-aligned) and breaks the
// lines itself; the text it gives back, its selection and the clipboard stay the legacy text
// in the order it was given.
class LegacyTextBox : public QTextEdit {
    Q_OBJECT

public:
    explicit LegacyTextBox(QWidget* parent = nullptr);

    // The box's text. These hide QTextEdit's own on purpose, so that every reader of the box
    // gets the legacy text rather than the order it is drawn in. Line ends read as "\n".
    void setPlainText(const QString& text);
    QString toPlainText() const;

    // Right-to-left Hebrew in the given word order; nullopt: the text drawn as stored. The text
    // is kept.
    void setHebrewLayout(std::optional<HebrewLineOrder> order);
    std::optional<HebrewLineOrder> hebrewLayout() const { return hebrew_; }

    // The text, the Hebrew layout and the font of another box.
    void showTextOf(const LegacyTextBox* other);

    // The selection as legacy text (line ends as "\n"), and where it starts in toPlainText().
    QString selectedText() const;
    int selectionTextStart() const;

    // The character of toPlainText() under a point of the viewport, or -1 (a blank area, past
    // a line's end).
    int textIndexAt(QPoint viewportPos) const;
    // Selects [begin, end) of toPlainText(); an empty range puts the caret at `begin`.
    void selectTextRange(int begin, int end);
    // The word rule: the run between blanks under the point, without its punctuation, becomes
    // the selection (over a blank or punctuation alone: no selection, the caret there). Returns
    // the word.
    QString selectWordAt(QPoint viewportPos);
    // The word a command without a selection acts on: the word the caret stands in or touches
    // (at its start or its end). A caret put there by a click between words or past the text
    // has none: the click fell on no word.
    QString wordAtCaret() const;
    // What is punctuation in the box's text: by the code of its font.
    PunctuationCode punctuationCode() const;
    // Before a word menu: a point inside the selection keeps it; elsewhere the word under the
    // point becomes the selection.
    void selectForContextMenu(QPoint viewportPos);

signals:
    // A double-click has selected the word under the pointer.
    void wordDoubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;

private:
    void layOut();
    void relayOut();
    void leaveHebrewLayout();
    void documentChanged();
    int docCharAt(QPoint viewportPos) const;
    int textIndexOfDoc(int docPos) const;
    int docOfTextIndex(int index) const;
    int lineWidth() const;

    QString text_;                          // the legacy text, line ends as "\n"
    std::optional<HebrewLineOrder> hebrew_;
    QString drawn_;                         // the document's text as this box wrote it
    std::vector<int> docToText_;            // document position -> index of text_ (Hebrew only)
    std::vector<int> textToDoc_;
    int laidWidth_ = -1;                    // the width of the Hebrew lines; -1: no Hebrew layout
    QTextOption::WrapMode wrapOutsideHebrew_ = QTextOption::WrapAtWordBoundaryOrAnywhere;
    QTextOption optionOutsideHebrew_;       // the document's alignment and direction before Hebrew
    bool laying_ = false;
    bool afterDoubleClick_ = false;         // the button of a double-click is still down
    int caretOffWord_ = -1;                 // document position of a caret clicked on no word
};

}  // namespace orvanel::ui
