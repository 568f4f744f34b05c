#include "app/measured_level_marks.h"

#include <algorithm>
#include <cmath>

namespace quendal {
namespace {

double axisPosition(const std::vector<LadderStep>& ladder, double coverage) {
    const double step = coverage * static_cast<double>(ladder.size() - 1);
    const auto below = static_cast<std::size_t>(
        std::clamp(std::floor(step), 0.0, static_cast<double>(ladder.size() - 1)));
    const std::size_t above = std::min(below + 1, ladder.size() - 1);
    const double part = step - static_cast<double>(below);
    return (1.0 - part) * ladder[below].hexPercent + part * ladder[above].hexPercent;
}

}  // namespace

PerInk<std::vector<LevelMark>> measuredLevelMarks(const BuiltCurves& curves) {
    PerInk<std::vector<LevelMark>> marks;
    if (!curves.measuredLevels || curves.ladder.size() < 2) {
        return marks;
    }
    for (const Ink ink : kCurvesFileInks) {
        for (const MeasuredLevel& level : (*curves.measuredLevels)[ink]) {
            marks[ink].push_back({axisPosition(curves.ladder, level.coverage), level.density});
        }
    }
    return marks;
}

}  // namespace quendal
