#include "output/conversion.h"

#include <gtest/gtest.h>

#include <string>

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
