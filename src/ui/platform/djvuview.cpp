#include "ui/platform/djvuview.h"

#include "ui/platform/file_checks.h"

#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <libdjvu/ddjvuapi.h>

namespace orvanel::ui {

namespace {

constexpr int kGap = 8;          // pixels between two pages
constexpr int kLargest = 8000;   // no page is drawn larger than this either way
constexpr int kCachedPages = 12;

ddjvu_context_t* context() {
    static ddjvu_context_t* ctx = ddjvu_context_create("orvanel");
    return ctx;
}

// Takes the pending messages off the queue, waiting for one first if asked.
void handleMessages(bool wait) {
    ddjvu_context_t* ctx = context();
    if (wait) ddjvu_message_wait(ctx);
    while (ddjvu_message_peek(ctx)) ddjvu_message_pop(ctx);
}

}  // namespace

// ---- the document ------------------------------------------------------------------------------

std::unique_ptr<DjvuDocument> DjvuDocument::open(const QString& path) {
    // Checked first: the library opens the path itself and would block on a fifo.
    if (!context() || !QFileInfo(path).isFile() || unreadableFile(path, kMaxDocumentBytes)) return nullptr;
    ddjvu_document_t* doc = ddjvu_document_create_by_filename_utf8(context(), path.toUtf8().constData(), 1);
    if (!doc) return nullptr;
    while (!ddjvu_document_decoding_done(doc)) handleMessages(true);
    handleMessages(false);
    const int pages = ddjvu_document_decoding_error(doc) ? 0 : ddjvu_document_get_pagenum(doc);
    if (pages <= 0) {
        ddjvu_document_release(doc);
        return nullptr;
    }
    return std::unique_ptr<DjvuDocument>(new DjvuDocument(doc, pages));
}

DjvuDocument::~DjvuDocument() {
    ddjvu_document_release(document_);
    handleMessages(false);
}

double DjvuDocument::aspect(int page) const {
    if (page < 1 || page > pages_) return 1.3;
    ddjvu_pageinfo_t info{};
    ddjvu_status_t r;
    while ((r = ddjvu_document_get_pageinfo(document_, page - 1, &info)) < DDJVU_JOB_OK) handleMessages(true);
    if (r != DDJVU_JOB_OK || info.width <= 0 || info.height <= 0) return 1.3;
    return std::clamp(double(info.height) / info.width, 0.05, 20.0);
}

QImage DjvuDocument::render(int page, int width) const {
    if (page < 1 || page > pages_ || width <= 0) return {};
    ddjvu_page_t* p = ddjvu_page_create_by_pageno(document_, page - 1);
    if (!p) return {};
    while (!ddjvu_page_decoding_done(p)) handleMessages(true);
    QImage image;
    const int pw = ddjvu_page_get_width(p), ph = ddjvu_page_get_height(p);
    if (!ddjvu_page_decoding_error(p) && pw > 0 && ph > 0) {
        const int w = std::min(width, kLargest);
        const int h = static_cast<int>(std::clamp<long long>(static_cast<long long>(ph) * w / pw, 1, kLargest));
        image = QImage(w, h, QImage::Format_RGB888);
        image.fill(Qt::white);
        ddjvu_format_t* format = ddjvu_format_create(DDJVU_FORMAT_RGB24, 0, nullptr);
        ddjvu_format_set_row_order(format, 1);
        ddjvu_format_set_y_direction(format, 1);
        ddjvu_rect_t rect{0, 0, static_cast<unsigned>(w), static_cast<unsigned>(h)};
        ddjvu_page_render(p, DDJVU_RENDER_COLOR, &rect, &rect, format, static_cast<unsigned long>(image.bytesPerLine()),
                          reinterpret_cast<char*>(image.bits()));
        ddjvu_format_release(format);
    }
    ddjvu_page_release(p);
    handleMessages(false);
    return image;
}

// ---- the view ----------------------------------------------------------------------------------

class DjvuPages : public QWidget {
public:
    explicit DjvuPages(DjvuView* view) : QWidget(view), view_(view) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), palette().dark());
        if (!view_->document_) return;
        const int h = view_->pageHeight();
        const int first = std::max(1, event->rect().top() / (h + kGap) + 1);
        for (int page = first; page <= view_->pageCount(); ++page) {
            const int top = view_->pageTop(page);
            if (top > event->rect().bottom()) break;
            const QRect slot(kGap, top, width() - 2 * kGap, h);
            painter.fillRect(slot, Qt::white);
            const QImage& image = view_->pageImage(page);
            if (image.isNull()) {
                painter.drawText(slot, Qt::AlignCenter, QStringLiteral("Page %1 illisible").arg(page));
                continue;
            }
            QSize size = image.size().scaled(slot.size(), Qt::KeepAspectRatio);
            painter.drawImage(QRect(slot.topLeft(), size), image);
        }
    }

