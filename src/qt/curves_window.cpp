/*
 * Builds the Curves window and joins it to the core's handlers, which hold its state and decide
 * what each control does. The constructor creates the controls before laying them out and showing
 * the state, because both later steps find the widgets through controls_. Clicks and comparisons
 * reach the handlers through runHandler, with this window as the front, while showCurves passes on
 * the main window's builds. showState then redraws chart, report and buttons from the handlers'
 * state alone, so it can be called at any time after construction.
 */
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

#include "qt/accessibility.h"
#include "qt/curves_window_size.h"
#include "qt/file_dialogs.h"
#include "qt/import_actions.h"
#include "qt/qt_text.h"
#include "qt/window_keys.h"
#include "qt/window_look.h"

namespace quendal::qt {
namespace {

QString nameOf(CurvesControl control) {
    return fromUtf8(rowOf(control).name);
}

QPushButton* createButton(QWidget& parent, CurvesControl control) {
    auto* made = new QPushButton(fromUtf8(rowOf(control).text), &parent);
    made->setObjectName(nameOf(control));
    // Enter presses the focused button, as in the main window.
    made->setAutoDefault(true);
    return made;
}

// The open dialog's encodings, with the filters of what a lab keeps of an earlier run.
QFileDialog* createCompareDialog(QWidget& owner) {
    return createCompareWithDialog(owner, kCompareDialogName);
}

// Adds the text's height, both document margins, both frame edges and the horizontal scroll bar,
// which unwrapped lines may need. Ten lines at a spacing of 15.5 with a margin of 4 make 163; a
// frame of 1 and a bar of 14 bring that to 179. The report's font must be set first.
int reportHeight(const QPlainTextEdit& report) {
    const qreal text = QFontMetricsF(report.font()).lineSpacing() * kReportLinesShown +
                       2 * report.document()->documentMargin();
    return qCeil(text) + 2 * report.frameWidth() +
           report.horizontalScrollBar()->sizeHint().height();
}

}  // namespace

// Members are initialised in the order the header declares them, whatever the order here. seams_
// is copied before platform_ takes the argument by move, and handlers_ comes last because it is
// given platform_. Keep that order when adding members.
CurvesWindow::CurvesWindow(QWidget& owner, LocaleSettings locale, ModalSeams seams)
    : QWidget(&owner, Qt::Window),
      chart_(createCurvesChart(locale.decimalSeparator)),  // before platform_ takes the locale
      chartView_(new QChartView(chart_.chart, this)),
      report_(new QPlainTextEdit(this)),
      exportDialog_(*this, createExportDialog),
      seams_(seams),
      // The template is asked for over this window when an earlier measurement file needs it.
      platform_(std::move(locale), *this,
                {createCompareDialog, {}, {}, {}, createChartTemplateDialog, {}}, std::move(seams),
                [] {}),
      handlers_(platform_, curvesPlatform()) {
    reportWindowsAsFrames();
    setObjectName(kCurvesWindowName);
    setWindowTitle(fromUtf8(kCurvesWindowCaption));
    createControls();
    layOutControls();
    closeOnEscapeAndCtrlW(*this);
    showState();
    // Sized after showState, which sets the chart's least width from its legend; minimumSizeHint
    // would otherwise miss it. Without a screen an empty rectangle is passed.
    QScreen* screen = owner.screen();
    resize(firstWindowSize(QSize(kCurvesWindowWidth, kCurvesWindowHeight), minimumSizeHint(),
                           screen != nullptr ? screen->availableGeometry() : QRect()));
}

QWidget* CurvesWindow::control(CurvesControl control) const {
    return controls_[static_cast<std::size_t>(control)];
}

void CurvesWindow::createControls() {
    // controls_ is indexed by the enum's value, so the table's order does not matter here. The
    // table's buttons are made in this loop, and the chart and report, which already exist, are
    // entered after it.
    for (const CurvesControlRow& row : kCurvesControls) {
        if (row.kind == CurvesControlKind::Button) {
            QPushButton* button = createButton(*this, row.control);
            connect(button, &QPushButton::clicked, this,
                    [this, control = row.control] { click(control); });
            controls_[static_cast<std::size_t>(row.control)] = button;
        }
    }
    controls_[static_cast<std::size_t>(CurvesControl::curvesChart)] = chartView_;
    controls_[static_cast<std::size_t>(CurvesControl::rampReport)] = report_;

    chartView_->setObjectName(kCurvesChartName);
    chartView_->setRenderHint(QPainter::Antialiasing);
    chartView_->setAccessibleName(fromUtf8(rowOf(CurvesControl::curvesChart).accessibleName));
    chartView_->setMinimumHeight(kChartLeastHeight);
    chartView_->setFocusPolicy(Qt::NoFocus);

    report_->setObjectName(kRampReportName);
    report_->setAccessibleName(fromUtf8(rowOf(CurvesControl::rampReport).accessibleName));
    report_->setReadOnly(true);
    // Must follow setReadOnly, which resets these flags. Selecting by keyboard lets the report be
    // read and copied without a mouse.
    report_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    report_->setFocusPolicy(Qt::StrongFocus);
    report_->setMinimumHeight(kReportLeastHeight);
    showFocusOnFrame(*report_);
    openContextMenuOnShiftF10(*report_);
    report_->setLineWrapMode(QPlainTextEdit::NoWrap);
    report_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    report_->setPlaceholderText(fromUtf8(kNoCurvesYet));

    QWidget* previous = nullptr;
    // Links the stops in pairs: for a, b, c it sets a to b, then b to c. Each control in the tab
    // order must already be in controls_.
    for (const CurvesControl stop : kCurvesTabOrder) {
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, control(stop));
        }
        previous = control(stop);
    }
}

