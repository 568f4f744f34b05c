// A chart made here, measured in its template's order, read back through the import.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "chart/chart_requests.h"
#include "chart/chart_template.h"
#include "chart/layout.h"
#include "curves/step_ladder.h"
#include "import/chart_template.h"
#include "import/import_measurements.h"
#include "import/refusal.h"
#include "input/density_file_markers.h"
#include "support/chart_measurements.h"

namespace quendal::test {
namespace {

chart::ChartLayout layout(std::int32_t steps, std::uint64_t seed = 7) {
    return chart::layOutChart(chart::testRequest("strip-8mm", "A4", steps, seed)).value();
}

ChartTemplate templateOf(const chart::ChartLayout& chartLayout) {
    return test::accepted(readChartTemplate(chart::templateText(chartLayout), "chart.cgats"));
}

ImportOptions withTemplate(const chart::ChartLayout& chartLayout) {
    ImportOptions options;
    options.chartTemplate = templateOf(chartLayout);
    return options;
}

// The readings of the density text's rows, four words after the ID and name.
std::vector<std::string> readingsOfRow(const std::string& row) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start <= row.size()) {
        const std::size_t tab = std::min(row.find('\t', start), row.size());
        words.push_back(row.substr(start, tab - start));
        start = tab + 1;
    }
    return {words.begin() + 2, words.end()};
}

// Every step of every ink holds the readings of the patch printed at that step's coverage.
void expectEveryStepMeasured(const ImportedMeasurements& imported, std::int32_t steps) {
    EXPECT_EQ(imported.summary.steps, steps);
    EXPECT_TRUE(imported.summary.stepsCopied);
    const TextList& text = imported.densityText;
    std::size_t row = static_cast<std::size_t>(indexOfLine(text, kBeginDataLine)) + 1;
    for (const Ink ink : kDensityFileInks) {
        for (const LadderStep& step : buildLadder(steps)) {
            const double percent = (kDeviceLevels - step.hexSets) * 100.0 / kDeviceLevels;
            const std::array<std::string, 4> expected = chartReadings(ink, percent);
            EXPECT_EQ(readingsOfRow(std::string(text[row++])),
                      std::vector<std::string>(expected.begin(), expected.end()))
                << inkWord(ink) << " " << percent << "%";
        }
    }
}

TEST(ChartReadback, EveryStepComesBackAsMeasured) {
    struct Case {
        const char* name;
        ChartColumns columns;
        bool withTemplate;
        std::int32_t steps;
    };
    const std::vector<Case> cases = {
        {"SAMPLE_ID only", ChartColumns::Id, true, 33},
        {"SAMPLE_LOC only", ChartColumns::Location, true, 17},
        {"SAMPLE_NAME holding the location", ChartColumns::NameAsLocation, true, 33},
        {"the instrument's own SAMPLE_ID beside the location", ChartColumns::OwnIdsAndNames, true,
         17},
        {"CMYK in whole percents", ChartColumns::IdRoundedCmyk, true, 65},
        {"CMYK from 8-bit levels, template", ChartColumns::IdEightBitCmyk, true, 129},
        {"exact CMYK, no template", ChartColumns::ExactCmyk, false, 33},
        {"CMYK from 8-bit levels, no template", ChartColumns::EightBitCmyk, false, 49},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const chart::ChartLayout chartLayout = layout(c.steps);
        const ImportedMeasurements imported = test::accepted(
            importMeasurements(chartMeasurement(chartLayout, c.columns),
                               c.withTemplate ? withTemplate(chartLayout) : ImportOptions{}));
        expectEveryStepMeasured(imported, c.steps);
        EXPECT_EQ(imported.summary.chartTemplate, c.withTemplate ? "chart.cgats" : "");
    }
}

// What the lab re-measures: each measured level names the patches printed at it, as the
// template places them, whether the file gave locations, numbers or neither.
TEST(ChartReadback, EveryLevelNamesItsPatchesAsTheTemplatePlacesThem) {
    const chart::ChartLayout chartLayout = layout(17);
    for (const ChartColumns columns : {ChartColumns::Id, ChartColumns::Location,
                                       ChartColumns::OwnIdsAndNames, ChartColumns::IdRoundedCmyk}) {
        SCOPED_TRACE(static_cast<int>(columns));
        const Result<ImportedMeasurements> read =
            importMeasurements(chartMeasurement(chartLayout, columns), withTemplate(chartLayout));
        ASSERT_TRUE(read);
        const ImportedMeasurements& imported = *read;
        for (const chart::PlacedPatch& placed : chartLayout.patches) {
            if (placed.patch.ink == chart::PatchInk::Paper) {
                continue;
            }
            const Ink ink = placed.patch.ink == chart::PatchInk::Cyan      ? Ink::Cyan
                            : placed.patch.ink == chart::PatchInk::Magenta ? Ink::Magenta
                            : placed.patch.ink == chart::PatchInk::Yellow  ? Ink::Yellow
                                                                           : Ink::Black;
            const std::vector<MeasuredLevel>& levels = imported.measuredLevels[ink];
            const auto level = std::ranges::find_if(levels, [&](const MeasuredLevel& l) {
                return std::abs(l.coverage * 100.0 - placed.patch.percent) < 1e-9;
            });
            ASSERT_NE(level, levels.end()) << placed.location;
            EXPECT_EQ(level->patches, placed.location);
        }
        // Paper: every patch of it, in the file's order.
        EXPECT_NE(imported.measuredLevels[Ink::Cyan].front().patches.find(", "), std::string::npos);
    }
}

