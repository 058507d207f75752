// Typing as a keyboard layout does it, for the window tests.
#pragma once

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

}  // namespace orvanel::ui::typing
