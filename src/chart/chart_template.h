#pragma once

#include <string>
#include <string_view>

#include "chart/layout.h"

namespace quendal::chart {

/// Keywords of the template's header beside the standard ones.
inline constexpr char kStepsKeyword[] = "STEPS";
inline constexpr char kInstrumentKeyword[] = "INSTRUMENT";
inline constexpr char kPaperKeyword[] = "PAPER";
inline constexpr char kSeedKeyword[] = "SEED";

/// `percent` as the template writes it: in full (every step coverage has at most six decimals),
/// without trailing zeros, with a full stop whatever the locale.
std::string percentText(double percent);

/// The chart's template: a CGATS.17 file with SAMPLE_ID, SAMPLE_LOC and the four inks in percent
/// for every patch in reading order, and keywords for the steps, instrument, paper and seed.
/// ASCII with CR LF line ends, the same bytes for the same request.
std::string templateText(const ChartLayout& layout);

/// Whether `text` is a chart template as templateText writes it (its line ends aside): CGATS.17
/// naming its seed, with the template's columns.
bool isChartTemplateText(std::string_view text);

}  // namespace quendal::chart
