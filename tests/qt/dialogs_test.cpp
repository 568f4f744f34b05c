// The real file dialogs and message boxes, built as the window builds them (on their first use)
// and examined without being shown.

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include "app/messages.h"
#include "app/product_info.h"
#include "qt/file_dialogs.h"
#include "qt/import_actions.h"
#include "qt/message_boxes.h"
#include "qt/target_chart_dialog.h"

// Lets a pointer to a dialog's maker be a column of test data. QTest stores its values as
// metatypes, and the declaration must stand at global scope before the type is first used that
// way.
Q_DECLARE_METATYPE(QFileDialog* (*)(QWidget&))

class DialogsTest : public QObject {
    Q_OBJECT

  private slots:
    void openDialog() {
        QWidget owner;
        // The dialog is a child of owner, which deletes it at the end of the slot; that is why
        // nothing here does.
        const auto* dialog = quendal::qt::createOpenDensityFileDialog(owner);
        QCOMPARE(dialog->objectName(), QString("dlgOpenDensity_File"));
        QCOMPARE(dialog->parentWidget(), &owner);
        QVERIFY(!dialog->isVisible());
        // Qt's own dialog is needed: a native one would have no child widgets to examine and no
        // layout to add the encoding selector to.
        QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
        // The open handler checks the file itself; the dialog must not refuse a missing one.
        QCOMPARE(dialog->fileMode(), QFileDialog::AnyFile);
        // Named, the patterns as designed.
        QCOMPARE(dialog->nameFilters(),
                 QStringList({"Density files (*.den.txt)", "All files (*)"}));
        QCOMPARE(dialog->selectedNameFilter(), QString("Density files (*.den.txt)"));
    }

    void openDialogFiltersFiles() {
        QWidget owner;
        auto* dialog = quendal::qt::createOpenDensityFileDialog(owner);
        // The model is what hides files in Qt's dialog, so its patterns show what the filter does
        // and not merely what it is called.
        const auto* model = dialog->findChild<QFileSystemModel*>();
        QVERIFY(model != nullptr);
        QCOMPARE(model->nameFilters(), QStringList({"*.den.txt"}));
        // Selected by its full text; the model then receives just the pattern in the brackets.
        dialog->selectNameFilter("All files (*)");
        QCOMPARE(model->nameFilters(), QStringList({"*"}));
    }

    void encodingSelector() {
        QWidget owner;
        auto* dialog = quendal::qt::createOpenDensityFileDialog(owner);
        const QComboBox* selector = quendal::qt::encodingSelector(*dialog);
        QVERIFY(selector != nullptr);
        QStringList entries;
        for (int i = 0; i < selector->count(); ++i) {
            entries.append(selector->itemText(i));
        }
        // The order counts as well, since the entry chosen is read by its index below.
        QCOMPARE(entries,
                 QStringList({"ANSI", "ASCII", "Unicode", "Big Endian Unicode", "UTF-8", "UTF-7"}));
        QCOMPARE(selector->currentIndex(), 0);

        const auto labels = dialog->findChildren<QLabel*>();
        // The label is looked up by its buddy, not by its text, which proves that it is tied to
        // the selector. With a wrong or missing buddy nothing is found, and the check after the
        // search fails before the label is used.
        const auto label = std::find_if(labels.begin(), labels.end(), [selector](QLabel* each) {
            return each->buddy() == selector;
        });
        QVERIFY(label != labels.end());
        QCOMPARE((*label)->text(), QString("Encoding:"));
        // Part of the dialog's own layout, so it shows with the dialog.
        QVERIFY(dialog->layout()->indexOf(const_cast<QComboBox*>(selector)) >= 0);
        QVERIFY(dialog->layout()->indexOf(*label) >= 0);
    }

    void saveDialog() {
        QWidget owner;
        const auto* dialog = quendal::qt::createSaveCalibrationCurvesDialog(owner);
        QCOMPARE(dialog->objectName(), QString("dlgSaveCalibrationCurves"));
        QCOMPARE(dialog->parentWidget(), &owner);
        QVERIFY(!dialog->isVisible());
        QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        // With this option the dialog itself does not ask before an existing file is chosen.
        QVERIFY(dialog->testOption(QFileDialog::DontConfirmOverwrite));
        // No suffix is added to the name typed.
        QCOMPARE(dialog->defaultSuffix(), QString());
        // No filter of its own: every file shows.
        const auto* model = dialog->findChild<QFileSystemModel*>();
        QVERIFY(model != nullptr);
        QCOMPARE(model->nameFilters(), QStringList({"*"}));
        // Only the file name is compared, because the folder depends on where the test runs.
        QCOMPARE(QFileInfo(quendal::qt::chosenPath(*dialog)).fileName(),
                 QString("densitometry_calibrationCurves"));
    }

    // Every file dialog is titled after its job, and its completion list closes with it: left
    // open after Enter, the list would stay over the main window and take the next click.
    void everyFileDialogIsTitledAndClosesItsCompletions_data() {
        using Maker = QFileDialog* (*)(QWidget&);
        // The column's type must be exactly that of the values streamed into it, so the rows
        // convert each function to Maker.
        QTest::addColumn<Maker>("make");
        QTest::addColumn<QString>("title");
        QTest::newRow("open") << Maker(quendal::qt::createOpenDensityFileDialog)
                              << "Open Density File";
        QTest::newRow("save") << Maker(quendal::qt::createSaveCalibrationCurvesDialog)
                              << "Save Quendal Calibration Curves";
        QTest::newRow("import") << Maker(quendal::qt::createImportMeasurementsDialog)
                                << "Import Measurements";
        QTest::newRow("save density")
            << Maker(quendal::qt::createSaveDensityFileDialog) << "Save Density File";
        QTest::newRow("template") << Maker(quendal::qt::createChartTemplateDialog)
                                  << "Open the Template of the Chart Measured";
        QTest::newRow("target chart")
            << Maker(quendal::qt::createSaveTargetChartDialog) << "Save Target Chart";
    }

