#pragma once

#include <array>
#include <vector>

#include "import/ink_ramps.h"
#include "text/text_list.h"

namespace quendal {

/// A density text in the density file's own layout: keywords, the column header, BEGIN_DATA,
/// the black, cyan, magenta and yellow ramps (each from 0% to 100%, rows of equal count),
/// readings with four decimals and a full stop, END_DATA.
TextList makeDensityText(const PerInk<std::vector<Readings>>& ramps);

}  // namespace quendal
