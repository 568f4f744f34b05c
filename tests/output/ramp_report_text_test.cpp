#include "output/ramp_report_text.h"

#include <gtest/gtest.h>

#include "text/number_text.h"

namespace quendal {
namespace {

RealFormatter formatterWith(std::string separator) {
    return [separator](std::string_view pattern, double value) {
        return formatReal(pattern, value, separator);
    };
}

InkDensities threeSteps() {
    InkDensities inks;
    inks[Ink::Cyan] = {0.08, 0.61, 1.42};
    inks[Ink::Magenta] = {0.07, 0.55, 1.38};
    inks[Ink::Yellow] = {0.06, 0.5, 0.5};       // flat at its end
    inks[Ink::Black] = {0.1, 12.3456, 1.2346};  // falls at its end, a wide number on the way
    return inks;
}

TEST(RampReportLines, OneRowPerInkThenTheStepsThatDoNotRise) {
    EXPECT_EQ(rampReportLines(threeSteps(), RampSource::Measured, formatterWith(".")),
              (TextList{
                  "Ramps as measured, 3 steps each",
                  "ink      lowest  highest   range  not rising",
                  "cyan      0.080    1.420   1.340           0",
                  "magenta   0.070    1.380   1.310           0",
                  "yellow    0.060    0.500   0.440           1",
                  "black     0.100   12.346  12.246           1",
                  "Steps that do not rise (step 1 is the lowest coverage):",
                  "ink     step  density  before",
                  "yellow     3    0.500   0.500",
                  "black      3    1.235  12.346",
              }));
}

TEST(RampReportLines, SaysWhenEveryStepRisesAndWhichDensitiesItDescribes) {
    InkDensities inks = threeSteps();
    inks[Ink::Yellow] = inks[Ink::Cyan];
    inks[Ink::Black] = inks[Ink::Cyan];
    const TextList lines = rampReportLines(inks, RampSource::AutoCorrected, formatterWith(","));
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "Ramps as written after auto-correction, 3 steps each");
    EXPECT_EQ(lines[2], "cyan      0,080    1,420  1,340           0");
    EXPECT_EQ(lines[6], "Every step rises above the one before.");
}

TEST(RampReportLines, ColumnsLineUpByCharacterWithAWideSeparator) {
    const TextList lines =
        rampReportLines(threeSteps(), RampSource::Measured, formatterWith("\xD9\xAB"));
    EXPECT_EQ(lines[2],
              "cyan      0\xD9\xAB"
              "080    1\xD9\xAB"
              "420   1\xD9\xAB"
              "340           0");
}

}  // namespace
}  // namespace quendal
