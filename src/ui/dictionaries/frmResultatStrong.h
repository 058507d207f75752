// The Strong result window: the entry of one Strong number (its word, the entry page, the
// number) with links to its pronunciation, an outside lexicon page and the expository
// dictionary of the testament.
#pragma once

#include "core/dictionaries/strong/strong_lookups.h"

#include <QUrl>
#include <optional>
#include <QWidget>

class QLabel;
class QTextEdit;
class QToolButton;

namespace orvanel::ui {

class WebView;

class frmResultatStrong : public QWidget {
    Q_OBJECT
public:
    explicit frmResultatStrong(QWidget* parent = nullptr);

    WebView* web = nullptr;
    QLabel* lblMotH = nullptr;
    QLabel* lblNStrong = nullptr;
    QTextEdit* txtStrong = nullptr;  // hidden: the plain entry, read back by other windows
    QToolButton* Command2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label1 = nullptr;

    void Form_Load();
    void Label1_Click();
    void Label2_Click();
    void Label3_Click();
    void Command2_Click();
    void lblNStrong_Click() {}

    // Puts an entry in the controls (the scratch page already written); does not show.
    void fill(const StrongEntry& entry);
    // The Thayer entry: in txtStrong and in the page, under the Thayer caption.
    void fillThayer(const ThayerResult& thayer);

    // The addresses the links open for the number in lblNStrong and the current testament.
    QUrl pronunciationAddress() const;
    QUrl lexiconAddress() const;
    QString pageText() const { return pageText_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setLinks(bool greek);
    bool greekNumber() const;

    QString pageText_;  // the page last loaded in `web` (HTML), for tests and read-back
    std::optional<StrongLexicon> lexicon_;  // of the entry shown; none before the first
};

// The testament of the current book, as fctVerseGlossorFr answers it: the analysis window's
// book box, else the main window's; "" when neither is open.
std::string currentTestament();

}  // namespace orvanel::ui
