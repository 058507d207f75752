// The web-browser control of the windows: one address shows a local page, a PDF file, a page of
// a compiled-help file, a DjVu file (fetched first when it lives on the web) or a web page.
#pragma once

#include <QHash>
#include <QPointer>
#include <QStackedWidget>
#include <QString>
#include <QUrl>
#include <filesystem>
#include <optional>

class QNetworkReply;
class QPdfDocument;
class QPdfView;

namespace orvanel::ui {

class DjvuView;
class WebView;

// An address asked for, as an address box shows it: a file of the two folders (a path or a
// "file:" address) by its local page address, never by its path on the disk; any other address
// as it was asked.
QString shownAskedAddress(const QString& asked);

class WebBrowser : public QStackedWidget {
    Q_OBJECT
public:
    explicit WebBrowser(QWidget* parent = nullptr);

    // Shows an address: a full file path (an HTML page, a PDF, DjVu or compiled-help file …),
    // "file:" and web addresses, "www." addresses, "mk:@MSITStore:file::/page" and "mailto:"
    // addresses (handed to the mail program). A "file:" address of a DjVu file may end in
    // "#page=N". An http(s) address of a DjVu file is fetched once into the user layer's
    // cache (\cache\djvu\) and shown from there; the view says so while it loads, and says
    // why when it cannot.
    void Navigate(const QString& address);
    void Navigate(const std::filesystem::path& file);

    // Shows a page from memory (setContent of the web view): `base` is the address its links,
    // pictures and style sheets are read against.
    void showContent(const QByteArray& page, const QString& mimeType, const QUrl& base);

    // One page back, or forward, in the view's history.
    void GoBack();
    void GoForward();

    // The address shown: the document's file for a PDF or DjVu document and for a page of a
    // compiled-help file, else the web view's address.
    QUrl currentAddress() const;

    // The address of what is shown as an address box gives it, never a path of the disk: a file
    // of the two folders by its local page address, a DjVu document fetched from the web by its
    // web address, a page of the view by its address, and a message shown in place of a page by
    // the address it answers. Empty when nothing is shown, or a message answers no address.
    QString shownAddressText() const;

    // The name of the PDF or DjVu document shown, as a caption gives it: a file by its place in
    // its folder, a fetched document by its web address without the scheme; empty when the web
    // view is shown.
    QString shownDocumentName() const;

    WebView* webView() const { return web_; }
    // The PDF view, once a PDF file was shown (nullptr before).
    QPdfView* pdfView() const { return pdf_; }
    bool showsPdf() const;
    // The DjVu view, once a DjVu file was shown (nullptr before).
    DjvuView* djvuView() const { return djvu_; }
    bool showsDjvu() const;

signals:
    // Sent once, just before the control is first used; its window loads then.
    void firstUse();
    // Another page or document is shown (a page of the view's history included).
    void shownChanged();

private:
    void touch();
    void showMessage(const QString& message);
    void showPdf(const QString& file, int page = 1);
    // What was shown before a page of the program's own (a download's notice): the history page
    // and the document shown after it (-1: the page itself).
    struct ShownBefore {
        int page = -1;
        qsizetype document = -1;
    };
    // A DjVu file shown; `before`, when given, is what it follows in place of what is shown now.
    void showDjvu(const QString& file, int page, std::optional<ShownBefore> before = std::nullopt);
    // Document `at` of those shown after history page `base`, shown again by back or forward.
    void showTrailDocument(int base, qsizetype at);
    void fetchDjvu(const QUrl& url, int page);
    void dropFetch();
    void showWeb(const QUrl& url);
    void openReaderLink(const QUrl& address);
    // A document as messages name it: by its web address when it was fetched from the web.
    QString nameForMessages(const QString& file) const;

    WebView* web_ = nullptr;
    QPdfView* pdf_ = nullptr;
    QPdfDocument* pdfDocument_ = nullptr;
    DjvuView* djvu_ = nullptr;
    QPointer<QNetworkReply> fetch_;  // the remote DjVu file being fetched
    bool used_ = false;
    QString pdfFile_;   // the PDF file shown by pdf_
    QString helpFile_;  // the compiled-help file of the last help page asked for
    QString asked_;     // the address last asked for
    QHash<QUrl, QString> messageFor_;       // a message page shown -> the address it answers
    QHash<QString, QUrl> fetchedFrom_;      // a DjVu file of the cache -> its web address
};

}  // namespace orvanel::ui
