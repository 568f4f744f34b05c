#include "app/curves_page.h"

#include <gtest/gtest.h>

#include "app/product_info.h"
#include "output/ramp_report_text.h"
#include "support/density_text.h"
#include "support/fake_platform.h"
#include "text/number_text.h"

namespace quendal {
namespace {

RealFormatter dotFormatter() {
    return [](std::string_view pattern, double value) { return formatReal(pattern, value, "."); };
}

EarlierRun runOf(std::int32_t perInk, const std::string& name, bool autoCorrect = false) {
    ConversionOptions options;
    options.autoCorrect = autoCorrect;
    Result<EarlierRun> run = earlierRunOfText(test::densityTextPerInk(perInk), name, options);
    if (!run) {
        throw std::runtime_error("the sample did not build");
    }
    return *run;
}

TEST(CurvesPage, TheHeadingNamesProductVersionFileDateAndAutoCorrection) {
    const EarlierRun run = runOf(17, "now.den.txt");
    const CurvesPage page = curvesPage("now.den.txt", "2026-12-14", run.curves, nullptr, ".");
    ASSERT_EQ(page.heading.size(), 4u);
    EXPECT_EQ(page.heading[0], "Quendal Extended Linearization 1.1 (file version 1.3.0.1)");
    EXPECT_EQ(page.heading[1], "Density file: now.den.txt");
    EXPECT_EQ(page.heading[2], "Date: 2026-12-14");
    EXPECT_EQ(page.heading[3].rfind("Auto-correction did not run", 0), 0u);
    EXPECT_FALSE(page.earlier);
    EXPECT_EQ(page.report, rampReportLines(run.curves, dotFormatter()));

    const EarlierRun corrected = runOf(17, "now.den.txt", true);
    EXPECT_EQ(curvesPage("now.den.txt", "d", corrected.curves, nullptr, ".")
                  .heading[3]
                  .rfind("Auto-correction ran", 0),
              0u);
}

TEST(CurvesPage, AComparisonFollowsTheReportAndIsNamedInTheHeading) {
    const EarlierRun now = runOf(17, "now.den.txt");
    const EarlierRun then = runOf(33, "then.den.txt");
    const CurvesPage page = curvesPage("now.den.txt", "d", now.curves, &then, ".");
    EXPECT_EQ(page.heading.back(),
              "Compared with: then.den.txt (a density file), its ramps dashed and paler");
    ASSERT_TRUE(page.earlier);
    EXPECT_EQ(page.earlier->name, "then.den.txt");
    const TextList report = rampReportLines(now.curves, dotFormatter());
    ASSERT_GT(page.report.size(), report.size() + 1);
    EXPECT_TRUE(std::equal(report.begin(), report.end(), page.report.begin()));
    EXPECT_EQ(page.report[report.size()], "");
    EXPECT_EQ(
        page.report[report.size() + 1].rfind("Compared with then.den.txt (a density file)", 0), 0u);
}

}  // namespace
}  // namespace quendal
