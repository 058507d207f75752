// The small Greek/French dictionary: a Greek word gets its French definition from the
// Greek–French lexicon, a French word its Greek equivalent from the word pairs.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace orvanel::ui {

class frmGF : public QWidget {
    Q_OBJECT
public:
    explicit frmGF(QWidget* parent = nullptr);

    QLineEdit* const Text1;
    QRadioButton* const optgrec;
    QRadioButton* const optfra;
    QPushButton* const Command1;
    QLabel* const Label2;
    QLabel* const Label1;
    QPlainTextEdit* const txtResult;
    QPushButton* const Command2;

    void Command1_Click();
    void optGrec_Click();
    void optfra_Click();
    void Label2_Click();
    void Command2_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setInputFont();
    void setResult(const QString& text);  // Label1's caption, copied into txtResult
};

}  // namespace orvanel::ui
