// The hover analysis window: the analysis window's verse in a box, the word under the
// pointer analysed by the analysers of its version.
#pragma once

#include "core/morphology/greek/hover.h"

#include "ui/platform/legacy_text_box.h"

#include <QWidget>

class QLabel;
class QPushButton;
class QTextEdit;

namespace orvanel::ui {

class ClickLabel;

class frmAutomatos : public QWidget {
public:
    frmAutomatos();

    LegacyTextBox* RichTextBox1 = nullptr;
    QLabel* Label1 = nullptr;       // the word under the pointer
    QLabel* lblResultat = nullptr;
    QLabel* lblStrong = nullptr;
    QLabel* Label3 = nullptr;       // "Morphologie"
    QWidget* Line5 = nullptr;
    QLabel* lblMorpho = nullptr;
    ClickLabel* Label4 = nullptr;   // "<"
    ClickLabel* Label5 = nullptr;   // ">"
    ClickLabel* Label6 = nullptr;   // "+"
    ClickLabel* Label7 = nullptr;   // "-"
    QPushButton* Command1 = nullptr;

    // Whether the window is shown; asking never creates it (the Strong look-ups ask).
    static bool isShownNow();

    // The pointer at a point of the verse box (viewport coordinates).
    void RichTextBox1_MouseMove(const QPoint& pos);
    QString RichWordOver(const QPoint& pos) const;
    void Label4_Click();
    void Label5_Click();
    void Label6_Click();
    void Label7_Click();
    void Command1_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void remplirLXX();
    void setMot(const QString& mot);
    void Label1_Change();
    void lblAnalyse_Change();
    void montrer(const AnalyseSurvol& r);
    void pas(int step);
    QString analyse_;  // the analysis slot
};

}  // namespace orvanel::ui
