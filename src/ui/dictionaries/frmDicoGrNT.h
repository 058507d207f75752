// The Greek–French dictionary of the New Testament: a Greek word (SPIonic) gives its French
// senses, analysis, root, LSJ gloss, occurrences, Strong number and Hebrew equivalents; a
// French word lists Greek candidates; the LSJ option shows the full LSJ entry; a menu opens
// the further lexicons.
#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;

namespace orvanel { struct ReferenceLexicon; }

namespace orvanel::ui {

class ClickLabel;
class WebBrowser;

class frmDicoGrNT : public QWidget {
    Q_OBJECT
public:
    explicit frmDicoGrNT(QWidget* parent = nullptr);

    QLineEdit* const txtRecherche;
    QPushButton* const btnGo;
    QPushButton* const Command3;
    QPushButton* const Command2;
    QPushButton* const Command4;
    QLabel* const Label6;
    QCheckBox* const Check1;
    QCheckBox* const optLSJ;
    QCheckBox* const chkAccents;
    ClickLabel* const lblStrong;
    QPushButton* const btnSon;
    WebBrowser* const web;
    ClickLabel* const Label3;
    QListWidget* const lstChoix;
    QComboBox* const cboChoix;
    QListWidget* const lsttemp;
    QLabel* const Label5;
    QListWidget* const lstRefs;
    ClickLabel* const Label9;
    ClickLabel* const Picture2;
    ClickLabel* const lblVientde;
    QLabel* const lbltxtvientde;
    QLabel* const lblAnalyse;
    ClickLabel* const Label1;
    ClickLabel* const Picture1;
    QComboBox* const cboMots;
    QLabel* const Label2;
    QPushButton* const Command1;
    QMenu* const mnuDicos;

    // A caller's Greek word: searched Greek→French (the direction is switched when needed).
    void searchWord(const QString& word);

    void Form_Load();
    void btnGo_Click();
    void Check1_Click();
    void txtRecherche_Click();
    void lstChoix_Click();
    void lstRefs_Click();
    void Label9_Click();
    void lblStrong_Click();
    void btnSon_Click();
    void lblVientde_Click();
    void Picture2_Click();
    void Picture1_Click();
    void Label3_MouseMove();
    void Label1_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    // A work of the menu (or a launcher no menu calls); false when nothing was opened.
    bool openReferenceLexicon(const ReferenceLexicon& work);

    // The width of the web view in twips (2775, or 4935 after an LSJ search).
    int webWidthTwips() const { return webWidth_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void setWebWidth(int twips);
    void showPage(const std::string& html);
    void showCandidatesMode();
    void greekToFrench(const std::string& word);
    void onlineLookUp(const QString& path, const std::string& word, const QString& suffix, const QString& caption);
    std::string strongNumber() const;
    int webWidth_ = 2775;
};

}  // namespace orvanel::ui
