#include "output/conversion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "curves/step_ladder.h"
#include "input/patch_count.h"
#include "support/density_text.h"
#include "support/temp_dir.h"
#include "text/text_file.h"

namespace quendal {
namespace {

std::string fixture(const std::string& name) {
    return test::readBytes(std::string(QUENDAL_FIXTURES_DIR) + "/" + name);
}

std::string exampleFile(const std::string& name) {
    return fixture("../../examples/" + name);
}

TEST(Convert, ADensityFileBecomesTheCurvesFileByteForByte) {
    for (const std::string name : {"ramps-17", "ramps-33"}) {
        const Result<Conversion> conversion = convert(exampleFile(name + ".den.txt"), {});
        ASSERT_TRUE(conversion) << name;
        EXPECT_EQ(textFileBytes(conversion->curvesText, {}),
                  fixture("expected/" + name + "_calibrationCurves"))
            << name;
        EXPECT_FALSE(conversion->correctionsLabel);
    }
}

TEST(Convert, AutoCorrectionChangesTheCurvesAndSaysSo) {
    ConversionOptions options;
    options.autoCorrect = true;
    const Result<Conversion> conversion = convert(fixture("measured-black-falls.den.txt"), options);
    ASSERT_TRUE(conversion);
    EXPECT_EQ(textFileBytes(conversion->curvesText, {}),
              fixture("expected/measured-black-falls-corrected_calibrationCurves"));
    ASSERT_TRUE(conversion->correctionsLabel);
    EXPECT_EQ(conversion->correctionsLabel->rfind("Errors corrected: ", 0), 0u);
    EXPECT_TRUE(conversion->curves.autoCorrected);
    EXPECT_NE(conversion->curves.measured, conversion->curves.asBuilt);
}

TEST(Convert, SmoothingRunsBeforeAutoCorrectionAndKeepsEachRampsEnds) {
    const std::string bytes = fixture("measured-black-falls.den.txt");
    for (const bool autoCorrect : {false, true}) {
        SCOPED_TRACE(autoCorrect);
        ConversionOptions options;
        options.smooth = true;
        options.autoCorrect = autoCorrect;
        const Result<Conversion> conversion = convert(bytes, options);
        ASSERT_TRUE(conversion);
        const BuiltCurves& curves = conversion->curves;
        ASSERT_TRUE(curves.smoothed);
        for (const Ink ink : kCurvesFileInks) {
            const DensityList& measured = curves.measured[ink];
            const DensityList& smoothed = (*curves.smoothed)[ink];
            EXPECT_FALSE(curves.leftUnsmoothed[ink]);
            EXPECT_EQ(smoothed.front(), measured.front()) << inkWord(ink);
            EXPECT_EQ(smoothed.back(), measured.back()) << inkWord(ink);
            EXPECT_TRUE(std::is_sorted(smoothed.begin(), smoothed.end())) << inkWord(ink);
        }
        // Auto-correction works on the smoothed ramps; these already rise.
        EXPECT_EQ(curves.autoCorrected, autoCorrect);
        EXPECT_FALSE(conversion->correctionsLabel);
    }
    const Result<Conversion> plain = convert(bytes, {});
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->curves.smoothed);
    EXPECT_EQ(plain->curves.measured, plain->curves.asBuilt);
}

TEST(Convert, StepsAreNamedByThePatchesOfTheLevelsAtTheirCoverage) {
    ConversionOptions options;
    options.measuredLevels = MeasuredLevels{};
    // Resampled from four levels: 17 steps made at 0, 1/16, 2/16, ...; magenta copied from a
    // chart of 17, each step the patch printed at its coverage, 1/256, 17/256, ...
    (*options.measuredLevels)[Ink::Cyan] = {
        {0.0, 0.1, "A1, D4"}, {0.0627, 0.2, "C5"}, {0.2, 0.5, "B2"}, {1.0, 1.4, "A7"}};
    for (const LadderStep& step : buildLadder(17)) {
        (*options.measuredLevels)[Ink::Magenta].push_back(
            {step.hexPercent + 0.0004, 0.3, "M" + std::to_string(step.hexSets)});
    }
    (*options.measuredLevels)[Ink::Magenta].insert((*options.measuredLevels)[Ink::Magenta].begin(),
                                                   {0.0, 0.1, "A1, D4"});
    const Result<Conversion> conversion = convertDensityText(test::densityTextPerInk(17), options);
    ASSERT_TRUE(conversion);
    const std::vector<std::string>& cyan = conversion->curves.stepPatches[Ink::Cyan];
    ASSERT_EQ(cyan.size(), 17u);
    EXPECT_EQ(cyan[0], "A1, D4");
    EXPECT_EQ(cyan[1], "C5");  // 6.27 % for 6.25 %: an 8-bit level's rounding
    EXPECT_EQ(cyan[2], "between C5 and B2");
    EXPECT_EQ(cyan[16], "A7");
    const std::vector<std::string>& magenta = conversion->curves.stepPatches[Ink::Magenta];
    EXPECT_EQ(magenta[0], "M255");  // the 0.39 % patch, not paper
    EXPECT_EQ(magenta[8], "M127");
    EXPECT_TRUE(conversion->curves.stepPatches[Ink::Black].size() == 17u &&
                conversion->curves.stepPatches[Ink::Black][4].empty());
    EXPECT_TRUE(
        convertDensityText(test::densityTextPerInk(17), {})->curves.stepPatches[Ink::Cyan].empty());
}

// The warning is of the curves as written: auto-correction made them rise.
TEST(Convert, WarnsOfRampsThatFallAsWritten) {
    TextList falling = test::inkRampsText({17, kDensityFileInks, true, {}});
    falling.replace(test::lineIndex(falling, "BEGIN_DATA") + 1 + 9,
                    test::dataRow(10, "K56", 0.1, 0.1, 0.1, 0.1));
    ConversionOptions options;
    const Result<Conversion> measured = convertDensityText(falling, options);
    ASSERT_TRUE(measured);
    EXPECT_EQ(measured->fallsWarning.rfind("the black ramp falls at 1 of 17 steps", 0), 0u);
    EXPECT_TRUE(measured->readingNotes.empty());
    options.autoCorrect = true;
    const Result<Conversion> corrected = convertDensityText(falling, options);
    ASSERT_TRUE(corrected);
    EXPECT_EQ(corrected->fallsWarning, "");
}

// Each step's problem reaches the caller as it was found, with the boxes the window shows.
TEST(Convert, EachStepsProblemReachesTheCaller) {
    TextList noBegin = test::densityText(68);
    noBegin.replace(test::lineIndex(noBegin, "BEGIN_DATA"), "BEGIN");
    const struct {
        const char* what;
        Result<Conversion> conversion;
        std::size_t boxes;
        std::string_view firstMessage;
        BuildButton buildButton;
    } cases[] = {
        {"bad row", convert(exampleFile("ramps-17-bad-row.den.txt"), {}), 2,
         messages::kDensityFileError, BuildButton::Disable},
        {"no count", convertDensityText(test::densityText(85), {}), 1, messages::kDensityFileError,
         BuildButton::Disable},
        {"no data start", buildCurves(noBegin, 68, {}), 1, messages::kDensityFileError,
         BuildButton::Keep},
        {"lost count", buildCurves(test::densityText(68), 0, {}), 1,
         messages::kIncorrectNumberOfPatches, BuildButton::Disable},
        {"undecodable", convert("\xEF\xBB\xBF\xFF", {}), 1, {}, BuildButton::Keep},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.conversion);
        EXPECT_EQ(c.conversion.problem().boxes.size(), c.boxes);
        EXPECT_EQ(c.conversion.problem().first().message, c.firstMessage);
        EXPECT_EQ(c.conversion.problem().buildButton, c.buildButton);
    }
}

TEST(Convert, TheLaddersStepsMatchTheCurvesFile) {
    const Result<Conversion> conversion = convertDensityText(test::densityText(132), {});
    ASSERT_TRUE(conversion);
    EXPECT_EQ(conversion->patchCount, 132);
    EXPECT_EQ(conversion->curves.ladder.size(), 33u);
    EXPECT_EQ(conversion->curvesText.size(), 4u * (1 + 33));
    for (const Ink ink : kCurvesFileInks) {
        EXPECT_EQ(conversion->curves.asBuilt[ink].size(), 33u);
    }
}

}  // namespace
}  // namespace quendal