// The button row as the table holds it; the user shares the height between chart and report,
// and a taller window grows the chart.
void CurvesWindow::layOutControls() {
    auto* row = new QHBoxLayout;
    for (const RowEnd end : {RowEnd::Left, RowEnd::Right}) {
        if (end == RowEnd::Right) {
            // The stretch goes in between the two passes and takes up the spare width, which
            // pushes the second group to the right edge.
            row->addStretch();
        }
        for (const CurvesControlRow& entry : kCurvesControls) {
            if (entry.end == end) {
                row->addWidget(control(entry.control));
            }
        }
    }
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->setObjectName(kCurvesSplitterName);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(chartView_);
    splitter->addWidget(report_);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    const int report = reportHeight(*report_);
    // These sizes are only a starting share; the splitter fits them to the height it really gets.
    // The report's height depends on the font set in createControls.
    splitter->setSizes({kCurvesWindowHeight - report, report});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(splitter);
}

void CurvesWindow::showEvent(QShowEvent* event) {
    // Set once shown, as in the main window: the focus shows before Tab is first pressed.
    setAttribute(Qt::WA_KeyboardFocusChange);
    // Only a window with no focused child is given a first focus, so showing it again keeps the
    // user's place.
    if (focusWidget() == nullptr) {
        control(handlers_.firstFocus())->setFocus(Qt::OtherFocusReason);
    }
    QWidget::showEvent(event);
}

void CurvesWindow::showCurves(const WindowState& state) {
    // followBuild tells whether the build differs from the one last shown; if not, the drawn
    // series and the report stay untouched.
    if (handlers_.followBuild(state)) {
        showState();
    }
}

void CurvesWindow::click(CurvesControl control) {
    runHandler(*this, [this, control] { handlers_.click(control); });
}

void CurvesWindow::compareWith(EarlierRun earlier) {
    // Captured by reference so that it can be moved on without a copy. This relies on the handler
    // running before runHandler returns, as `earlier` ends with this call.
    runHandler(*this, [this, &earlier] { handlers_.compareWith(std::move(earlier)); });
}

void CurvesWindow::showState() {
    const CurvesWindowState& state = handlers_.state();
    if (state.builtCurves) {
        drawRamps(chart_, *state.builtCurves, state.earlier ? &state.earlier->curves : nullptr);
    } else {
        clearRamps(chart_);
    }
    report_->setPlainText(joinedLines(state.rampReport));
    // The legend never shortens its entries: the window is never narrower than it needs.
    chartView_->setMinimumWidth(qCeil(leastChartWidth(chart_)));
    chartView_->setAccessibleDescription(report_->toPlainText());
    // Noted before the buttons change: Qt may move the focus as soon as the focused widget is
    // disabled, and asking afterwards could miss the button that lost it.
    const QWidget* focused = focusWidget();
    for (const CurvesControlRow& row : kCurvesControls) {
        control(row.control)->setEnabled(handlers_.enabled(row.control));
    }
    // A button that lost its use gives the focus on, not to nowhere.
    if (focused != nullptr && !focused->isEnabled()) {
        control(handlers_.firstFocus())->setFocus(Qt::OtherFocusReason);
    }
}

void CurvesWindow::unexpectedErrorBox(const std::string& message) {
    platform_.unexpectedErrorBox(message);
}

CurvesPlatform CurvesWindow::curvesPlatform() {
    // Static, so the list outlives this call even where the result only refers to it. The function
    // itself runs while handlers_ is still being constructed, so it must not use handlers_; the
    // lambdas only keep `this` for later calls.
    static constexpr std::array kFormats{PageFormat::Pdf, PageFormat::Svg, PageFormat::Png};
    return {kFormats,
            [this](const DialogStart& start) { return platform_.openDensityFileDialog(start); },
            [this](const std::string& offered, PageFormat type) {
                return runExportDialog(exportDialog_.get(), seams_, offered, type);
            },
            [](const std::string& path, PageFormat format, const CurvesPage& page,
               const std::string& /*title*/) { return writeCurvesPage(path, format, page); },
            [this](const CurvesPage& page, const std::string& title) {
                return printCurvesPage(*this, seams_, page, title);
            }};
}

}  // namespace quendal::qt
