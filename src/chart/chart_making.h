#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "text/problem.h"

namespace quendal::chart {

/// Patches per ink when none are asked for.
inline constexpr std::int32_t kDefaultChartSteps = 33;

/// What a chart is asked for, by the converter's options or the window's dialog; what is not
/// given takes its default.
struct ChartChoices {
    std::string path;  // CHART: .tif, .tiff or .pdf
    std::optional<std::int32_t> steps;
    std::string instrument;  // empty: the first of instruments()
    std::string paper;       // empty: the locale's (localePaperName)
    std::optional<std::uint64_t> seed;
};

/// The template beside CHART: its name with .cgats added (chart.pdf.cgats), so that a PDF and
/// a TIFF of one name keep a template each.
std::string templatePathOf(const std::string& chartPath);

/// Whether CHART's name asks for a format the chart is written in (.tif, .tiff or .pdf in any
/// letter case).
bool chartFormatKnown(const std::string& chartPath);

/// A seed from the clock: short enough to read off the page and type again.
std::uint64_t clockSeed();

/// Lays out, draws and encodes the chart of `choices`, then writes it and its template beside
/// it as one unit (writeFilesTogether, text/text_file.h): both old or both new; `product` is
/// named in the title. A file of the template's name that is no chart template (last week's
/// measurements, say) is never replaced. Returns the template's path; a problem saying why when
/// the chart cannot be made (its box names no file), or naming the file with its reason when a
/// file cannot be written or is not to be replaced; nothing is written then.
Result<std::string> writeChartFiles(const ChartChoices& choices, std::string_view product);

}  // namespace quendal::chart
