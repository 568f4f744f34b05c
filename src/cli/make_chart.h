#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace quendal::cli {

/// What --make-chart asks for; what is not given takes its default.
struct ChartOptions {
    std::string path;  // CHART: .tif, .tiff or .pdf
    std::optional<std::int32_t> steps;
    std::string instrument;
    std::string paper;
    std::optional<std::uint64_t> seed;
};

/// The template beside CHART: the same name with .cgats.
std::string templatePathOf(const std::string& chartPath);

/// Whether CHART's name asks for a format the chart is written in (.tif, .tiff or .pdf in any
/// letter case).
bool chartFormatKnown(const std::string& chartPath);

/// Writes the chart and its template, each whole or not at all; says why on standard error when
/// it cannot. Returns the converter's exit status.
int makeChart(const ChartOptions& options);

}  // namespace quendal::cli