    void everyFileDialogIsTitledAndClosesItsCompletions() {
        using Maker = QFileDialog* (*)(QWidget&);
        QFETCH(Maker, make);
        QFETCH(QString, title);
        QWidget owner;
        // The dialog is shown over a visible owner, as in use.
        owner.show();
        QFileDialog* dialog = make(owner);
        QCOMPARE(dialog->windowTitle(), title);
        QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
        // show() returns at once, where exec() would block until the dialog closed and leave no
        // chance to open the list.
        dialog->show();
        const auto completers = dialog->findChildren<QCompleter*>();
        // front() below needs at least one completer.
        QVERIFY(!completers.isEmpty());
        // The completer's list is a popup window of its own, so closing the dialog does not by
        // itself prove that the list has gone.
        QAbstractItemView* popup = completers.front()->popup();
        popup->show();
        QTRY_VERIFY(popup->isVisible());
        // QFileDialog makes done() protected while it is public in QDialog, hence the cast. The
        // call is virtual and still reaches the dialog's own version.
        static_cast<QDialog*>(dialog)->done(QDialog::Accepted);  // as Enter in its name field
        QTRY_VERIFY(!popup->isVisible());
    }

    void errorBox() {
        QWidget owner;
        const std::string message =
            quendal::messages::errorBoxText(quendal::messages::kCalibrationFileError);
        const auto box = quendal::qt::createErrorBox(owner, message);
        QCOMPARE(box->windowTitle(), QString("Error"));
        QCOMPARE(box->icon(), QMessageBox::Critical);
        QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
        // As the default button, OK answers to Enter.
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::Ok));
        QCOMPARE(box->parentWidget(), &owner);
        QVERIFY(!box->isVisible());
        // The message separates its lines with lone carriage returns; the box breaks there.
        const QStringList lines = box->text().split('\n');
        // Three lines show that both separators became breaks; had the carriage returns stayed,
        // split would have found a single line.
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[0], QString("Quendal Calibration (output) file error."));
        QCOMPARE(lines[1], QString("Press the Help Button or"));
        QCOMPARE(lines[2],
                 QString("Contact %1 for assistance").arg(quendal::product::kSupportEmail));
        // No carriage return may be left beside a line feed either.
        QVERIFY(!box->text().contains('\r'));
    }

    // The reason behind "Show Details..." takes the focus and can be selected, for the keyboard
    // and screen readers alike; so can the message.
    void errorBoxDetailsTakeTheFocus() {
        QWidget owner;
        // The third argument is the text behind the details button; the plain error box above goes
        // without it.
        const auto box = quendal::qt::createErrorBox(
            owner, quendal::messages::helpPageNotOpenedText(quendal::product::kHelpAddress),
            quendal::product::kHelpAddress);
        QVERIFY(box->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
        // The box has a text editor only when it has details, so exactly one is expected.
        const auto editors = box->findChildren<QTextEdit*>();
        QCOMPARE(editors.size(), 1);
        QTextEdit* details = editors.front();
        QCOMPARE(details->toPlainText(), QString::fromUtf8(quendal::product::kHelpAddress));
        // A test of one bit: policies that accept Tab as well as a click pass too.
        QVERIFY(details->focusPolicy() & Qt::TabFocus);
        QVERIFY(details->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
        QCOMPARE(details->accessibleName(), QString("Details"));
    }

    // Messages can hold text from elsewhere, such as a file name. Under Qt's automatic format this
    // one would be taken for markup and its tags would vanish.
    void boxesShowTextLiterally() {
        QWidget owner;
        const auto box = quendal::qt::createErrorBox(owner, "<b>not bold</b>");
        QCOMPARE(box->textFormat(), Qt::PlainText);
        QCOMPARE(box->text(), QString("<b>not bold</b>"));
    }

    void unexpectedErrorBox() {
        QWidget owner;
        // Unlike the error box, this one is titled with the program's name.
        const auto box = quendal::qt::createUnexpectedErrorBox(owner, "Something broke.");
        QCOMPARE(box->windowTitle(),
                 QString("Marrowick: Convert Density to Quendal Linearization"));
        QCOMPARE(box->icon(), QMessageBox::Critical);
        QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(box->text(), QString("Something broke."));
    }

    void displayedMessage_data() {
        // The message is kept as bytes and handed over as a std::string, the form in which the
        // program's messages come; the result is a QString.
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("lone carriage returns") << QByteArray("a\rb\rc") << "a\nb\nc";
        // The pair counts as one break. Replacing each carriage return on its own would give
        // "a\n\nb", with an empty line between.
        QTest::newRow("carriage return and line feed") << QByteArray("a\r\nb") << "a\nb";
        QTest::newRow("line feed kept") << QByteArray("a\nb") << "a\nb";
        // Text without a break comes back unchanged, with nothing added at its end.
        QTest::newRow("no line break") << QByteArray("abc.") << "abc.";
    }

    void displayedMessage() {
        QFETCH(QByteArray, message);
        QFETCH(QString, shown);
        QCOMPARE(quendal::qt::displayedMessage(message.toStdString()), shown);
    }
};

// The message boxes and dialogs are widgets and need the QApplication that this macro creates.
QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
