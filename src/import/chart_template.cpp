#include "import/chart_template.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "import/cgats_table.h"
#include "import/ink_channels.h"
#include "import/measurement_file_error.h"
#include "import/raw_header.h"
#include "input/patch_count.h"

namespace quendal {
namespace {

constexpr double kFullCoverage = 100.0;

class TemplateReader {
  public:
    TemplateReader(const CgatsTable& table, std::string_view name) : table_(table), name_(name) {}

    [[noreturn]] void refuse(const std::string& what) const {
        throw MeasurementFileError("chart template \"" + name_ + "\": " + what);
    }

    std::size_t field(std::string_view fieldName) const {
        const std::optional<std::size_t> found = table_.findField(fieldName);
        if (!found) {
            refuse("no " + std::string(fieldName) + " field");
        }
        return *found;
    }

    std::string text(int row, std::optional<std::size_t> field) const {
        if (!field) {
            return {};
        }
        const std::optional<std::string_view> value = table_.value(row, *field);
        return value ? std::string(*value) : std::string();
    }

    double percent(int row, std::size_t field) const {
        const std::string value = text(row, field);
        double number = 0.0;
        const auto [end, error] =
            std::from_chars(value.data(), value.data() + value.size(), number);
        if (value.empty() || error != std::errc() || end != value.data() + value.size() ||
            !(number >= 0.0 && number <= kFullCoverage)) {
            refuse("patch " + std::to_string(row + 1) + ", field " + table_.fields()[field] +
                   ": \"" + value + "\" is no coverage from 0 to 100");
        }
        return number;
    }

    std::optional<std::int32_t> steps() const {
        const std::optional<std::string> value = table_.property("STEPS");
        if (!value) {
            return std::nullopt;
        }
        std::int32_t steps = 0;
        const auto [end, error] =
            std::from_chars(value->data(), value->data() + value->size(), steps);
        if (error != std::errc() || end != value->data() + value->size() ||
            std::ranges::find(kPatchesPerInkCandidates, steps) == kPatchesPerInkCandidates.end()) {
            refuse("STEPS \"" + *value + "\" is not one of 17, 33, 49, ... 241");
        }
        return steps;
    }

  private:
    const CgatsTable& table_;
    std::string name_;
};

}  // namespace

ChartTemplate readChartTemplate(std::string_view bytes, std::string_view name) {
    const CgatsTable table = CgatsTable::load(parserReadable(bytes), kCmykFields[Ink::Black]);
    const TemplateReader reader(table, name);
    const std::optional<std::size_t> id = table.findField("SAMPLE_ID");
    const std::optional<std::size_t> location = table.findField("SAMPLE_LOC");
    if (!id && !location) {
        reader.refuse("neither a SAMPLE_ID nor a SAMPLE_LOC field to know its patches by");
    }
    PerInk<std::size_t> fields{};
    for (const Ink ink : kDensityFileInks) {
        fields[ink] = reader.field(kCmykFields[ink]);
    }
    ChartTemplate chart{std::string(name), reader.steps(), {}};
    for (int row = 0; row < table.rowCount(); ++row) {
        TemplatePatch patch{reader.text(row, id), reader.text(row, location), std::nullopt, 0.0};
        int inked = 0;
        for (const Ink ink : kDensityFileInks) {
            if (const double percent = reader.percent(row, fields[ink]); percent != 0.0) {
                ++inked;
                patch.ink = ink;
                patch.percent = percent;
            }
        }
        if (inked > 1) {
            reader.refuse("patch " + std::to_string(row + 1) +
                          " prints more than one ink: a chart template has ramps and paper only");
        }
        chart.patches.push_back(std::move(patch));
    }
    if (chart.patches.empty()) {
        reader.refuse("no patches");
    }
    return chart;
}

}  // namespace quendal
