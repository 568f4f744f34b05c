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

std::array<std::vector<LevelMark>, 4> measuredLevelMarks(const BuiltCurves& curves) {
    std::array<std::vector<LevelMark>, 4> marks;
    if (!curves.measuredLevels || curves.ladder.size() < 2) {
        return marks;
    }
    // Imported levels come black, cyan, magenta, yellow; the curves file starts with cyan.
    constexpr std::array<std::size_t, 4> kImportedIndexOf = {1, 2, 3, 0};
    for (std::size_t i = 0; i < marks.size(); ++i) {
        for (const MeasuredLevel& level : (*curves.measuredLevels)[kImportedIndexOf[i]]) {
            marks[i].push_back({axisPosition(curves.ladder, level.coverage), level.density});
        }
    }
    return marks;
}

}  // namespace quendal
