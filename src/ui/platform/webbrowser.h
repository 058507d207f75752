// The web-browser control of the windows: one address shows a local page, a PDF file, a page of
// a compiled-help file or a web page.
#pragma once

#include <QStackedWidget>
#include <QString>
#include <filesystem>

class QPdfDocument;
class QPdfView;

namespace orvanel::ui {

class WebView;

class WebBrowser : public QStackedWidget {
    Q_OBJECT
public:
    explicit WebBrowser(QWidget* parent = nullptr);

    // Shows an address: a full file path (an HTML page, a PDF file …), "file:" and web
    // addresses, "www." addresses, "mk:@MSITStore:file::/page" and "mailto:" addresses (handed
    // to the mail program).
    void Navigate(const QString& address);
    void Navigate(const std::filesystem::path& file);

    // One page back in the view's history.
    void GoBack();

    WebView* webView() const { return web_; }
    // The PDF view, once a PDF file was shown (nullptr before).
    QPdfView* pdfView() const { return pdf_; }
    bool showsPdf() const;

signals:
    // Sent once, just before the control is first used; its window loads then.
    void firstUse();

private:
    void touch();
    void showMessage(const QString& message);
    void showPdf(const QString& file);
    void showWeb(const QUrl& url);

    WebView* web_ = nullptr;
    QPdfView* pdf_ = nullptr;
    QPdfDocument* pdfDocument_ = nullptr;
    bool used_ = false;
};

}  // namespace orvanel::ui
