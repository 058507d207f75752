#include "ui/analysis/frmBible.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QVBoxLayout>

namespace orvanel::ui {

frmBible::frmBible(QWidget* parent)
    : QWidget(parent),
      cboVersion(new QComboBox(this)),
      cboLivre(new QComboBox(this)),
      txtChapitre(new QLineEdit(this)),
      txtVerset(new QLineEdit(this)),
      txtPassage(new QTextEdit(this)),
      lblChapitre(new QLabel(this)) {
    setWindowTitle(QStringLiteral("Mode Analyse"));
    cboVersion->setEditable(true);
    cboLivre->setEditable(true);
    auto* layout = new QVBoxLayout(this);
    for (QWidget* w : {static_cast<QWidget*>(cboVersion), static_cast<QWidget*>(cboLivre),
                       static_cast<QWidget*>(txtChapitre), static_cast<QWidget*>(txtVerset),
                       static_cast<QWidget*>(lblChapitre), static_cast<QWidget*>(txtPassage)})
        layout->addWidget(w);
}

void frmBible::btnGo_Click() {}

}  // namespace orvanel::ui
