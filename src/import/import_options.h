#pragma once

#include <cstdint>
#include <optional>

#include "import/chart_template.h"

namespace quendal {

/// Which ISO 5-3 status red, green and blue densities are computed from spectral reflectance.
enum class DensityStatus { T, E };

struct ImportOptions {
    /// None: the file's own density readings when it has them, else Status T from its spectra.
    std::optional<DensityStatus> status;
    /// Patches per ink of the density text (17, 33, ... 241); none: the template's STEPS, else
    /// the step count whose coverages are exactly the measured levels, else the smallest that is
    /// not below the number of levels of the ink with most levels.
    std::optional<std::int32_t> steps;
    /// The template of the chart measured: the file's patches are found on it by their sample
    /// ID or location and take its coverages (templatePatches, template_match.h).
    std::optional<ChartTemplate> chartTemplate = std::nullopt;
};

}  // namespace quendal
