// The PDF export dialog ("Exporter en PDF..."): the document information, font, size and
// rotation chosen, the destination asked for, the input file written as a PDF.
#pragma once

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orvanel::ui {

class formConvertToPDF : public QDialog {
    Q_OBJECT
public:
    explicit formConvertToPDF(QWidget* parent = nullptr);

    // The dialog on a file (full path), shown modal; returns once it is closed, telling whether
    // a PDF was written (false when the user cancelled or the export failed).
    static bool openFor(QWidget* parent, const QString& inputFile);

    QLabel* const Label3;
    QLabel* const lblAuthor;
    QLineEdit* const txtAuthor;
    QLabel* const lblCreator;
    QLineEdit* const txtCreator;
    QLabel* const lblKeyword;
    QLineEdit* const txtKeywords;
    QLabel* const lblSubject;
    QLineEdit* const txtSubject;
    QLabel* const lblTitle;
    QLineEdit* const txtTitle;
    QLabel* const Label1;
    QComboBox* const cmbFont;
    QComboBox* const cmbFontSize;
    QComboBox* const cmbRotation;
    QComboBox* const cmbPageSize;
    QPushButton* const btnConvert;
    QLineEdit* const txtoutput;
    // Below the visible area, still in the tab order.
    QLabel* const lblInput;
    QLineEdit* const txtFilename;
    QPushButton* const btnOpen;
    QLabel* const lblOutput;
    QLineEdit* const txtOutputFile;
    QPushButton* const btnSave;

    void Form_Load();
    // Asks for the destination; a cancel closes the dialog with nothing written (rejected); a
    // written PDF closes it accepted.
    void btnConvert_Click();
    void btnOpen_Click();
    void btnSave_Click();

    // Tests answer the file dialogs here (an empty text is a cancel).
    static inline std::function<QString()> destinationHook;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace orvanel::ui
