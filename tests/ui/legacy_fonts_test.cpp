#include "ui/platform/fonts.h"
#include "ui/platform/text.h"
#include "ui/platform/webview.h"
#include "ui_test_main.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QSignalSpy>
#include <QTest>
#include <QWebEngineScript>

using namespace orvanel::ui;

namespace {

QFont sized(const QString& family, int pixels = 48) {
    QFont f(family);
    f.setPixelSize(pixels);
    return f;
}

// The outline of one character's glyph, empty when the font has no glyph for it.
QPainterPath outline(const QString& family, QChar c) {
    const QRawFont raw = QRawFont::fromFont(sized(family, 64));
    const auto glyphs = raw.glyphIndexesForString(QString(c));
    if (glyphs.size() != 1 || glyphs[0] == 0) return {};
    return raw.pathForGlyph(glyphs[0]);
}

// The same outline up to the rounding of the font build (well under a pixel at 64 pixels).
bool sameOutline(const QPainterPath& a, const QPainterPath& b) {
    if (a.elementCount() != b.elementCount()) return false;
    for (int i = 0; i < a.elementCount(); ++i) {
        const QPainterPath::Element p = a.elementAt(i), q = b.elementAt(i);
        if (p.type != q.type || qAbs(p.x - q.x) > 0.25 || qAbs(p.y - q.y) > 0.25) return false;
    }
    return true;
}

// Bytes drawn in a font, black on white.
QImage render(const std::string& bytes, const QFont& font) {
    QImage img(500, 120, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QPointF(20, 80), toQt(bytes));
    return img;
}

// The box around the pixels inked in `with` but not in `without`.
QRect extraInk(const QImage& with, const QImage& without) {
    QRect box;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (qGray(with.pixel(x, y)) < 128 && qGray(without.pixel(x, y)) >= 128) box |= QRect(x, y, 1, 1);
    return box;
}

}  // namespace

class LegacyFontsTest : public QObject {
    Q_OBJECT
private slots:
    void familiesResolveToTheProgramsFonts_data() {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("drawnBy");
        for (const char* f : {"Bwgrkn", "Bwgrkl", "SPIonic", "Grenet", "OLBGRK", "Koptos", "Symbol", "Bwhebb",
                              "OLBHEB", "HebrewUniversal", "Gideon-Medium"})
            QTest::newRow(f) << f << f;
        // Names the texts ask for that stand for other fonts.
        QTest::newRow("Bwtransh") << "Bwtransh" << "Gentium Plus";
        QTest::newRow("BWSymbs") << "BWSymbs" << "Gentium Plus";
        QTest::newRow("Sgreek") << "Sgreek" << "SPIonic";
    }
    void familiesResolveToTheProgramsFonts() {
        QFETCH(QString, asked);
        QFETCH(QString, drawnBy);
        QCOMPARE(QFontInfo(sized(asked)).family(), drawnBy);
    }

