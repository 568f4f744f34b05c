#include "import/template_match.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "curves/ramp_falls.h"
#include "import/ink_channels.h"
#include "text/ascii_case.h"

namespace quendal {
namespace {

// Rounding of the values written must not refuse a value at exactly the limit.
constexpr double kSlack = 1e-9;
// A print that falls at more than one step in this many was read with another chart's template:
// its patches then read at random, and about half the steps fall.
constexpr std::size_t kStepsPerTolerableFall = 4;

std::string quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::optional<long> wholeNumber(std::string_view text) {
    long number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

std::string levelName(const TemplatePatch& patch) {
    if (!patch.ink) {
        return "paper";
    }
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), patch.percent);
    return std::string(inkWord(*patch.ink)) + " " + std::string(buffer.data(), result.ptr) + "%";
}

std::string patchOf(const TemplatePatch& patch) {
    return "patch " + quoted(patch.location.empty() ? patch.id : patch.location);
}

class Matcher {
  public:
    Matcher(const CgatsTable& table, const ChartTemplate& chart, std::string_view fileName)
        : table_(table),
          chart_(chart),
          in_(fileName.empty() ? "" : " in " + quoted(fileName)),
          file_(fileName.empty() ? "the file" : quoted(fileName)) {
        for (std::size_t i = 0; i < chart.patches.size(); ++i) {
            if (const std::optional<long> id = wholeNumber(chart.patches[i].id)) {
                byId_.emplace(*id, i);
            }
            if (!chart.patches[i].location.empty()) {
                byLocation_.emplace(asciiUpper(chart.patches[i].location), i);
            }
        }
        for (const Ink ink : kDensityFileInks) {
            deviceFields_[ink] = table.findField(kCmykFields[ink]);
        }
    }

    Result<const TemplatePatch*> patchOfRow(int row, std::size_t keyField) const {
        const std::string key(table_.value(row, keyField).value_or(""));
        const std::optional<std::size_t> found = find(key);
        if (!found) {
            return measurementProblem("patch " + quoted(table_.patchName(row)) + in_ + ": " +
                                      table_.fields()[keyField] + " " + quoted(key) +
                                      " is not on the chart template " + quoted(chart_.name));
        }
        return &chart_.patches[*found];
    }

    // The device values the file gives, where it gives them, round to the template's.
    std::optional<Problem> checkDeviceValues(int row, const TemplatePatch& patch) const {
        for (const Ink ink : kDensityFileInks) {
            const std::optional<std::size_t> field = deviceFields_[ink];
            const Result<double> value = field ? table_.number(row, *field) : Result<double>(0.0);
            if (!field || !value) {
                continue;
            }
            const std::string_view text = *table_.value(row, *field);
            const double expected = patch.ink == ink ? patch.percent : 0.0;
            if (std::abs(*value - expected) > kRoundedDeviceValue + kSlack) {
                return measurementProblem("patch " + quoted(table_.patchName(row)) + in_ + ": " +
                                          table_.fields()[*field] + " " + std::string(text) +
                                          " where the chart template " + quoted(chart_.name) +
                                          " prints " + levelName(patch) + " (" + patchOf(patch) +
                                          "); the template is for another chart");
            }
        }
        return std::nullopt;
    }

    // Every level the template prints is measured by one of its patches, at least.
    std::optional<Problem> checkEveryLevelMeasured(
        const std::set<const TemplatePatch*>& measured) const {
        std::set<std::string> levels;
        for (const TemplatePatch* patch : measured) {
            levels.insert(levelName(*patch));
        }
        for (const TemplatePatch& patch : chart_.patches) {
            if (!levels.contains(levelName(patch))) {
                return measurementProblem("the chart template " + quoted(chart_.name) + " prints " +
                                          levelName(patch) + " (" + patchOf(patch) + "), which " +
                                          file_ +
                                          " does not measure; the template is for another chart");
            }
        }
        return std::nullopt;
    }

