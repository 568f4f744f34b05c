#pragma once

#include <vector>

#include "app/window_state.h"

namespace quendal {

/// A measured level placed on a chart of the built ramps: `position` on the coverage axis the
/// steps are drawn against, `density` the level's row density.
struct LevelMark {
    double position = 0.0;
    double density = 0.0;
};

/// The measured levels of an imported density text as marks on the built ramps, for each ink;
/// empty lists when the density text was opened rather than imported. Step i of n was made at
/// coverage i / (n - 1), so a level between two steps sits between their places on the axis.
PerInk<std::vector<LevelMark>> measuredLevelMarks(const BuiltCurves& curves);

}  // namespace quendal
