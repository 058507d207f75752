#include "ui/platform/legacy_text_box.h"

#include "ui/platform/text.h"

#include <QFontMetricsF>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <string>

namespace orvanel::ui {

namespace {

QString withLineFeeds(const QString& text) {
    QString s = text;
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

// What QTextEdit::toPlainText() gives back for a text it was given.
QString asDocumentReadsIt(const QString& text) {
    QString s = text;
    for (QChar& c : s) {
        if (c == QChar::LineSeparator || c == QChar::ParagraphSeparator) c = QLatin1Char('\n');
        else if (c == QChar::Nbsp) c = QLatin1Char(' ');
    }
    return s;
}

bool isBlankAt(const QString& text, int i) {
    if (i < 0 || i >= text.size()) return false;
    const char16_t c = text.at(i).unicode();
    return c < 0x100 && isWordBlank(static_cast<char>(c));
}

// The lines of legacy Hebrew as the box draws them, and for each drawn character the index of
// the text's character it is.
struct DrawnLines {
    QString text;
    std::vector<int> textIndex;
};

// Each line's words in reading order, gathered greedily into lines of `width`; a line is drawn
// with its words from last to first, so that they read from right to left. Every blank of the
// text is drawn once, as a blank or as the break between two lines.
DrawnLines drawHebrewLines(const QString& text, HebrewLineOrder order, const QFontMetricsF& metrics, int width) {
    DrawnLines out;
    out.text.reserve(text.size());
    out.textIndex.reserve(static_cast<std::size_t>(text.size()));
    const qreal blank = metrics.horizontalAdvance(QLatin1Char(' '));
    const std::string bytes = fromQt(text);
    std::size_t lineStart = 0;
    for (;;) {
        std::size_t lineEnd = bytes.find('\n', lineStart);
        if (lineEnd == std::string::npos) lineEnd = bytes.size();
        const std::string_view line(bytes.data() + lineStart, lineEnd - lineStart);
        const std::vector<TextRun> words = hebrewWordsInReadingOrder(line, order);
        std::vector<int> blanks;
        for (std::size_t i = 0; i < line.size(); ++i)
            if (line[i] == ' ') blanks.push_back(static_cast<int>(lineStart + i));
        std::size_t nextBlank = 0;
        const auto separator = [&](QChar c) {
            out.text += c;
            out.textIndex.push_back(blanks[nextBlank++]);
        };
        const auto advance = [&](const TextRun& r) { return metrics.horizontalAdvance(toQt(r.of(line))); };
        std::size_t w = 0;
        while (w < words.size()) {
            const std::size_t first = w;
            qreal used = advance(words[w++]);
            while (w < words.size()) {
                const qreal next = used + blank + advance(words[w]);
                if (next > width) break;
                used = next;
                ++w;
            }
            if (first > 0) separator(QChar::LineSeparator);
            for (std::size_t k = w; k-- > first;) {
                for (std::size_t i = words[k].begin; i < words[k].end; ++i) {
                    out.text += text.at(static_cast<qsizetype>(lineStart + i));
                    out.textIndex.push_back(static_cast<int>(lineStart + i));
                }
                if (k > first) separator(QLatin1Char(' '));
            }
        }
        if (lineEnd == bytes.size()) break;
        out.text += QLatin1Char('\n');
        out.textIndex.push_back(static_cast<int>(lineEnd));
        lineStart = lineEnd + 1;
    }
    return out;
}

}  // namespace

LegacyTextBox::LegacyTextBox(QWidget* parent) : QTextEdit(parent) {
    setAcceptRichText(false);
    connect(document(), &QTextDocument::contentsChange, this, [this](int, int, int) { documentChanged(); });
}

void LegacyTextBox::setPlainText(const QString& text) {
    text_ = withLineFeeds(text);
    layOut();
}

QString LegacyTextBox::toPlainText() const { return text_; }

void LegacyTextBox::setHebrewLayout(std::optional<HebrewLineOrder> order) {
    if (order == hebrew_) return;
    hebrew_ = order;
    relayOut();
}

void LegacyTextBox::relayOut() {
    // The same text drawn anew: no change of text for the box's listeners.
    const QSignalBlocker quiet(this);
    layOut();
}

void LegacyTextBox::showTextOf(const LegacyTextBox* other) {
    setFont(other->font());
    hebrew_ = other->hebrew_;
    setPlainText(other->text_);
}

void LegacyTextBox::documentChanged() {
    if (laying_) return;
    const QString now = QTextEdit::toPlainText();
    if (now == asDocumentReadsIt(drawn_)) return;  // a change of format only
    // Typed or pasted by the user: the box holds what it shows, drawn as stored.
    text_ = now;
    drawn_ = now;
    docToText_.clear();
    textToDoc_.clear();
    if (hebrew_) {
        hebrew_.reset();
        leaveHebrewLayout();
    }
}

int LegacyTextBox::lineWidth() const {
    return std::max(1, viewport()->width() - 2 * static_cast<int>(document()->documentMargin()) - 4);
}

void LegacyTextBox::layOut() {
    const QScopedValueRollback guard(laying_, true);
    caretOffWord_ = -1;
    if (!hebrew_) {
        drawn_ = text_;
        docToText_.clear();
        textToDoc_.clear();
        leaveHebrewLayout();
        QTextEdit::setPlainText(text_);
        return;
    }
    if (laidWidth_ < 0) {
        wrapOutsideHebrew_ = wordWrapMode();
        optionOutsideHebrew_ = document()->defaultTextOption();
    }
    // The box never breaks a line of its own.
    setWordWrapMode(QTextOption::NoWrap);
    // Drawing the lines may bring or take away a scroll bar, and so change the width: the
    // lines are broken again for the width they end up in.
    for (int pass = 0; pass < 3; ++pass) {
        if (pass > 0 && lineWidth() == laidWidth_) break;
        laidWidth_ = lineWidth();
        DrawnLines lines = drawHebrewLines(text_, *hebrew_, QFontMetricsF(font()), laidWidth_);
        drawn_ = std::move(lines.text);
        docToText_ = std::move(lines.textIndex);
        textToDoc_.assign(docToText_.size(), 0);
        for (std::size_t p = 0; p < docToText_.size(); ++p)
            textToDoc_[static_cast<std::size_t>(docToText_[p])] = static_cast<int>(p);
        QTextEdit::setPlainText(drawn_);
    }
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignAbsolute;
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(right);
    option.setTextDirection(Qt::LeftToRight);
    document()->setDefaultTextOption(option);
    QTextBlockFormat block;
    block.setAlignment(right);
    block.setLayoutDirection(Qt::LeftToRight);
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(block);
}

// Back from a Hebrew layout: the text that follows reads in the box's own direction and
// alignment (left to right), and wraps as before.
void LegacyTextBox::leaveHebrewLayout() {
    if (laidWidth_ < 0) return;
    laidWidth_ = -1;
    document()->setDefaultTextOption(optionOutsideHebrew_);
    setWordWrapMode(wrapOutsideHebrew_);
}

int LegacyTextBox::textIndexOfDoc(int docPos) const {
    if (docToText_.empty() || docPos < 0) return docPos;
    if (static_cast<std::size_t>(docPos) >= docToText_.size()) return static_cast<int>(text_.size());
    return docToText_[static_cast<std::size_t>(docPos)];
}

int LegacyTextBox::docOfTextIndex(int index) const {
    if (textToDoc_.empty() || index < 0) return index;
    if (static_cast<std::size_t>(index) >= textToDoc_.size()) return static_cast<int>(textToDoc_.size());
    return textToDoc_[static_cast<std::size_t>(index)];
}

int LegacyTextBox::docCharAt(QPoint viewportPos) const {
    const int count = document()->characterCount() - 1;  // without the last paragraph's end
    const int p = cursorForPosition(viewportPos).position();
    // The nearest gap between characters lies beside the character under the point, or a few
    // characters away when zero-width marks (accents, points) stand between.
    for (int step = 0; step < 8; ++step) {
        for (const int q : {p + step, p - 1 - step}) {
            if (q < 0 || q >= count) continue;
            QTextCursor c(document());
            c.setPosition(q);
            const QRect before = cursorRect(c);
            if (viewportPos.y() < before.top() || viewportPos.y() > before.bottom()) continue;
            c.setPosition(q + 1);
            const QRect after = cursorRect(c);
            int left = std::min(before.left(), after.left());
            int right = std::max(before.left(), after.left());
            if (after.top() != before.top()) {
                // The character ends its line: its own width.
                left = before.left();
                right = left + QFontMetrics(font()).horizontalAdvance(document()->characterAt(q));
            }
            if (viewportPos.x() >= left && viewportPos.x() < right) return q;
        }
    }
    return -1;
}

int LegacyTextBox::textIndexAt(QPoint viewportPos) const {
    const int q = docCharAt(viewportPos);
    return q < 0 ? -1 : textIndexOfDoc(q);
}

void LegacyTextBox::selectTextRange(int begin, int end) {
    QTextCursor c(document());
    if (end <= begin) {
        c.setPosition(std::clamp(docOfTextIndex(begin), 0, document()->characterCount() - 1));
        setTextCursor(c);
        return;
    }
    int first = docOfTextIndex(begin), last = first;
    for (int i = begin; i < end; ++i) {
        first = std::min(first, docOfTextIndex(i));
        last = std::max(last, docOfTextIndex(i));
    }
    c.setPosition(first);
    c.setPosition(last + 1, QTextCursor::KeepAnchor);
    setTextCursor(c);
}

QString LegacyTextBox::selectWordAt(QPoint viewportPos) {
    const int index = textIndexAt(viewportPos);
    const std::string bytes = fromQt(text_);
    const TextRun run = index < 0 ? TextRun{} : wordAt(bytes, static_cast<std::size_t>(index), punctuationCode());
    if (run.empty()) {
        setTextCursor(cursorForPosition(viewportPos));
        return {};
    }
    selectTextRange(static_cast<int>(run.begin), static_cast<int>(run.end));
    return toQt(run.of(bytes));
}

QString LegacyTextBox::wordAtCaret() const {
    const int p = textCursor().position();
    if (p == caretOffWord_ && !textCursor().hasSelection()) return {};
    const int count = document()->characterCount() - 1;
    const std::string bytes = fromQt(text_);
    for (const int q : {p, p - 1}) {
        if (q < 0 || q >= count) continue;
        const int index = textIndexOfDoc(q);
        if (index < 0 || isBlankAt(text_, index)) continue;
        const TextRun run = wordAt(bytes, static_cast<std::size_t>(index), punctuationCode());
        if (!run.empty()) return toQt(run.of(bytes));
    }
    return {};
}

PunctuationCode LegacyTextBox::punctuationCode() const { return punctuationCodeOfFont(fromQt(font().family())); }

void LegacyTextBox::selectForContextMenu(QPoint viewportPos) {
    const QTextCursor c = textCursor();
    const int q = docCharAt(viewportPos);
    if (c.hasSelection() && q >= c.selectionStart() && q < c.selectionEnd()) return;
    selectWordAt(viewportPos);
}

QString LegacyTextBox::selectedText() const {
    const QTextCursor c = textCursor();
    if (!c.hasSelection()) return {};
    if (docToText_.empty()) {
        QString s = c.selectedText();
        s.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        s.replace(QChar::LineSeparator, QLatin1Char('\n'));
        return s;
    }
    // The characters chosen, in the order of the legacy text; words that were apart there stay
    // apart.
    std::vector<int> chosen;
    for (int p = c.selectionStart(); p < c.selectionEnd(); ++p) chosen.push_back(textIndexOfDoc(p));
    std::sort(chosen.begin(), chosen.end());
    QString out;
    int previous = -1;
    for (const int i : chosen) {
        if (previous >= 0 && i != previous + 1 && !isBlankAt(text_, previous) && !isBlankAt(text_, i))
            out += QLatin1Char(' ');
        out += text_.at(i);
        previous = i;
    }
    return out;
}

int LegacyTextBox::selectionTextStart() const {
    const QTextCursor c = textCursor();
    if (docToText_.empty()) return c.selectionStart();
    if (!c.hasSelection()) return textIndexOfDoc(c.position());
    int first = textIndexOfDoc(c.selectionStart());
    for (int p = c.selectionStart(); p < c.selectionEnd(); ++p) first = std::min(first, textIndexOfDoc(p));
    return first;
}

void LegacyTextBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QTextEdit::mouseDoubleClickEvent(event);
        return;
    }
    // Where the pointer is on the screen: the word under it, whatever the event's own point.
    selectWordAt(viewport()->mapFromGlobal(event->globalPosition().toPoint()));
    afterDoubleClick_ = true;
    event->accept();
    emit wordDoubleClicked();
}

