// "Nouveau Passage": opens the reference of its three boxes in the version picked in its
// list, either in a new document window of its own or through the main window's go button.
// Callers load it (Forms::get<frmVersions>()), may write its three boxes, and show it.
#pragma once

#include <QString>
#include <QPointer>
#include <QWidget>
#include <functional>

class QComboBox;
class QListWidget;

namespace orvanel::ui {

class frmVersions : public QWidget {
    Q_OBJECT
public:
    explicit frmVersions(QWidget* parent = nullptr);

    QComboBox* cbolivre = nullptr;
    QComboBox* cbochapitre = nullptr;
    QComboBox* cboverset = nullptr;
    QListWidget* lstVersions = nullptr;

    void Form_Load();
    void cboChapitre_GotFocus();
    void cboverset_GotFocus();
    void lstVersions_Click();


signals:
    // Sent when a version was handed to the main window's selectors, just before its go button.
    void goRequested();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showMessage(const QString& text, const QString& title);
    void showAgain();

    int rowBeforePress_ = -1;
    bool listOpen_ = false;  // a box's list is dropped down (or closing on the key in hand)
    bool placed_ = false;
    // The box that had the focus when the window last lost it: coming back to it is no entry.
    QPointer<QWidget> focusWhenLeft_;
};

}  // namespace orvanel::ui
