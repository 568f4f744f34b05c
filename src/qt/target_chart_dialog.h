#pragma once

#include <QDialog>

#include "chart/chart_making.h"

class QComboBox;
class QFileDialog;
class QLineEdit;
class QWidget;

namespace quendal::qt {

inline constexpr char kTargetChartDialogName[] = "dlgMakeTargetChart";
inline constexpr char kChartStepsName[] = "comboChartSteps";
inline constexpr char kChartInstrumentName[] = "comboChartInstrument";
inline constexpr char kChartPaperName[] = "comboChartPaper";
inline constexpr char kChartSeedName[] = "editChartSeed";
inline constexpr char kSaveTargetChartDialogName[] = "dlgSaveTargetChart";

/// "Make Target Chart...": the converter's choices, each with a label the keyboard reaches
/// (Alt and its underlined letter) and an accessible name: steps (the counts the curves file
/// allows), instrument (named and described), paper and seed (digits only).
class TargetChartDialog : public QDialog {
    Q_OBJECT

  public:
    /// Offers `offered`'s choices; its path is not asked here.
    TargetChartDialog(QWidget& owner, const chart::ChartChoices& offered);

    /// What the dialog shows now.
    chart::ChartChoices choices() const;

  private:
    QComboBox* steps_;
    QComboBox* instrument_;
    QComboBox* paper_;
    QLineEdit* seed_;
};

/// The chart's save dialog: one filter for each of kChartFileTypes, offering "target_chart".
/// Owned by `owner`.
QFileDialog* createSaveTargetChartDialog(QWidget& owner);

}  // namespace quendal::qt