    void legacyLettersHaveGreekAndHebrewGlyphs_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("legacy");   // Windows-1252 byte, as the character it stands for
        QTest::addColumn<QString>("source");   // the free font the glyphs come from
        QTest::addColumn<QString>("letter");
        const QString greek = "Gentium Plus", hebrew = "Ezra SIL";
        auto row = [&](const char* name, const char* family, std::string byte, const QString& src, const char* utf8) {
            QTest::newRow(name) << family << toQt(byte) << src << QString::fromUtf8(utf8);
        };
        row("Bwgrkn l lambda", "Bwgrkn", "l", greek, "λ");
        row("Bwgrkn c chi", "Bwgrkn", "c", greek, "χ");
        row("Bwgrkn j final sigma", "Bwgrkn", "j", greek, "ς");
        row("Bwgrkn J capital sigma", "Bwgrkn", "J", greek, "Σ");
        row("Bwgrkl q theta", "Bwgrkl", "q", greek, "θ");
        row("SPIonic c xi", "SPIonic", "c", greek, "ξ");
        row("Grenet x chi", "Grenet", "x", greek, "χ");
        row("OLBGRK y theta", "OLBGRK", "y", greek, "θ");
        row("Koptos q theta", "Koptos", "q", greek, "Θ");  // the uncial text's own layout
        row("Koptos y psi", "Koptos", "y", greek, "Ψ");
        row("Bwhebb a alef", "Bwhebb", "a", hebrew, "א");
        row("Bwhebb [ ayin", "Bwhebb", "[", hebrew, "ע");
        row("Bwhebb ~ final mem", "Bwhebb", "~", hebrew, "ם");
        row("OLBHEB o samekh", "OLBHEB", "o", hebrew, "ס");
        row("HebrewUniversal 0xE0 alef", "HebrewUniversal", "\xE0", hebrew, "א");
        row("Gideon-Medium 0xFA tav", "Gideon-Medium", "\xFA", hebrew, "ת");
    }
    void legacyLettersHaveGreekAndHebrewGlyphs() {
        QFETCH(QString, family);
        QFETCH(QString, legacy);
        QFETCH(QString, source);
        QFETCH(QString, letter);
        QVERIFY(QFontMetricsF(sized(family)).inFont(legacy.at(0)));
        const QPainterPath drawn = outline(family, legacy.at(0));
        QVERIFY(!drawn.isEmpty());
        QVERIFY(sameOutline(drawn, outline(source, letter.at(0))));
        QVERIFY(!sameOutline(drawn, outline(source, legacy.at(0))));  // not the Latin letter
    }

    void legacyLinesAreNotDrawnAsLatinLetters_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("Greek") << "Bwgrkn" << QByteArray("lo,goj avrch.");
        QTest::newRow("Hebrew") << "Bwhebb" << QByteArray("tyvi\"areB.");
    }
    void legacyLinesAreNotDrawnAsLatinLetters() {
        QFETCH(QString, family);
        QFETCH(QByteArray, line);
        const std::string bytes = line.toStdString();
        const QImage legacy = render(bytes, sized(family));
        QVERIFY(legacy != render(bytes, sized("DejaVu Serif")));
        QVERIFY(legacy != render(bytes, sized("Gentium Plus")));
        QVERIFY(legacy != render(bytes, sized("No Such Family At All")));
    }

    void marksSitOnTheirLetters_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QByteArray>("before");  // the letters before the marked one
        QTest::addColumn<QByteArray>("letter");
        QTest::addColumn<QByteArray>("mark");
        QTest::addColumn<bool>("above");
        QTest::newRow("Greek acute on omicron") << "Bwgrkn" << QByteArray("l") << QByteArray("o") << QByteArray(",") << true;
        QTest::newRow("Greek smooth breathing on alpha") << "Bwgrkn" << QByteArray("") << QByteArray("a") << QByteArray("v") << true;
        QTest::newRow("Hebrew patah under bet") << "Bwhebb" << QByteArray("l") << QByteArray("b") << QByteArray(";") << false;
        QTest::newRow("Hebrew hireq under yod") << "Bwhebb" << QByteArray("t") << QByteArray("y") << QByteArray("i") << false;
    }
    void marksSitOnTheirLetters() {
        QFETCH(QString, family);
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, letter);
        QFETCH(QByteArray, mark);
        QFETCH(bool, above);
        const QFont font = sized(family);
        const std::string b = before.toStdString(), l = letter.toStdString(), m = mark.toStdString();
        // The mark takes no room of its own.
        const QFontMetricsF fm(font);
        QCOMPARE(fm.horizontalAdvance(toQt(b + l + m)), fm.horizontalAdvance(toQt(b + l)));
        // Its ink lies over (or under) the letter it follows.
        const QRect markInk = extraInk(render(b + l + m, font), render(b + l, font));
        const QRect letterInk = extraInk(render(b + l, font), render(b, font));
        QVERIFY(!markInk.isEmpty() && !letterInk.isEmpty());
        const int centre = markInk.center().x();
        QVERIFY2(centre >= letterInk.left() && centre <= letterInk.right(),
                 qPrintable(QString("mark %1..%2, letter %3..%4").arg(markInk.left()).arg(markInk.right())
                                .arg(letterInk.left()).arg(letterInk.right())));
        if (above)
            QVERIFY(markInk.bottom() < letterInk.top() + letterInk.height() / 2);
        else
            QVERIFY(markInk.top() > letterInk.bottom() - letterInk.height() / 4);
    }

    void thePagesOfTheWebViewUseTheFonts() {
        // Widths measured in the page: a mark adds nothing in the program's font, while a
        // font without the legacy layout gives the same character a width.
        WebView view;
        view.resize(800, 400);
        view.show();
        QSignalSpy loaded(&view, &QWebEngineView::loadFinished);
        view.setHtml(toQt("<html><body>"
                          "<span id=g1 style=\"font:40px Bwgrkn\">lo,goj</span><br>"
                          "<span id=g2 style=\"font:40px Bwgrkn\">logoj</span><br>"
                          "<span id=h1 style=\"font:40px Bwhebb\">b;l</span><br>"
                          "<span id=h2 style=\"font:40px Bwhebb\">bl</span><br>"
                          "<span id=l1 style=\"font:40px 'DejaVu Serif'\">lo,goj</span><br>"
                          "<span id=l2 style=\"font:40px 'DejaVu Serif'\">logoj</span>"
                          "</body></html>"));
        QVERIFY(loaded.wait(20000));
        QVariantList widths;
        bool done = false;
        view.page()->runJavaScript(
            "['g1','g2','h1','h2','l1','l2'].map(id => document.getElementById(id).getBoundingClientRect().width)",
            QWebEngineScript::ApplicationWorld, [&](const QVariant& v) { widths = v.toList(); done = true; });
        QTRY_VERIFY_WITH_TIMEOUT(done, 10000);
        QCOMPARE(widths.size(), 6);
        QCOMPARE(widths[0].toDouble(), widths[1].toDouble());
        QCOMPARE(widths[2].toDouble(), widths[3].toDouble());
        QVERIFY(widths[4].toDouble() > widths[5].toDouble());
    }
};

ORVANEL_UI_TEST_MAIN(LegacyFontsTest)
#include "legacy_fonts_test.moc"
