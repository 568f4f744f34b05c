#include "import/chart_template.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "import/cgats_table.h"
#include "import/ink_channels.h"
#include "input/patch_count.h"

namespace quendal {
namespace {

constexpr double kFullCoverage = 100.0;

class TemplateReader {
  public:
    TemplateReader(const CgatsTable& table, std::string_view name) : table_(table), name_(name) {}

    Problem refuse(const std::string& what) const {
        return measurementProblem("chart template \"" + name_ + "\": " + what);
    }

    std::string text(int row, std::optional<std::size_t> field) const {
        if (!field) {
            return {};
        }
        const std::optional<std::string_view> value = table_.value(row, *field);
        return value ? std::string(*value) : std::string();
    }

    Result<double> percent(int row, std::size_t field) const {
        const Result<double> number = table_.number(row, field);
        if (!number || !(*number >= 0.0 && *number <= kFullCoverage)) {
            return refuse("line " + std::to_string(table_.lineOf(row)) + ", field " +
                          table_.fields()[field] + ": \"" + text(row, field) +
                          "\" is no coverage from 0 to 100");
        }
        return number;
    }

    Result<std::optional<std::int32_t>> steps() const {
        const std::optional<std::string> value = table_.property("STEPS");
        if (!value) {
            return std::optional<std::int32_t>();
        }
        std::int32_t steps = 0;
        const auto [end, error] =
            std::from_chars(value->data(), value->data() + value->size(), steps);
        if (error != std::errc() || end != value->data() + value->size() ||
            std::ranges::find(kPatchesPerInkCandidates, steps) == kPatchesPerInkCandidates.end()) {
            return refuse("STEPS \"" + *value + "\" is not one of 17, 33, 49, ... 241");
        }
        return std::optional(steps);
    }

  private:
    const CgatsTable& table_;
    std::string name_;
};

}  // namespace

Result<ChartTemplate> readChartTemplate(std::string_view bytes, std::string_view name) {
    const Result<CgatsTable> table = CgatsTable::load(bytes, kCmykFields[Ink::Black]);
    if (!table) {
        return measurementProblem("chart template \"" + std::string(name) +
                                  "\": " + table.problem().first().where.what);
    }
    const TemplateReader reader(*table, name);
    const std::optional<std::size_t> id = table->findField("SAMPLE_ID");
    const std::optional<std::size_t> location = table->findField("SAMPLE_LOC");
    if (!id && !location) {
        return reader.refuse("neither a SAMPLE_ID nor a SAMPLE_LOC field to know its patches by");
    }
    PerInk<std::size_t> fields{};
    for (const Ink ink : kDensityFileInks) {
        const std::optional<std::size_t> field = table->findField(kCmykFields[ink]);
        if (!field) {
            return reader.refuse("no " + std::string(kCmykFields[ink]) + " field");
        }
        fields[ink] = *field;
    }
    const Result<std::optional<std::int32_t>> steps = reader.steps();
    if (!steps) {
        return steps.problem();
    }
    ChartTemplate chart{std::string(name), *steps, {}};
    for (int row = 0; row < table->rowCount(); ++row) {
        TemplatePatch patch{reader.text(row, id), reader.text(row, location), std::nullopt, 0.0};
        int inked = 0;
        for (const Ink ink : kDensityFileInks) {
            const Result<double> percent = reader.percent(row, fields[ink]);
            if (!percent) {
                return percent.problem();
            }
            if (*percent != 0.0) {
                ++inked;
                patch.ink = ink;
                patch.percent = *percent;
            }
        }
        if (inked > 1) {
            return reader.refuse("line " + std::to_string(table->lineOf(row)) +
                                 ": the patch prints more than one ink: a chart template has "
                                 "ramps and paper only");
        }
        chart.patches.push_back(std::move(patch));
    }
    if (chart.patches.empty()) {
        return reader.refuse("no patches");
    }
    return chart;
}

}  // namespace quendal
