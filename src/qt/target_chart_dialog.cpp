#include "qt/target_chart_dialog.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QStringList>
#include <algorithm>

#include "app/chart_file_types.h"
#include "chart/instruments.h"
#include "chart/paper.h"
#include "input/patch_count.h"
#include "qt/file_dialogs.h"
#include "qt/qt_text.h"

namespace quendal::qt {
namespace {

constexpr char kTitle[] = "Make Target Chart";
constexpr char kDefaultChartName[] = "target_chart";
constexpr char kSaveTargetChartTitle[] = "Save Target Chart";

QComboBox* addChoice(QFormLayout& form, QWidget& dialog, const char* name, const char* label,
                     const char* accessibleName) {
    auto* box = new QComboBox(&dialog);
    box->setObjectName(name);
    box->setAccessibleName(accessibleName);
    form.addRow(label, box);
    return box;
}

void selectData(QComboBox& box, const QVariant& data) {
    const int index = box.findData(data);
    box.setCurrentIndex(index >= 0 ? index : 0);
}

void fillSteps(QComboBox& box, std::int32_t offered) {
    for (const std::int32_t steps : kPatchesPerInkCandidates) {
        box.addItem(QString::number(steps), steps);
    }
    selectData(box, offered);
}

void fillInstruments(QComboBox& box, const std::string& offered) {
    for (const chart::Instrument& instrument : chart::instruments()) {
        box.addItem(fromUtf8(instrument.name) + QStringLiteral(" (") +
                        fromUtf8(instrument.description) + QLatin1Char(')'),
                    fromUtf8(instrument.name));
    }
    selectData(box, fromUtf8(offered));
    // Each instrument shows whole with its description, in the box and in its list.
    box.setSizeAdjustPolicy(QComboBox::AdjustToContents);
    const QFontMetrics metrics(box.view()->font());
    int widest = 0;
    for (int i = 0; i < box.count(); ++i) {
        widest = std::max(widest, metrics.horizontalAdvance(box.itemText(i)));
    }
    // The list's frame, its items' margins and a scroll bar, should it ever need one.
    box.view()->setMinimumWidth(widest + 4 * box.view()->frameWidth() +
                                2 * metrics.averageCharWidth() +
                                box.view()->verticalScrollBar()->sizeHint().width());
}

void fillPapers(QComboBox& box, const std::string& offered) {
    for (const std::string_view paper : chart::kPaperNames) {
        box.addItem(fromUtf8(paper), fromUtf8(paper));
    }
    selectData(box, fromUtf8(offered));
}

}  // namespace

TargetChartDialog::TargetChartDialog(QWidget& owner, const chart::ChartChoices& offered)
    : QDialog(&owner) {
    setObjectName(kTargetChartDialogName);
    setWindowTitle(QString::fromLatin1(kTitle));
    auto* form = new QFormLayout(this);
    steps_ = addChoice(*form, *this, kChartStepsName, "&Steps per ink:", "Steps per ink");
    fillSteps(*steps_, offered.steps.value_or(chart::kDefaultChartSteps));
    instrument_ = addChoice(*form, *this, kChartInstrumentName, "&Instrument:", "Instrument");
    fillInstruments(*instrument_, offered.instrument);
    paper_ = addChoice(*form, *this, kChartPaperName, "&Paper:", "Paper");
    fillPapers(*paper_, offered.paper);

    seed_ = new QLineEdit(this);
    seed_->setObjectName(kChartSeedName);
    seed_->setAccessibleName(QStringLiteral("Seed"));
    seed_->setToolTip(QStringLiteral("The same seed makes the same chart"));
    // Nineteen digits always fit the seed's 64 bits.
    seed_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,19}")), seed_));
    seed_->setText(QString::number(offered.seed.value_or(0)));
    form->addRow("S&eed:", seed_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Save As..."));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // An emptied seed has nothing to make a chart from.
    connect(seed_, &QLineEdit::textChanged, buttons, [buttons, this] {
        buttons->button(QDialogButtonBox::Ok)->setEnabled(seed_->hasAcceptableInput());
    });
    form->addRow(buttons);
}

chart::ChartChoices TargetChartDialog::choices() const {
    chart::ChartChoices chosen;
    chosen.steps = steps_->currentData().toInt();
    chosen.instrument = instrument_->currentData().toString().toStdString();
    chosen.paper = paper_->currentData().toString().toStdString();
    chosen.seed = seed_->text().toULongLong();
    return chosen;
}

QFileDialog* createSaveTargetChartDialog(QWidget& owner) {
    QStringList filters;
    for (const ChartFileType& type : kChartFileTypes) {
        filters.append(fromUtf8(type.title) + QStringLiteral(" (") + fromUtf8(type.patterns) +
                       QLatin1Char(')'));
    }
    // A name without an extension gets the chosen type's from the handler, which does the same
    // for the desktop's chooser.
    return createFileDialog(owner, {.name = kSaveTargetChartDialogName,
                                    .title = kSaveTargetChartTitle,
                                    .acceptMode = QFileDialog::AcceptSave,
                                    .filters = filters,
                                    .offeredName = QString::fromLatin1(kDefaultChartName)});
}

}  // namespace quendal::qt
