#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "input/content_problem.h"

namespace quendal {

namespace messages {

// First lines of the error box: the failures users are told about.
inline constexpr std::string_view kDensityFileError = "Density (input) file error.";
inline constexpr std::string_view kDensityFileNotSelected = "Density (input) file not selected.";
inline constexpr std::string_view kIncorrectNumberOfPatches =
    "Incorrect number of patches in file.";
inline constexpr std::string_view kDensityCalculationError = "Density (input) calculation error.";
inline constexpr std::string_view kCalibrationFileError =
    "Quendal Calibration (output) file error.";
inline constexpr std::string_view kMeasurementFileError = "Measurement file error.";
inline constexpr std::string_view kDensityFileSaveError = "Density (output) file error.";
inline constexpr std::string_view kTargetChartFileError = "Target chart (output) file error.";
inline constexpr std::string_view kDroppedFilesError = "Dropped files not opened.";
/// Not a failure: the curves are made and may be saved, but their ramps fall.
inline constexpr std::string_view kRampsFall = "Density ramps fall where they should rise.";

}  // namespace messages

/// How a box shows: the error box of the failures users are told about, or the application's
/// default handler's box for what no check foresaw (a file that cannot be decoded).
enum class BoxStyle { Error, Unexpected };

/// What a failed step does to the build button.
enum class BuildButton { Keep, Disable };

/// One box of a problem: its first line and where in the density text (or in the system) the
/// fault lies.
struct ProblemBox {
    std::string_view message;
    ContentProblem where;
    /// The reason comes from the system and already names its file ("PATH: Permission denied"),
    /// so no file name is put before it.
    bool namesItsFile = false;
    BoxStyle style = BoxStyle::Error;
};

/// Why a step of the conversion failed: the boxes the window shows for it, in order, and what
/// happens to the build button. Found once, where the fault is found.
struct Problem {
    std::vector<ProblemBox> boxes;  // never empty
    BuildButton buildButton = BuildButton::Disable;

    const ProblemBox& first() const { return boxes.front(); }
};

/// A problem of one box about the density text.
inline Problem problemOf(std::string_view message, ContentProblem where,
                         BuildButton buildButton = BuildButton::Disable) {
    return {{ProblemBox{message, std::move(where)}}, buildButton};
}

/// A problem whose reason is the system's, naming its file itself.
inline Problem systemProblemOf(std::string_view message, std::string reason,
                               BuildButton buildButton = BuildButton::Disable) {
    return {{ProblemBox{message, ContentProblem{0, {}, std::move(reason)}, true}}, buildButton};
}

/// The reason of `box` in the user's terms: the file's name, where, and what; empty when the box
/// has nothing to say beyond its message.
inline std::string reasonOf(const ProblemBox& box, std::string_view fileName) {
    if (box.namesItsFile || (box.where.what.empty() && box.where.line == 0)) {
        return box.where.what;
    }
    return describeProblem(box.where, fileName);
}

/// A step's value, or the problem that kept it from being made.
template <typename T>
class Result {
  public:
    Result(T value) : outcome_(std::move(value)) {}            // NOLINT: a value is a result
    Result(Problem problem) : outcome_(std::move(problem)) {}  // NOLINT: so is a problem

    bool ok() const { return std::holds_alternative<T>(outcome_); }
    explicit operator bool() const { return ok(); }

    T& value() { return std::get<T>(outcome_); }
    const T& value() const { return std::get<T>(outcome_); }
    T& operator*() { return value(); }
    const T& operator*() const { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    const Problem& problem() const { return std::get<Problem>(outcome_); }

  private:
    std::variant<T, Problem> outcome_;
};

}  // namespace quendal