private:
    DjvuView* view_;
};

DjvuView::DjvuView(QWidget* parent) : QScrollArea(parent), pages_(new DjvuPages(this)) {
    setWidget(pages_);
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setSingleStep(40);
}

DjvuView::~DjvuView() = default;

bool DjvuView::open(const QString& path, int page) {
    close();
    document_ = DjvuDocument::open(path);
    if (!document_) return false;
    file_ = path;
    layoutPages();
    goToPage(page);
    return true;
}

void DjvuView::close() {
    document_.reset();
    file_.clear();
    cache_.clear();
    pendingPage_ = 0;
    layoutPages();
}

int DjvuView::pageCount() const { return document_ ? document_->pageCount() : 0; }

int DjvuView::pageHeight() const {
    const int w = std::max(1, viewport()->width() - 2 * kGap);
    return std::max(1, static_cast<int>(w * (document_ ? document_->aspect(1) : 1.3)));
}

int DjvuView::pageTop(int page) const { return kGap + (page - 1) * (pageHeight() + kGap); }

void DjvuView::layoutPages() {
    const int h = document_ ? pageTop(pageCount() + 1) : 0;
    pages_->resize(viewport()->width(), std::max(h, 1));
    pages_->update();
}

int DjvuView::currentPage() const {
    if (!document_) return 0;
    if (pendingPage_) return pendingPage_;
    const int y = verticalScrollBar()->value() + pageHeight() / 3;
    return std::clamp(y / (pageHeight() + kGap) + 1, 1, pageCount());
}

void DjvuView::goToPage(int page) {
    if (!document_) return;
    page = std::clamp(page, 1, pageCount());
    pendingPage_ = page;
    verticalScrollBar()->setValue(pageTop(page) - kGap);
    // Once the view has its size the page is where it was asked; before, it waits.
    if (verticalScrollBar()->value() == pageTop(page) - kGap) pendingPage_ = 0;
}

QImage DjvuView::renderPage(int page, int width) const { return document_ ? document_->render(page, width) : QImage(); }

const QImage& DjvuView::pageImage(int page) const {
    const int width = std::max(1, viewport()->width() - 2 * kGap);
    if (width != cacheWidth_) {
        cache_.clear();
        cacheWidth_ = width;
    }
    auto it = cache_.find(page);
    if (it != cache_.end()) return *it;
    if (cache_.size() >= kCachedPages) {
        // Keep the pages near this one.
        for (auto i = cache_.begin(); i != cache_.end();)
            i = std::abs(i.key() - page) > kCachedPages / 2 ? cache_.erase(i) : std::next(i);
        if (cache_.size() >= kCachedPages) cache_.clear();
    }
    return *cache_.insert(page, renderPage(page, width));
}

void DjvuView::resizeEvent(QResizeEvent* event) {
    const int page = document_ ? currentPage() : 0;
    QScrollArea::resizeEvent(event);
    layoutPages();
    if (page) goToPage(page);
}

void DjvuView::keyPressEvent(QKeyEvent* event) {
    // Home and End: the first and last page, as in the PDF window; the other keys scroll.
    if (document_ && event->modifiers() == Qt::NoModifier &&
        (event->key() == Qt::Key_Home || event->key() == Qt::Key_End)) {
        goToPage(event->key() == Qt::Key_Home ? 1 : pageCount());
        return;
    }
    QScrollArea::keyPressEvent(event);
}

void DjvuView::scrollContentsBy(int dx, int dy) {
    QScrollArea::scrollContentsBy(dx, dy);
    pages_->update();
}

}  // namespace orvanel::ui
