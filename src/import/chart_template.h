#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "input/ink.h"
#include "input/problem.h"

namespace quendal {

/// One patch of a target chart as its template lists it: where it is, and what was printed.
struct TemplatePatch {
    std::string id;          // SAMPLE_ID, empty when the template has none
    std::string location;    // SAMPLE_LOC, empty when the template has none
    std::optional<Ink> ink;  // none for paper
    double percent = 0.0;
};

/// A target chart's template, the key to a measurement file that names its patches but does not
/// give (or rounds) their device values.
struct ChartTemplate {
    std::string name;                    // how messages call it
    std::optional<std::int32_t> steps;   // its STEPS keyword: patches per ink
    std::vector<TemplatePatch> patches;  // single-ink and paper patches, in the template's order
};

/// Reads a chart template: a CGATS file with SAMPLE_ID or SAMPLE_LOC and CMYK_C, CMYK_M, CMYK_Y,
/// CMYK_K in percent, every patch one ink or paper. The problem names the template when it is
/// not one.
Result<ChartTemplate> readChartTemplate(std::string_view bytes, std::string_view name);

}  // namespace quendal
