// The import's results as files, against the ones the Linux build writes: every build reads
// measurement files with the product's own reader, so the Windows build must make the very same
// density texts and curves from the same measurement files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/converter_process.h"
#include "support/locale_expectations.h"
#include "support/temp_dir.h"

namespace quendal::test {
namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = QUENDAL_FIXTURES_DIR;

TEST(ConverterImportGolden, WritesTheDensityTextsAndCurvesTheLinuxBuildWrites) {
    const struct {
        const char* input;  // in fixtures/measurements
        std::vector<std::string> options;
        const char* expected;  // in fixtures/expected: NAME.den.txt and NAME_calibrationCurves
    } cases[] = {
        {"inkjet-ramps-21.txt", {}, "inkjet-ramps-21"},
        {"inkjet-ramps-21-spreadsheet.txt", {}, "inkjet-ramps-21"},
        {"inkjet-ramps-21.txt", {"--steps", "17"}, "inkjet-ramps-21-steps-17"},
        {"reflectance-ramps-9.txt", {}, "reflectance-ramps-9"},
        {"reflectance-ramps-9.txt", {"--status", "E"}, "reflectance-ramps-9-status-e"},
        {"lab-ramps-4.txt", {}, "lab-ramps-4"},
        {"rip-linearization-6.txt", {}, "rip-linearization-6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.input) + " as " + c.expected);
        TempDir work;
        fs::copy_file(kFixtures / "measurements" / c.input, work.path() / c.input);
        std::vector<std::string> args = {"--import", "--density-text", "out.den.txt", "-o",
                                         "out_calibrationCurves"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        args.push_back(c.input);
        const ConverterRun run = runConverter(args, work.path());
        EXPECT_EQ(run.exitStatus, 0);
        EXPECT_EQ(run.standardError, "");
        const fs::path expected = kFixtures / "expected";
        // The density text as the C locale writes it, whatever this one is; the curves with the
        // user's decimal separator.
        EXPECT_EQ(
            readBytes(work.path() / "out.den.txt"),
            textFileAsWrittenHere(readBytes(expected / (std::string(c.expected) + ".den.txt"))));
        EXPECT_EQ(readBytes(work.path() / "out_calibrationCurves"),
                  curvesAsWrittenHere(
                      readBytes(expected / (std::string(c.expected) + "_calibrationCurves"))));
    }
}

}  // namespace
}  // namespace quendal::test