TEST(ChartReadback, TheTemplatesStepsAndAnExplicitCountDecide) {
    const chart::ChartLayout chartLayout = layout(33);
    const std::string measured = chartMeasurement(chartLayout, ChartColumns::ExactCmyk);
    // A template of STEPS 33 names the count even where the patches are found by device values.
    expectEveryStepMeasured(test::accepted(importMeasurements(measured, withTemplate(chartLayout))),
                            33);
    // Every other step of the ladder of 33 is the ladder of 17.
    expectEveryStepMeasured(test::accepted(importMeasurements(measured, {std::nullopt, 17})), 17);
    const ImportedMeasurements more =
        test::accepted(importMeasurements(measured, {std::nullopt, 49}));
    EXPECT_EQ(more.summary.steps, 49);
    EXPECT_FALSE(more.summary.stepsCopied);
}

// Levels off the ladder are resampled, as any other file's: one level moved, or 8-bit levels
// of steps one device value apart, where two steps fall on one level (128 / 256 and 129 / 256
// are both written 50.20).
TEST(ChartReadback, LevelsOffTheLadderAreResampled) {
    std::string moved = chartMeasurement(layout(33), ChartColumns::ExactCmyk);
    // Cyan's 50.390625% (device value 127) becomes 51%.
    const std::size_t at = moved.find("\n50.390625\t0\t0\t0\t");
    ASSERT_NE(at, std::string::npos);
    moved.replace(at + 1, 9, "51");
    const struct {
        const char* name;
        std::string measured;
        std::int32_t steps;
    } cases[] = {
        {"one level moved", moved, 49},  // 34 levels with paper
        {"8-bit levels a device value apart",
         chartMeasurement(layout(145), ChartColumns::EightBitCmyk), 145},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ImportedMeasurements imported = test::accepted(importMeasurements(c.measured, {}));
        EXPECT_FALSE(imported.summary.stepsCopied);
        EXPECT_EQ(imported.summary.steps, c.steps);
        EXPECT_NE(indexOfLine(imported.densityText,
                              "DESCRIPTOR\t\"Four ink ramps, " + std::to_string(c.steps) +
                                  " patches each, resampled from measurements\""),
                  -1);
    }
}

TEST(ChartReadback, RefusesWhatTheTemplateDoesNotPrint) {
    const chart::ChartLayout chart33 = layout(33);
    const chart::ChartLayout chart17 = layout(17);
    const std::string idOnly = chartMeasurement(chart33, ChartColumns::Id);
    const std::size_t end = idOnly.find("END_DATA\n", idOnly.find("BEGIN_DATA\n"));
    std::string unknown = idOnly;
    unknown.insert(end, "999\t0.1\t0.1\t0.1\t0.1\n");
    const auto sets = unknown.find("NUMBER_OF_SETS\t") + 15;
    unknown.replace(sets, unknown.find('\n', sets) - sets,
                    std::to_string(chart33.patches.size() + 1));
    struct Case {
        const char* name;
        std::string measured;
        chart::ChartLayout chartOfTemplate;
        const char* fragment;
    };
    const std::vector<Case> cases = {
        {"unknown ID", unknown, chart33,
         "patch \"999\" in \"m.txt\": SAMPLE_ID \"999\" is not on the chart template "
         "\"chart.cgats\""},
        {"template of a smaller chart", idOnly, chart17, "is not on the chart template"},
        {"template of a larger chart", chartMeasurement(chart17, ChartColumns::Location), chart33,
         "which \"m.txt\" does not measure; the template is for another chart"},
        {"template of another order", chartMeasurement(chart33, ChartColumns::IdRoundedCmyk),
         layout(33, 8), "where the chart template \"chart.cgats\" prints"},
        // Every name and level is on both; only the readings tell.
        {"template of another order, patches by ID only", idOnly, layout(33, 8),
         "steps along the ramps of the chart template \"chart.cgats\" (cyan "},
        {"template of another order, patches by location only",
         chartMeasurement(layout(17, 1), ChartColumns::Location), layout(17, 2),
         "; the template is for another chart (another seed, say)"},
    };
    expectRefused(importMeasurements(idOnly, {}, "m.txt"),
                  "no CMYK_K field: the device values CMYK_C, CMYK_M, CMYK_Y and CMYK_K (or "
                  "nCLR_1 ... nCLR_n with the inks named) tell the inks apart; the patches are "
                  "named, so the chart's template can tell their inks and coverages");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectRefused(importMeasurements(c.measured, withTemplate(c.chartOfTemplate), "m.txt"),
                      c.fragment);
    }
}

TEST(ChartReadback, RefusesATemplateThatIsNone) {
    const std::string good = chart::templateText(layout(17));
    std::string badSteps = good;
    badSteps.replace(badSteps.find("STEPS\t17"), 8, "STEPS\t20");
    std::string overprint = good;
    overprint.replace(overprint.find("\t0\t0\t0\t0\r\n"), 10, "\t5\t5\t0\t0\r\n");
    const std::vector<std::pair<std::string, const char*>> cases = {
        {badSteps, "chart template \"t.cgats\": STEPS \"20\" is not one of 17, 33"},
        {overprint, "prints more than one ink"},
        {"CGATS.17\nNUMBER_OF_FIELDS\t4\nBEGIN_DATA_FORMAT\n"
         "CMYK_C\tCMYK_M\tCMYK_Y\tCMYK_K\nEND_DATA_FORMAT\n"
         "NUMBER_OF_SETS\t1\nBEGIN_DATA\n0\t0\t0\t0\nEND_DATA\n",
         "neither a SAMPLE_ID nor a SAMPLE_LOC"},
    };
    for (const auto& [text, fragment] : cases) {
        expectRefused(readChartTemplate(text, "t.cgats"), fragment);
    }
}

}  // namespace
}  // namespace quendal::test
