// The older morphological search window: French words typed into three boxes change the
// analysed word's code; "Go" searches the lemma under the new code and lists its own hits.
#pragma once

#include "core/morphology/greek/older_search.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace orvanel::ui {

class frmRechercheMorphologique : public QWidget {
public:
    frmRechercheMorphologique();

    QLineEdit* txtMot = nullptr;
    QLineEdit* txtcode = nullptr;         // hidden
    QLineEdit* txtNouveauCode = nullptr;  // hidden
    QComboBox* cboType = nullptr;
    QComboBox* cboTempsCas = nullptr;
    QComboBox* cboGenre = nullptr;
    QComboBox* cboNombre = nullptr;
    QComboBox* cboPersonne = nullptr;
    QPushButton* Command2 = nullptr;      // "Go"
    QListWidget* lstPassages = nullptr;
    QLabel* lblOcc = nullptr;
    QPushButton* btnStats = nullptr;
    QPushButton* Command1 = nullptr;      // "X"

    // Opened on the pop-up's code and lemma (the pop-up is hidden).
    static frmRechercheMorphologique* openFromPopup();

    void Command2_Click();
    void lstPassages_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    LettresAnciennes lettres_;
};

}  // namespace orvanel::ui
