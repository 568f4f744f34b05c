// "Make Target Chart..." in the window: its button, the dialog's choices as the keyboard and a
// screen reader reach them, and the chart and template saved where the save dialog says.

#include "qt/target_chart_dialog.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <string>

#include "chart/instruments.h"
#include "chart/locale_paper.h"
#include "support/temp_dir.h"
#include "window_driver.h"

using quendal::qt::test::WindowDriver;
using quendal::test::TempDir;

namespace {

template <typename Field>
Field* field(QDialog& dialog, const char* name) {
    return dialog.findChild<Field*>(QString::fromLatin1(name));
}

// The label the form shows for `widget`, whose letter after & moves the focus to it.
QString labelOf(QDialog& dialog, QWidget* widget) {
    auto* form = qobject_cast<QFormLayout*>(dialog.layout());
    const auto* label =
        form != nullptr ? qobject_cast<QLabel*>(form->labelForField(widget)) : nullptr;
    return label != nullptr && label->buddy() == widget ? label->text() : QString();
}

}  // namespace

class TargetChartDialogTest : public QObject {
    Q_OBJECT

  private slots:
    void theDialogOffersTheChoicesEachReachedByItsLabel() {
        WindowDriver driver;
        QVERIFY(driver.button("btnMakeTargetChart")->isEnabled());
        QStringList labels;
        QStringList accessible;
        QString offered;
        QString seed;
        QStringList cut;
        driver.script.answerDialog([&](QDialog& dialog) {
            const char* names[] = {quendal::qt::kChartStepsName, quendal::qt::kChartInstrumentName,
                                   quendal::qt::kChartPaperName, quendal::qt::kChartSeedName};
            for (const char* name : names) {
                QWidget* widget = field<QWidget>(dialog, name);
                labels.append(labelOf(dialog, widget));
                accessible.append(widget->accessibleName());
            }
            const auto* steps = field<QComboBox>(dialog, quendal::qt::kChartStepsName);
            const auto* instrument = field<QComboBox>(dialog, quendal::qt::kChartInstrumentName);
            offered =
                QStringList{steps->currentText(), QString::number(steps->count()),
                            instrument->currentData().toString(),
                            QString::number(instrument->count()),
                            field<QComboBox>(dialog, quendal::qt::kChartPaperName)->currentText()}
                    .join(' ');
            seed = field<QLineEdit>(dialog, quendal::qt::kChartSeedName)->text();
            // Each instrument reads whole with its description, in its list and in the box.
            const QFontMetrics metrics(instrument->font());
            for (int i = 0; i < instrument->count(); ++i) {
                const int needed = metrics.horizontalAdvance(instrument->itemText(i));
                if (instrument->view()->minimumWidth() < needed ||
                    instrument->sizeHint().width() < needed) {
                    cut.append(instrument->itemText(i));
                }
            }
            return static_cast<int>(QDialog::Rejected);
        });
        driver.click("btnMakeTargetChart");
        QCOMPARE(driver.script.otherDialogs, QStringList{quendal::qt::kTargetChartDialogName});
        QVERIFY(driver.script.fileDialogs.isEmpty());  // cancelled: no save dialog
        QCOMPARE(labels, QStringList({"&Steps per ink:", "&Instrument:", "&Paper:", "S&eed:"}));
        QCOMPARE(accessible, QStringList({"Steps per ink", "Instrument", "Paper", "Seed"}));
        QVERIFY(!seed.isEmpty());  // from the clock
        QCOMPARE(cut.join(" | "), QString());
        QCOMPARE(offered,
                 QStringLiteral("33 15 %1 %2 %3")
                     .arg(QString::fromUtf8(quendal::chart::instruments().front().name.data()),
                          QString::number(quendal::chart::instruments().size()),
                          QString::fromUtf8(quendal::chart::localePaperName().data())));
    }

    void theChosenChartIsSavedByTheChosenTypeWithItsTemplateBeside() {
        TempDir dir;
        WindowDriver driver;
        driver.script.answerDialog([](QDialog& dialog) {
            auto* steps = field<QComboBox>(dialog, quendal::qt::kChartStepsName);
            steps->setCurrentIndex(steps->findText("17"));
            auto* instrument = field<QComboBox>(dialog, quendal::qt::kChartInstrumentName);
            instrument->setCurrentIndex(instrument->findData("strip-8mm"));
            auto* paper = field<QComboBox>(dialog, quendal::qt::kChartPaperName);
            paper->setCurrentIndex(paper->findText("Letter"));
            field<QLineEdit>(dialog, quendal::qt::kChartSeedName)->setText("12");
            return static_cast<int>(QDialog::Accepted);
        });
        // A name without an extension, the PDF type chosen.
        driver.script.onEveryModal([](QDialog& dialog) {
            if (auto* save = qobject_cast<QFileDialog*>(&dialog)) {
                save->selectNameFilter(save->nameFilters().value(1));
            }
        });
        driver.script.choose(QString::fromStdString(dir.file("ramps")));
        driver.click("btnMakeTargetChart");

        QCOMPARE(driver.script.fileDialogs, QStringList{quendal::qt::kSaveTargetChartDialogName});
        QVERIFY(driver.script.boxes.empty());
        QCOMPARE(quendal::test::readBytes(dir.file("ramps.pdf")).substr(0, 5),
                 std::string("%PDF-"));
        const std::string templateText = quendal::test::readBytes(dir.file("ramps.pdf.cgats"));
        for (const char* line : {"\nSTEPS\t17\r\n", "\nINSTRUMENT\t\"strip-8mm\"\r\n",
                                 "\nPAPER\t\"Letter\"\r\n", "\nSEED\t12\r\n"}) {
            QVERIFY2(templateText.find(line) != std::string::npos, line);
        }
        const QStringList summary = quendal::qt::test::linesOf(driver.memoText("MemoCalibration"));
        QCOMPARE(summary.value(1),
                 "Its template: " + QString::fromStdString(dir.file("ramps.pdf.cgats")));
    }
};

QTEST_MAIN(TargetChartDialogTest)
#include "target_chart_dialog_test.moc"
