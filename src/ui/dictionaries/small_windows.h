// Three small windows that only show their layout and close: the morphological analysis
// window (loaded hidden by the transliterated text's reader), the web-choice window and the
// notes window.
#pragma once

#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabBar;
class QTextEdit;

namespace orvanel::ui {

class frmParse : public QWidget {
    Q_OBJECT
public:
    explicit frmParse(QWidget* parent = nullptr);
    QLabel* const Label3;
    QLabel* const lblmot;
    QLabel* const Label1;
    QLabel* const lblorigine;
    QFrame* const Line1;
    QLabel* const txtAnalyse;
    QLabel* const lbldefinition;
    QTextEdit* const txtBHS;
    QLabel* const lbltampon;
    void txtAnalyse_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

class frmWeb : public QWidget {
    Q_OBJECT
public:
    explicit frmWeb(QWidget* parent = nullptr);
    QLineEdit* const Text1;
    QTabBar* const TabStrip1;
    QRadioButton* const Option1;
    QPushButton* const Command1;
    void Command1_Click();
};

class frmNotes : public QWidget {
    Q_OBJECT
public:
    explicit frmNotes(QWidget* parent = nullptr);
    QLabel* const Label1;
    QTextEdit* const RTF;
    QLabel* const Picture1;
    void Picture1_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace orvanel::ui
