// Whole measurement files in the shapes spreadsheets and vendors write, against the same
// readings written plainly.
#include <gtest/gtest.h>

#include "import/import_measurements.h"
#include "import/refusal.h"
#include "support/temp_dir.h"

namespace quendal {
namespace {

// The inkjet ramps as a spreadsheet saves them: CR line ends, every line padded with tabs,
// unquoted values with blanks, a quoted value alone, a doubled END_DATA, decimal commas.
TEST(MeasurementFileShapes, SpreadsheetCopyOfARealFileImportsAsTheOriginal) {
    const std::string plain =
        test::readBytes(QUENDAL_FIXTURES_DIR "/measurements/inkjet-ramps-21.txt");
    const std::string spreadsheet =
        test::readBytes(QUENDAL_FIXTURES_DIR "/measurements/inkjet-ramps-21-spreadsheet.txt");
    ASSERT_EQ(spreadsheet.find('\n'), std::string::npos);
    const ImportedMeasurements original = test::accepted(importMeasurements(plain, {}));
    const ImportedMeasurements copy = test::accepted(importMeasurements(spreadsheet, {}));
    EXPECT_EQ(copy.densityText, original.densityText);
    EXPECT_EQ(copy.summary.instrument, "Strip densitometer");
    EXPECT_EQ(copy.summary.levelsPerInk, original.summary.levelsPerInk);
    EXPECT_TRUE(copy.summary.decimalComma);
    EXPECT_FALSE(original.summary.decimalComma);
}

}  // namespace
}  // namespace quendal
