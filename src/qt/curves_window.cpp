#include "qt/curves_window.h"

#include <QChart>
#include <QChartView>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QVBoxLayout>
#include <QtMath>

#include "app/page_writer.h"
#include "qt/accessibility.h"
#include "qt/curves_window_size.h"
#include "qt/file_dialogs.h"
#include "qt/qt_text.h"
#include "qt/window_keys.h"
#include "qt/window_look.h"
#include "text/number_text.h"

namespace quendal::qt {
namespace {

constexpr int kWindowWidth = 640;
constexpr int kWindowHeight = 620;
// The report opens with room for its table and the first steps that do not rise: title, column
// heads, four inks, the steps' heading and column heads, three steps.
constexpr int kReportLinesShown = 11;
// The plot keeps room for its points and labels however small the window is made.
constexpr int kChartLeastHeight = 260;
constexpr int kReportLeastHeight = 60;

constexpr char kChartAccessibleName[] = "Curves chart";
constexpr char kReportAccessibleName[] = "Ramp report";
constexpr char kExportDialogTitle[] = "Export the Curves Page";

constexpr char kNoCurvesYet[] = "Build a Quendal file to see its curves and ramp report here.";

QPushButton* button(QWidget& parent, const char* text, const char* name) {
    auto* made = new QPushButton(fromUtf8(text), &parent);
    made->setObjectName(fromUtf8(name));
    made->setAutoDefault(false);
    return made;
}

QFileDialog* createExportDialog(QWidget& owner) {
    QFileDialog* dialog = createFileDialog(
        owner, {.name = kExportDialogName,
                .title = kExportDialogTitle,
                .acceptMode = QFileDialog::AcceptSave,
                .filters = {QStringLiteral("PDF (*.pdf)"), QStringLiteral("SVG (*.svg)"),
                            QStringLiteral("PNG (*.png)")},
                .defaultSuffix = QStringLiteral("pdf")});
    // A name typed without an extension takes the one of the chosen file type; a name offered
    // with one of the three follows the type chosen.
    QObject::connect(dialog, &QFileDialog::filterSelected, dialog, [dialog](const QString& filter) {
        const QString suffix = exportFilterSuffix(filter);
        dialog->setDefaultSuffix(suffix);
        const QStringList typed = dialog->selectedFiles();
        if (typed.size() == 1 && pageFormatOf(toFileName(typed.first()))) {
            const QFileInfo name(typed.first());
            dialog->selectFile(name.completeBaseName() + QLatin1Char('.') + suffix);
        }
    });
    return dialog;
}

// The open dialog's filters and encodings, for the earlier run.
QFileDialog* createCompareDialog(QWidget& owner) {
    return createCompareWithDialog(owner, kCompareDialogName);
}

int reportHeight(const QPlainTextEdit& report) {
    const qreal text = QFontMetricsF(report.font()).lineSpacing() * kReportLinesShown +
                       2 * report.document()->documentMargin();
    return qCeil(text) + 2 * report.frameWidth() +
           report.horizontalScrollBar()->sizeHint().height();
}

}  // namespace

QString exportFilterSuffix(const QString& nameFilter) {
    return nameFilter.section(QStringLiteral("*."), 1).chopped(1);
}

CurvesWindow::CurvesWindow(QWidget& owner, LocaleSettings locale, ModalSeams seams)
    : QWidget(&owner, Qt::Window),
      chart_(createCurvesChart(locale.decimalSeparator)),  // before platform_ takes the locale
      chartView_(new QChartView(chart_.chart, this)),
      report_(new QPlainTextEdit(this)),
      exportDialog_(*this, createExportDialog),
      seams_(seams),
      platform_(std::move(locale), *this, {createCompareDialog, {}, {}, {}, {}, {}},
                std::move(seams), [] {}) {
    reportWindowsAsFrames();
    setObjectName(kCurvesWindowName);
    setWindowTitle(fromUtf8(kCurvesWindowTitle));
    chartView_->setObjectName(kCurvesChartName);
    chartView_->setRenderHint(QPainter::Antialiasing);
    chartView_->setAccessibleName(fromUtf8(kChartAccessibleName));
    chartView_->setMinimumHeight(kChartLeastHeight);
    // Nothing in the chart answers keys; its text alternative is the report, a tab stop.
    chartView_->setFocusPolicy(Qt::NoFocus);

    report_->setObjectName(kRampReportName);
    report_->setAccessibleName(fromUtf8(kReportAccessibleName));
    report_->setReadOnly(true);
    report_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    report_->setFocusPolicy(Qt::StrongFocus);
    report_->setMinimumHeight(kReportLeastHeight);
    showFocusOnFrame(*report_);
    openContextMenuOnShiftF10(*report_);
    report_->setLineWrapMode(QPlainTextEdit::NoWrap);
    report_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    report_->setPlaceholderText(fromUtf8(kNoCurvesYet));

    // The user shares the height between chart and report; a taller window grows the chart.
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName(kCurvesSplitterName);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(chartView_);
    splitter->addWidget(report_);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    const int report = reportHeight(*report_);
    splitter->setSizes({kWindowHeight - report, report});
    auto* layout = new QVBoxLayout(this);
    addButtons(*layout);
    layout->addWidget(splitter);
    closeOnEscapeAndCtrlW(*this);
    updateButtons();
    QScreen* screen = owner.screen();
    resize(firstWindowSize(QSize(kWindowWidth, kWindowHeight), minimumSizeHint(),
                           screen != nullptr ? screen->availableGeometry() : QRect()));
}

void CurvesWindow::showEvent(QShowEvent* event) {
    // Set once shown, as in the main window: the focus shows before Tab is first pressed.
    setAttribute(Qt::WA_KeyboardFocusChange);
    if (focusWidget() == nullptr) {
        focusFirstControl();
    }
    QWidget::showEvent(event);
}

void CurvesWindow::focusFirstControl() {
    for (QWidget* control : {static_cast<QWidget*>(compareWith_), static_cast<QWidget*>(export_),
                             static_cast<QWidget*>(report_)}) {
        if (control->isEnabled()) {
            control->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void CurvesWindow::addButtons(QBoxLayout& layout) {
    compareWith_ = button(*this, "Compare With...", kCompareWithName);
    clearComparison_ = button(*this, "Clear Comparison", kClearComparisonName);
    export_ = button(*this, "Export...", kExportName);
    print_ = button(*this, "Print...", kPrintName);
    auto* row = new QHBoxLayout;
    for (QPushButton* one : {compareWith_, clearComparison_}) {
        row->addWidget(one);
    }
    row->addStretch();
    for (QPushButton* one : {export_, print_}) {
        row->addWidget(one);
    }
    layout.addLayout(row);
    connect(compareWith_, &QPushButton::clicked, this, [this] { compareWithChosenFile(); });
    connect(clearComparison_, &QPushButton::clicked, this, [this] { clearComparison(); });
    connect(export_, &QPushButton::clicked, this, [this] { exportPage(); });
    connect(print_, &QPushButton::clicked, this, [this] { printPage(); });
}

RealFormatter CurvesWindow::formatter() const {
    return realFormatter(platform_.locale().decimalSeparator);
}

void CurvesWindow::showCurves(const WindowState& state) {
    if (shownGeneration_ == state.builtCurvesGeneration) {
        return;
    }
    shownGeneration_ = state.builtCurvesGeneration;
    curves_ = state.builtCurves;
    inputName_ = state.labelDensityFileName;
    inputPath_ = state.labelRealFileName;
    redraw();
}

// A comparison outlives builds and opens: the next build is compared with the same file.
void CurvesWindow::redraw() {
    if (!curves_) {
        clearRamps(chart_);
        report_->clear();
    } else {
        const EarlierRun* earlier = earlier_ ? &*earlier_ : nullptr;
        drawRamps(chart_, *curves_, earlier ? &earlier->curves : nullptr);
        report_->setPlainText(joinedLines(curvesReportLines(*curves_, earlier, formatter())));
    }
    // The legend never shortens its entries: the window is never narrower than it needs.
    chartView_->setMinimumWidth(qCeil(leastChartWidth(chart_)));
    chartView_->setAccessibleDescription(report_->toPlainText());
    updateButtons();
}

void CurvesWindow::updateButtons() {
    const bool shown = curves_.has_value();
    compareWith_->setEnabled(shown);
    clearComparison_->setEnabled(shown && earlier_.has_value());
    export_->setEnabled(shown);
    print_->setEnabled(shown);
}

}  // namespace quendal::qt
