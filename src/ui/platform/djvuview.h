// DjVu documents (djvulibre's ddjvuapi): the pages one under the other in a scroll area, each
// rendered to a picture when it comes into view.
#pragma once

#include <QHash>
#include <QImage>
#include <QScrollArea>
#include <QString>
#include <memory>

struct ddjvu_document_s;

namespace orvanel::ui {

// One open DjVu document.
class DjvuDocument {
public:
    // nullptr when the file is missing or is no readable DjVu document.
    static std::unique_ptr<DjvuDocument> open(const QString& path);
    ~DjvuDocument();
    DjvuDocument(const DjvuDocument&) = delete;
    DjvuDocument& operator=(const DjvuDocument&) = delete;

    int pageCount() const { return pages_; }
    // Height over width of a page (1.3 when its size is unknown).
    double aspect(int page) const;
    // The page (first page 1) drawn `width` pixels wide; a null image when it cannot be decoded.
    QImage render(int page, int width) const;

private:
    DjvuDocument(ddjvu_document_s* document, int pages) : document_(document), pages_(pages) {}
    ddjvu_document_s* document_;
    int pages_;
};

class DjvuView : public QScrollArea {
    Q_OBJECT
public:
    explicit DjvuView(QWidget* parent = nullptr);
    ~DjvuView() override;

    // Shows a document at a page (pages outside it give the first or the last); false, and the
    // view emptied, when the file cannot be read.
    bool open(const QString& path, int page = 1);
    void close();

    const QString& file() const { return file_; }
    int pageCount() const;
    // The page at the top of the view.
    int currentPage() const;
    void goToPage(int page);

    // What the view paints for a page (for the tests and for printing).
    QImage renderPage(int page, int width) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    friend class DjvuPages;
    void layoutPages();
    int pageTop(int page) const;
    int pageHeight() const;
    const QImage& pageImage(int page) const;

    std::unique_ptr<DjvuDocument> document_;
    QString file_;
    QWidget* pages_;
    int pendingPage_ = 0;  // the page to bring into view once the view has its size
    mutable QHash<int, QImage> cache_;  // pages drawn at cacheWidth_
    mutable int cacheWidth_ = 0;
};

}  // namespace orvanel::ui