void LegacyTextBox::mouseMoveEvent(QMouseEvent* event) {
    if (afterDoubleClick_) {
        event->accept();
        return;
    }
    QTextEdit::mouseMoveEvent(event);
}

void LegacyTextBox::mouseReleaseEvent(QMouseEvent* event) {
    if (afterDoubleClick_ && event->button() == Qt::LeftButton) {
        // The text control ends a press made inside a selection by putting the caret there.
        afterDoubleClick_ = false;
        const QTextCursor word = textCursor();
        QTextEdit::mouseReleaseEvent(event);
        setTextCursor(word);
        return;
    }
    QTextEdit::mouseReleaseEvent(event);
}

void LegacyTextBox::mousePressEvent(QMouseEvent* event) {
    afterDoubleClick_ = false;
    if (event->button() == Qt::RightButton) selectForContextMenu(event->position().toPoint());
    QTextEdit::mousePressEvent(event);
    if (event->button() != Qt::LeftButton) return;
    // A click on a blank or past the text leaves the caret beside a word without naming it.
    const int index = textIndexAt(event->position().toPoint());
    caretOffWord_ = index < 0 || isBlankAt(text_, index) ? textCursor().position() : -1;
}

void LegacyTextBox::resizeEvent(QResizeEvent* event) {
    QTextEdit::resizeEvent(event);
    if (!hebrew_ || laying_ || lineWidth() == laidWidth_) return;
    // The lines are broken again for the new width; the selection and the scroll stay.
    const QTextCursor c = textCursor();
    const int anchor = textIndexOfDoc(c.anchor()), position = textIndexOfDoc(c.position());
    const bool selected = c.hasSelection();
    const int scroll = verticalScrollBar()->value();
    const QString chosen = selected ? selectedText() : QString();
    const int start = selected ? selectionTextStart() : position;
    relayOut();
    if (selected) selectTextRange(start, start + static_cast<int>(chosen.size()));
    else selectTextRange(anchor, anchor);
    verticalScrollBar()->setValue(scroll);
}

void LegacyTextBox::changeEvent(QEvent* event) {
    QTextEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange && hebrew_ && !laying_) relayOut();
}

QMimeData* LegacyTextBox::createMimeDataFromSelection() const {
    if (docToText_.empty()) return QTextEdit::createMimeDataFromSelection();
    auto* data = new QMimeData;
    data->setText(selectedText());
    return data;
}

}  // namespace orvanel::ui
