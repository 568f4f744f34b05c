#include "import/print_average.h"

#include <algorithm>
#include <cmath>

#include "import/cgats_table.h"
#include "import/measured_print.h"

namespace quendal {
namespace {

// Rounding of the readings must not list a spread of exactly the limit.
constexpr double kSpreadSlack = 1e-9;

double median(std::vector<double> values) {
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

// Every print measures the first print's levels of each ink, and no other; the print that does
// not, and why.
std::optional<std::pair<std::size_t, Problem>> differentLevels(
    const std::vector<MeasuredPrint>& measuredPrints, const std::vector<PrintFile>& prints) {
    const MeasuredPrint& first = measuredPrints.front();
    for (std::size_t p = 1; p < measuredPrints.size(); ++p) {
        for (const Ink ink : kDensityFileInks) {
            const auto& theirs = measuredPrints[p].levels[ink];
            const auto& ours = first.levels[ink];
            const auto missing = [](const auto& in, const auto& of) {
                return std::ranges::find_if(of, [&](const RampLevel& level) {
                    return std::ranges::none_of(
                        in, [&](const RampLevel& l) { return l.percent == level.percent; });
                });
            };
            const std::string level = std::string(inkWord(ink)) + " ";
            if (const auto it = missing(theirs, ours); it != ours.end()) {
                return std::pair(p, measurementProblem("no " + level + percentText(it->percent) +
                                                       " patch, which \"" + prints.front().name +
                                                       "\" measures"));
            }
            if (const auto it = missing(ours, theirs); it != theirs.end()) {
                return std::pair(p, measurementProblem("a " + level + percentText(it->percent) +
                                                       " patch, which \"" + prints.front().name +
                                                       "\" does not measure"));
            }
        }
    }
    return std::nullopt;
}

// The median print of one level, and its spread when more than the limit.
RampLevel medianLevel(const std::vector<MeasuredPrint>& measuredPrints,
                      const std::vector<PrintFile>& prints, Ink ink, std::size_t index,
                      std::vector<PrintSpread>& spreads) {
    const RampLevel& first = measuredPrints.front().levels[ink][index];
    RampLevel level{first.percent, {}, first.patches};
    std::vector<double> values(measuredPrints.size());
    for (std::size_t reading = 0; reading < level.readings.size(); ++reading) {
        std::ranges::transform(measuredPrints, values.begin(), [&](const MeasuredPrint& m) {
            return m.levels[ink][index].readings[reading];
        });
        level.readings[reading] = median(values);
    }
    std::ranges::transform(measuredPrints, values.begin(), [&](const MeasuredPrint& m) {
        return meanOf(m.levels[ink][index].readings);
    });
    const auto [low, high] = std::ranges::minmax(values);
    if (high - low > kLargestPrintSpread + kSpreadSlack) {
        const double middle = median(values);
        const auto farthest =
            std::ranges::max_element(values, {}, [&](double v) { return std::abs(v - middle); });
        spreads.push_back({ink, level.percent, high - low,
                           prints[static_cast<std::size_t>(farthest - values.begin())].name,
                           placesOf(level)});
    }
    return level;
}

std::string joinedDistinct(const std::vector<MeasuredPrint>& measuredPrints,
                           std::string MeasuredPrint::*member) {
    std::vector<std::string> seen;
    std::string text;
    for (const MeasuredPrint& m : measuredPrints) {
        const std::string& value = m.*member;
        if (!value.empty() && std::ranges::find(seen, value) == seen.end()) {
            text += (seen.empty() ? "" : "; ") + value;
            seen.push_back(value);
        }
    }
    return text;
}

}  // namespace

Result<ImportedMeasurements> importAveraged(const std::vector<PrintFile>& prints,
                                            const ImportOptions& options,
                                            std::size_t* failedPrint) {
    std::vector<MeasuredPrint> measuredPrints;
    const auto failed = [&](std::size_t print, Problem problem) {
        if (failedPrint != nullptr) {
            *failedPrint = print;
        }
        return problem;
    };
    for (std::size_t i = 0; i < prints.size(); ++i) {
        Result<MeasuredPrint> print = measurePrint(prints[i].bytes, options, {});
        if (!print) {
            return failed(i, print.problem());
        }
        measuredPrints.push_back(std::move(*print));
    }
    if (auto different = differentLevels(measuredPrints, prints)) {
        return failed(different->first, std::move(different->second));
    }
    MeasuredPrint averaged;
    std::vector<PrintSpread> spreads;
    for (const Ink ink : kDensityFileInks) {
        for (std::size_t i = 0; i < measuredPrints.front().levels[ink].size(); ++i) {
            averaged.levels[ink].push_back(medianLevel(measuredPrints, prints, ink, i, spreads));
        }
    }
    averaged.instrument = joinedDistinct(measuredPrints, &MeasuredPrint::instrument);
    averaged.densitySource = joinedDistinct(measuredPrints, &MeasuredPrint::densitySource);
    averaged.chartTemplate = joinedDistinct(measuredPrints, &MeasuredPrint::chartTemplate);
    for (const MeasuredPrint& m : measuredPrints) {
        averaged.repeatsAveraged += m.repeatsAveraged;
        averaged.decimalComma = averaged.decimalComma || m.decimalComma;
        averaged.densitiesEstimated = averaged.densitiesEstimated || m.densitiesEstimated;
        for (const std::string& note : m.notes) {
            if (std::ranges::find(averaged.notes, note) == averaged.notes.end()) {
                averaged.notes.push_back(note);
            }
        }
    }
    Result<ImportedMeasurements> result = importedFrom(averaged, options);
    if (result && prints.size() > 1) {
        std::ranges::transform(prints, std::back_inserter(result->summary.prints),
                               &PrintFile::name);
        result->summary.spreads = std::move(spreads);
    }
    return result;
}

}  // namespace quendal
