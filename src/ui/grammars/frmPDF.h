// The program's one PDF window: a document at a page under a caption. Each request replaces
// the document, page and caption of the same window.
//   frmPDF::open(dataFolder().fullPath("\\ref\\boxus\\Boxus.pdf"), "Boxus, Grammaire grecque", 140);
#pragma once

#include <QString>
#include <QWidget>
#include <filesystem>
#include <optional>

class QLabel;
class QPdfDocument;
class QPdfView;

namespace orvanel::ui {

class frmPDF : public QWidget {
    Q_OBJECT
public:
    explicit frmPDF(QWidget* parent = nullptr);

    QPdfView* const pdfmain;

    // The whole request: the window (created on first use) loads the file, takes the caption
    // (the file's name when none is given), goes to the page (counted from 1; none: the first)
    // and is shown, not modal, in front.
    static frmPDF* open(const std::filesystem::path& file, const std::optional<QString>& caption = std::nullopt,
                        std::optional<qint32> page = std::nullopt);

    // The steps of a request, for callers that take them one by one.
    // Loads a document by full path; false (and the viewer's message in place of the previous
    // document) when it cannot be read.
    bool LoadFile(const QString& path);
    // Goes to a page, the first being 1; a page outside the document gives the first or the last,
    // and a page beyond the last is said at the top of the window.
    void setCurrentPage(qint32 page);
    void Show();

    // The page the viewer shows (1 = first); 0 without a document.
    int currentPage() const;
    int pageCount() const;
    // The viewer's message for a document it could not read (empty when none).
    QString message() const;
    // What the window says of a page asked beyond the document (empty when none).
    QString pageNotice() const;

    void Form_Load();
    void Form_Resize();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void jumpToPendingPage();
    void showPageNotice(const QString& notice);

    QPdfDocument* document_;
    QLabel* lblMessage_;
    QLabel* lblPageNotice_;
    int pendingPage_ = 0;  // the page to bring into view once the window is shown
    bool centred_ = false;
};

}  // namespace orvanel::ui
