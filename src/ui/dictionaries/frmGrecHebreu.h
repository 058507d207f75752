// The twin equivalence windows: the Hebrew correspondents of a Greek Strong number or word
// (frmGrecHebreu) and the Greek correspondents of a Hebrew one (frmHebreuGrec).
#pragma once

#include "core/dictionaries/greek/greek_lexicons.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;

namespace orvanel::ui {

class EquivalenceWindow : public QWidget {
    Q_OBJECT
public:
    QLabel* const Label1;
    QLineEdit* const txtStrong;
    QPushButton* const Command1;
    QTextEdit* const txtResultat;
    QPushButton* const Command2;
    QPlainTextEdit* const Text1;

    // The correspondents of the box's number (digits only) or word beginning, numbered.
    void Command1_Click();
    virtual void Command2_Click() = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    EquivalenceWindow(EquivalenceList list, const QString& caption, const QString& button, QWidget* parent);

private:
    EquivalenceList list_;
};

class frmGrecHebreu : public EquivalenceWindow {
    Q_OBJECT
public:
    explicit frmGrecHebreu(QWidget* parent = nullptr);
    QPushButton* const Command3;
    void Command2_Click() override;
    void Command3_Click();
};

class frmHebreuGrec : public EquivalenceWindow {
    Q_OBJECT
public:
    explicit frmHebreuGrec(QWidget* parent = nullptr);
    void Command2_Click() override;
};

}  // namespace orvanel::ui