    // Whether every row's value in `field` is a location of the template.
    bool allLocations(std::size_t field) const {
        for (int row = 0; row < table_.rowCount(); ++row) {
            const std::string key(table_.value(row, field).value_or(""));
            if (wholeNumber(key) || !byLocation_.contains(asciiUpper(key))) {
                return false;
            }
        }
        return true;
    }

  private:
    std::optional<std::size_t> find(const std::string& key) const {
        if (const std::optional<long> id = wholeNumber(key)) {
            const auto found = byId_.find(*id);
            return found == byId_.end() ? std::nullopt : std::optional(found->second);
        }
        const auto found = byLocation_.find(asciiUpper(key));
        return found == byLocation_.end() ? std::nullopt : std::optional(found->second);
    }

    const CgatsTable& table_;
    const ChartTemplate& chart_;
    std::string in_;
    std::string file_;
    std::map<long, std::size_t> byId_;
    std::map<std::string, std::size_t> byLocation_;
    PerInk<std::optional<std::size_t>> deviceFields_{};
};

// SAMPLE_LOC, else SAMPLE_NAME where it holds the template's locations (beside an instrument's
// own count in SAMPLE_ID), else SAMPLE_ID, else SAMPLE_NAME.
std::optional<std::size_t> keyField(const CgatsTable& table, const Matcher& matcher) {
    if (const std::optional<std::size_t> location = table.findField("SAMPLE_LOC")) {
        return location;
    }
    const std::optional<std::size_t> name = table.findField("SAMPLE_NAME");
    const std::optional<std::size_t> id = table.findField("SAMPLE_ID");
    if (name && (!id || matcher.allLocations(*name))) {
        return name;
    }
    return id ? id : name;
}

}  // namespace

Result<std::optional<std::vector<RampPatch>>> templatePatches(const CgatsTable& table,
                                                              const ChartTemplate& chart,
                                                              std::string_view fileName) {
    const Matcher matcher(table, chart, fileName);
    const std::optional<std::size_t> key = keyField(table, matcher);
    if (!key) {
        return std::optional<std::vector<RampPatch>>();
    }
    std::vector<RampPatch> patches;
    std::set<const TemplatePatch*> measured;
    for (int row = 0; row < table.rowCount(); ++row) {
        const Result<const TemplatePatch*> patch = matcher.patchOfRow(row, *key);
        if (!patch) {
            return patch.problem();
        }
        if (std::optional<Problem> problem = matcher.checkDeviceValues(row, **patch)) {
            return std::move(*problem);
        }
        measured.insert(*patch);
        patches.push_back({row, (*patch)->ink, (*patch)->percent,
                           (*patch)->location.empty() ? (*patch)->id : (*patch)->location});
    }
    if (std::optional<Problem> problem = matcher.checkEveryLevelMeasured(measured)) {
        return std::move(*problem);
    }
    return std::optional(std::move(patches));
}

std::optional<Problem> checkRisesAlongTemplate(const PerInk<std::vector<RampLevel>>& levels,
                                               const ChartTemplate& chart,
                                               std::string_view fileName) {
    std::size_t falls = 0;
    std::size_t steps = 0;
    std::string perInk;
    for (const Ink ink : kCurvesFileInks) {
        std::vector<double> densities;
        for (const RampLevel& level : levels[ink]) {
            densities.push_back(meanOf(level.readings));
        }
        const std::size_t inkFalls = rampFalls(densities).steps;
        const std::size_t inkSteps = densities.empty() ? 0 : densities.size() - 1;
        falls += inkFalls;
        steps += inkSteps;
        perInk += std::string(perInk.empty() ? "" : ", ") + std::string(inkWord(ink)) + " " +
                  std::to_string(inkFalls) + " of " + std::to_string(inkSteps);
    }
    if (falls * kStepsPerTolerableFall <= steps) {
        return std::nullopt;
    }
    return measurementProblem(
        "the readings of " + (fileName.empty() ? "the file" : quoted(fileName)) + " fall at " +
        std::to_string(falls) + " of " + std::to_string(steps) +
        " steps along the ramps of the chart template " + quoted(chart.name) + " (" + perInk +
        "), where a print of its chart rises; the template is for another chart (another seed, "
        "say)");
}

}  // namespace quendal
