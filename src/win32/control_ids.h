#pragma once

#include "app/control_table.h"

// Child window identifiers of the window's controls, the way GetDlgItem finds them (in the
// window's own messages and from a test in another process alike).

namespace quendal::win32 {

inline constexpr int kFirstControlId = 1001;

constexpr int controlId(Control control) {
    return kFirstControlId + static_cast<int>(control);
}

inline constexpr int kIdOpen = controlId(Control::buttonCGATS_Open);
inline constexpr int kIdBuild = controlId(Control::buttonBuildQuendalCalibration);
inline constexpr int kIdHelp = controlId(Control::btnHelp);
inline constexpr int kIdAutoCorrect = controlId(Control::cbAutoCorrect);
inline constexpr int kIdDensityFileName = controlId(Control::labelDensityFileName);
inline constexpr int kIdCalibrationFilename = controlId(Control::labelCalibrationFilename);
inline constexpr int kIdNumberOfPatches = controlId(Control::LabelNumberOFPatches);
inline constexpr int kIdErrors = controlId(Control::labelErrors);
inline constexpr int kIdRealFileName = controlId(Control::labelRealFileName);
inline constexpr int kIdMemoDensity = controlId(Control::MemoDensity);
inline constexpr int kIdMemoCalibration = controlId(Control::MemoCalibration);
inline constexpr int kIdImportMeasurements = controlId(Control::btnImportMeasurements);
inline constexpr int kIdSaveDensityFile = controlId(Control::btnSaveDensityFile);
inline constexpr int kIdShowCurves = controlId(Control::btnShowCurves);
inline constexpr int kIdSmooth = controlId(Control::cbSmooth);

// The hidden labels that name the two text areas for screen readers, which take a control's
// name from the label created right before it.
inline constexpr int kIdDensityTextName = 1101;
inline constexpr int kIdCalibrationTextName = 1102;
inline constexpr wchar_t kDensityTextName[] = L"Density file text";
inline constexpr wchar_t kCalibrationTextName[] = L"Calibration curves text";

}  // namespace quendal::win32
