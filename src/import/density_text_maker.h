#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "import/ink_ramps.h"
#include "text/text_list.h"

namespace quendal {

/// A density text in the density file's own layout: keywords, the column header, BEGIN_DATA,
/// the black, cyan, magenta and yellow ramps (each from 0% to 100%, rows of equal count),
/// readings with four decimals and a full stop, END_DATA. Each row is named by its ink and its
/// coverage among `percents` (one a step); the descriptor says how the readings were `madeHow`.
TextList makeDensityText(const PerInk<std::vector<Readings>>& ramps,
                         const std::vector<double>& percents, std::string_view madeHow);

}  // namespace quendal
