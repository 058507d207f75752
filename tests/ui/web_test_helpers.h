// Helpers for the window tests that load pages in the web views: files put in a temporary
// data folder, scripts run in a page, and the text of a loaded page.
#pragma once

#include "ui/platform/webview.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QTest>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

// Stands in for the desktop's opener: records every address handed to it.
class RecordingOpener : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& address) { opened << address; }
};

namespace orvanel::ui::webtest {

inline void copyInto(const std::filesystem::path& from, const QString& to) {
    std::filesystem::create_directories(std::filesystem::path(to.toStdString()).parent_path());
    std::filesystem::copy_file(from, to.toStdString(), std::filesystem::copy_options::overwrite_existing);
}

inline void writeBytes(const QString& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path.toStdString()).parent_path());
    std::ofstream(path.toStdString(), std::ios::binary) << bytes;
}

// Runs a script beside the page's own (the application world: it sees the page's elements,
// not its scripts' variables, and runs on pages whose scripts are off too).
inline QVariant evaluate(WebView* view, const QString& script,
                         quint32 world = QWebEngineScript::ApplicationWorld) {
    // Shared with the callback: a page that never answers (a hung one) calls it when it goes,
    // long after this function returned.
    struct Answer {
        QVariant result;
        bool done = false;
    };
    const auto answer = std::make_shared<Answer>();
    view->page()->runJavaScript(script, world, [answer](const QVariant& v) {
        answer->result = v;
        answer->done = true;
    });
    if (!QTest::qWaitFor([&] { return answer->done; }, 10000)) return QStringLiteral("(no answer)");
    return answer->result;
}

// Waits until the view's page is loaded and its body holds something; returns its text.
inline QString loadedText(WebView* view) {
    // A script sent while the page process starts or the page changes can go unanswered: it is
    // sent again until the page answers with some text or 30 s have passed.
    const QString noAnswer = QStringLiteral("(no answer)");
    QString text;
    (void)QTest::qWaitFor(
        [&] {
            text = evaluate(view, "document.readyState == 'complete' && document.body ? document.body.innerText : ''")
                       .toString();
            return !text.isEmpty() && text != noAnswer;
        },
        30000);
    return text;
}

inline QString title(WebView* view) { return evaluate(view, "document.title").toString(); }

// Clicks the element where it is drawn, as the user does.
inline void clickElement(WebView* view, const QString& id) {
    const QVariantList at = evaluate(view, QStringLiteral("(function(){var r=document.getElementById('%1')"
                                                                   ".getBoundingClientRect();return [r.left+r.width/2,"
                                                                   "r.top+r.height/2];})()")
                                                        .arg(id))
                                .toList();
    QVERIFY2(at.size() == 2, qPrintable(id));
    QTRY_VERIFY(view->focusProxy());
    QTest::mouseClick(view->focusProxy(), Qt::LeftButton, {}, QPoint(at[0].toInt(), at[1].toInt()));
}

}  // namespace orvanel::ui::webtest
