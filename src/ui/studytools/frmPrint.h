// The passage print window: a run of verses of the NA27 or LSG text as one text with its verse
// numbers. The user changes the range, copies the text, prints it through the print dialog
// and, on the Greek text, sees the analysis of the word under the pointer in the panel below.
// One default instance (Forms::get<frmPrint>()); its load copies the analysis window's passage.
#pragma once

#include "ui/platform/legacy_text_box.h"

#include <QDialog>
#include <QPoint>
#include <QString>
#include <functional>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QToolButton;

namespace orvanel::ui {

class WebBrowser;

class frmPrint : public QDialog {
    Q_OBJECT
public:
    explicit frmPrint(QWidget* parent = nullptr);

    LegacyTextBox* const rtf;
    QComboBox* const cboversion;
    QComboBox* const cboLivre;
    QLineEdit* const txtChapitre;
    QLineEdit* const txtverset;
    QLabel* const Label1;  // "-"
    QLineEdit* const txtChapitre2;
    QLineEdit* const txtverset2;
    QPushButton* const btnGo;
    QToolButton* const Command3;  // copy
    QToolButton* const Command6;  // print
    WebBrowser* const web;        // the analysis panel
    QLabel* const lblInfo;        // the word under the pointer, under the panel
    QLineEdit* const txtcomplement;
    WebBrowser* const ctlResultat;  // loads the print page, outside the visible area
    QPushButton* const Command1;    // "X", Esc

    // The analysis window's go action on a range "first-last" of its chapter: the window
    // loaded, the range laid out, the window shown modeless.
    static void openOnRange(const std::string& chapter, const std::string& firstVerse,
                            const std::string& lastVerse);
    // The Greek word menu's "Contexte": the range laid out, then "NA27" selected and the window
    // shown modeless; nothing more when the go action refused the version and closed.
    static void openContext(const std::string& chapter, const std::string& verse, const std::string& lastVerse);

    // What answers the loaded print page: the print dialog, then the page printed. A test
    // replaces it so that no dialog waits.
    std::function<void()> printRequested;

    void Form_Load();
    void btnGo_Click();
    void Command3_Click();
    void Command6_Click();
    void Command1_Click();
    void txtChapitre2_GotFocus();
    void rtf_MouseMove(QPoint point);
    void lblInfo_Change();
    // The word under a point of rtf (viewport pixels), by the finder of the results windows.
    QString RichWordOver(QPoint point) const;
    // Whether the window is being unloaded.
    bool isUnloading() const { return unloading_; }
    // The next go is on a range that nobody typed the end of: it ends with the chapter, unsaid.
    void endRangeWithTheText() { endWithTheText_ = true; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Esc, "X" and the close box unload the window (deleted on closing).
    void done(int result) override;

private:
    void setPanelPage(const std::string& page);
    void showBlankPanel();
    // Places the text and the row of controls, with or without the analysis panel below them.
    void placeRows(bool panel);

    bool unloading_ = false;
    bool passageMissing_ = false;  // the last go found nothing of its range
    QString passageTitle_;  // the caption of the passage shown, while no word is under the pointer
    bool endWithTheText_ = false;  // see endRangeWithTheText
};

}  // namespace orvanel::ui
