// The PDF export dialog: its defaults, its destination dialog, Enter exporting, a cancel
// writing nothing, and a writer refusal said in a message.
#include "ui/display/messages.h"
#include "ui/platform/locale.h"
#include "ui/platform/savedialog.h"
#include "ui/studytools/formConvertToPDF.h"
#include "typing.h"
#include "ui_test_main.h"

#include <QAbstractProxyModel>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace orvanel::ui;

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

}  // namespace

class PdfExportTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QStringList messages_;

private slots:
    void init() {
        messages_.clear();
        setMessageHook([this](const MessageRequest& m) { messages_ << m.text; });
    }
    void cleanup() { formConvertToPDF::destinationHook = {}; }

    void defaults() {
        formConvertToPDF w;
        QCOMPARE(w.windowTitle(), QString("Exporter en PDF..."));
        QCOMPARE(w.cmbFont->currentText(), QString("Times-Roman"));
        QCOMPARE(w.cmbFontSize->currentText(), QString("10pt"));
        QCOMPARE(w.cmbRotation->currentText(), QString::fromUtf8("0º"));
        QCOMPARE(w.txtCreator->text(), QString("Orvanel"));
        QVERIFY(w.txtAuthor->text().isEmpty() && w.txtTitle->text().isEmpty());
        QVERIFY(w.btnConvert->isDefault());
        // The input and output boxes lie below the visible area.
        QVERIFY(w.txtFilename->geometry().top() >= w.height());
    }

    void destinationDialogOpensInTheDocumentsFolderAndSpeaksFrench() {
        // The button's save dialog: the user's own folder and Qt's dialog in French, whatever
        // the desktop offers.
        QString folder, accept, filter, title;
        bool native = true;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            folder = dialog->directory().absolutePath();
            native = !dialog->testOption(QFileDialog::DontUseNativeDialog);
            title = dialog->windowTitle();
            if (auto* box = dialog->findChild<QDialogButtonBox*>())
                if (QPushButton* ok = box->button(QDialogButtonBox::Save)) accept = ok->text();
            filter = dialog->selectedNameFilter();
            dialog->reject();
        });
        formConvertToPDF w;
        QTest::mouseClick(w.btnConvert, Qt::LeftButton);
        QCOMPARE(title, QString::fromUtf8("Sélectionner la destination du fichier PDF..."));
        QCOMPARE(folder, QDir(documentsFolder()).absolutePath());
        QVERIFY(!native);
        QVERIFY2(accept.contains(QStringLiteral("Enregistrer")), qPrintable(accept));
        QCOMPARE(filter, QStringLiteral("Fichier PDF (*.pdf)"));
        QVERIFY(messages_.isEmpty());

        // Folders and dates in the program's French.
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sous")));
        QFileDialog dialog;
        prepareFileDialog(dialog, QString());
        dialog.setDirectory(dir.path());
        auto* model = qobject_cast<QAbstractProxyModel*>(dialog.proxyModel());
        QVERIFY(model);
        auto* files = qobject_cast<QFileSystemModel*>(model->sourceModel());
        QVERIFY(files);
        const QModelIndex sub = model->mapFromSource(files->index(dir.filePath(QStringLiteral("sous"))));
        QCOMPARE(model->data(sub.siblingAtColumn(2)).toString(), QStringLiteral("Dossier"));
        const QDateTime when = QFileInfo(dir.filePath(QStringLiteral("sous"))).lastModified();
        QCOMPARE(model->data(sub.siblingAtColumn(3)).toString(), programLocale().toString(when, QLocale::ShortFormat));
    }

    void enterExportsWithTheChosenOptions() {
        const QString input = dir_.filePath("page.htm"), output = dir_.filePath("page");
        writeFile(input, "<p>Jean 1:1</p>\r\nAu commencement \xE9tait la Parole\r\n");
        formConvertToPDF::destinationHook = [&] { return output; };  // no extension typed
        formConvertToPDF w;
        w.txtFilename->setText(input);
        w.txtTitle->setText("Concordance (Jean)");
        w.cmbRotation->setCurrentIndex(1);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.txtTitle->setFocus();
        QTest::keyClick(w.txtTitle, Qt::Key_Return);
        QVERIFY(!w.isVisible());
        const QByteArray pdf = readAll(output + ".pdf");
        QVERIFY(pdf.startsWith("%PDF-1.2\r"));
        QVERIFY(pdf.contains("/Rotate 90\r"));
        QVERIFY(pdf.contains("/Title (Concordance \\(Jean\\))\r"));
        QVERIFY(pdf.contains("T* (Au commencement \xE9tait la Parole\r\n) Tj"));
        QVERIFY(messages_.isEmpty());
    }

    void greekAndHebrewTypedReachTheDocumentInformation() {
        // Typed in their own letters, title and author reach the document as typed.
        const QString input = dir_.filePath("info.htm"), output = dir_.filePath("info.pdf");
        writeFile(input, "<p>Jean 1:1</p>\r\n");
        formConvertToPDF::destinationHook = [&] { return output; };
        formConvertToPDF w;
        w.txtFilename->setText(input);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::mouseClick(w.txtTitle, Qt::LeftButton, {}, w.txtTitle->rect().center());
        typing::typeText(w.txtTitle, QString::fromUtf8("Test λόγος"));
        QTest::mouseClick(w.txtAuthor, Qt::LeftButton, {}, w.txtAuthor->rect().center());
        typing::typeText(w.txtAuthor, QString::fromUtf8("Jean Dupré בְּרֵאשִׁית"));
        QTest::mouseClick(w.btnConvert, Qt::LeftButton, {}, w.btnConvert->rect().center());
        QVERIFY(!w.isVisible());
        QVERIFY(messages_.isEmpty());

        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), output});
        QVERIFY(info.waitForFinished(20000));
        QCOMPARE(info.exitCode(), 0);
        QMap<QString, QString> fields;
        for (const QString& line : QString::fromUtf8(info.readAllStandardOutput()).split('\n'))
            if (const qsizetype colon = line.indexOf(':'); colon > 0)
                fields[line.left(colon)] = line.mid(colon + 1).trimmed();
        QCOMPARE(fields.value("Title"), QString::fromUtf8("Test λόγος"));
        QCOMPARE(fields.value("Author"), QString::fromUtf8("Jean Dupré בְּרֵאשִׁית"));
    }

    void cancelWritesNothing() {
        const QString input = dir_.filePath("cancel.htm");
        writeFile(input, "text\r\n");
        formConvertToPDF::destinationHook = [] { return QString(); };
        const QStringList before = QDir(dir_.path()).entryList(QDir::Files);
        formConvertToPDF w;
        w.txtFilename->setText(input);
        w.show();
        w.btnConvert_Click();
        QVERIFY(!w.isVisible());
        QVERIFY(messages_.isEmpty());
        QCOMPARE(QDir(dir_.path()).entryList(QDir::Files), before);
    }

    void refusalsAreSaid() {
        const QString output = dir_.filePath("old.pdf");
        writeFile(output, "old");
        formConvertToPDF::destinationHook = [&] { return output; };
        formConvertToPDF w;
        w.txtFilename->setText(dir_.filePath("missing.htm"));
        w.btnConvert_Click();
        QCOMPARE(messages_, QStringList{"Le fichier '" + dir_.filePath("missing.htm") + "'n'existe pas."});
        QCOMPARE(readAll(output), QByteArray("old"));
        messages_.clear();
        formConvertToPDF::destinationHook = [&] { return dir_.filePath("no/such/folder/out.pdf"); };
        writeFile(dir_.filePath("in.htm"), "text\r\n");
        formConvertToPDF again;
        again.txtFilename->setText(dir_.filePath("in.htm"));
        again.btnConvert_Click();
        QCOMPARE(messages_.size(), 1);
    }
};

ORVANEL_UI_TEST_MAIN(PdfExportTest)
#include "pdf_export_test.moc"
