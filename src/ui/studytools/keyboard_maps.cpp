#include "ui/studytools/keyboard_maps.h"

#include "core/catalogue/unicode_input.h"

#include <QFont>
#include <QPainter>
#include <array>

namespace orvanel::ui {

namespace {

// The letter keys of a French keyboard, row by row.
constexpr std::array<const char*, 3> kRows = {"azertyuiop", "qsdfghjklm", "wxcvbn"};

constexpr int kKey = 54;     // side of a key, in pixels
constexpr int kGap = 6;
constexpr int kMargin = 12;

}  // namespace

QString greekKeyLabel(char key) {
    const std::string typed(1, key);
    const QString letter = QString::fromStdString(legacyToUnicode(typed, "Bwgrkn"));
    if (letter != QString::fromLatin1(typed.c_str())) return letter;
    // A sign: shown on alpha, then the alpha replaced by a dotted circle.
    QString sign = QString::fromStdString(legacyToUnicode("a" + typed, "Bwgrkn")).normalized(QString::NormalizationForm_D);
    if (sign.size() < 2 || sign.front() != QChar(0x03B1)) return letter;
    sign.front() = QChar(0x25CC);
    return sign;
}

QImage drawKeyboardMap(KeyboardMap map) {
    const int width = 2 * kMargin + 10 * kKey + 9 * kGap + kKey;
    const int height = 2 * kMargin + 3 * kKey + 2 * kGap;
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Greek in a Unicode font, from the letters the keys type; Hebrew in the legacy font the
    // Hebrew boxes use.
    QFont legacy(map == KeyboardMap::Greek ? QStringLiteral("DejaVu Sans") : QStringLiteral("Bwhebb"), 20);
    QFont latin(QStringLiteral("DejaVu Sans"), 10);
    for (int row = 0; row < static_cast<int>(kRows.size()); ++row) {
        const QString keys = QString::fromLatin1(kRows[row]);
        for (int i = 0; i < keys.size(); ++i) {
            const QRect key(kMargin + row * kKey / 2 + i * (kKey + kGap), kMargin + row * (kKey + kGap), kKey, kKey);
            p.setPen(QPen(QColor(90, 90, 90), 1.5));
            p.setBrush(QColor(244, 244, 240));
            p.drawRoundedRect(key, 6, 6);
            p.setPen(Qt::black);
            p.setFont(legacy);
            const QString shown = map == KeyboardMap::Greek ? greekKeyLabel(kRows[row][i]) : keys.mid(i, 1);
            p.drawText(key.adjusted(0, 2, 0, -kKey / 2 + 6), Qt::AlignCenter, shown);
            p.setPen(QColor(40, 60, 140));
            p.setFont(latin);
            p.drawText(key.adjusted(0, kKey / 2 + 4, 0, -2), Qt::AlignCenter, keys.mid(i, 1).toUpper());
        }
    }
    return image;
}

}  // namespace orvanel::ui
