// The manuscript browser: date, category, contents and further information of one Greek New
// Testament manuscript, in three modes: the main list ("GNT mss"), the papyri looked up by number
// as they are typed ("papyri uniquement") and the complete list ("Liste complète").
#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace orvanel::ui {

class frmNTPapyri : public QWidget {
    Q_OBJECT
public:
    explicit frmNTPapyri(QWidget* parent = nullptr);

    QComboBox* const cboversion;
    QComboBox* const cboChoix;
    QLineEdit* const txtPapyrus;
    QPushButton* const btnGo;
    QLineEdit* const txtDate;
    QPlainTextEdit* const txtCategorie;
    QPlainTextEdit* const txtcontenu;
    QListWidget* const lstContenu;
    QLabel* const lblNombre;
    QPlainTextEdit* const txtNom;
    QLabel* const btnFermer;
    QPushButton* const Command1;  // invisible; Escape

    void Form_Load();
    void cboVersion_Click();
    void cboversion_LostFocus();
    void btnGo_Click();
    void txtPapyrus_Change();
    void txtPapyrus_Click();
    void txtCategorie_DblClick();
    void btnFermer_Click();
    void Command1_Click();

private:
    void unloadSoon();
    void say(const QString& text);  // an information box over this window

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void clearFields();
    void showRecord(const std::string& date, const std::string& category, const std::string& contents,
                    const std::string& name);
};

}  // namespace orvanel::ui
