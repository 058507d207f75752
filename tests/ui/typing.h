// Typing as a keyboard layout does it, for the window tests.
#pragma once

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QWidget>

namespace orvanel::ui::typing {

// One key a character, the key event carrying it (QTest::keyClicks carries Latin-1 only): Greek,
// Hebrew or accented letters as their keyboard layouts type them. Points and accents come as
// keys of their own.
inline void typeUnicode(QWidget* field, const QString& text) {
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, field, static_cast<Qt::Key>(c.toUpper().unicode()), QString(c),
                            Qt::NoModifier);
}

// Types text key by key; a letter beyond ASCII ("é") comes as the keyboard sends it, a key
// event carrying the character.
inline void typeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClick(widget, c.toLatin1());
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

// Clicks into a box of the bars and types over its text, as the user does.
inline void typeInto(QComboBox* box, const QString& text) {
    QLineEdit* edit = box->lineEdit();
    QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, Qt::Key_Home, Qt::ShiftModifier);
    typeText(edit, text);
}

}  // namespace orvanel::ui::typing
