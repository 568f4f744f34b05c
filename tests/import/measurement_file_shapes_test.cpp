// Whole measurement files in the shapes spreadsheets and vendors write, against the same
// readings written plainly.
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <locale>

#include "import/import_measurements.h"
#include "import/refusal.h"
#include "support/measurement_files.h"
#include "support/ramp_strips.h"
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

// A 4-ink file whose field names and keywords are all in lower case, an "i" among them, which a
// Turkish folding makes no "I": one channel named per keyword, one by a vendor's keyword.
std::string lowerCaseInkNames() {
    test::RampStrip strip;
    strip.channelInks = {"Black", "Cyan", "Magenta", "Yellow"};
    strip.inkNamesHeader =
        "ink_1 k\nink_name_2 c\nlgomcchannel03 \"inkname = 'magenta'\"\nink_4 y\n";
    std::string text = test::rampStripFile(strip);
    for (std::size_t at = text.find("CLR_"); at != std::string::npos; at = text.find("CLR_", at)) {
        text.replace(at, 4, "clr_");
    }
    return text;
}

// The user's locale is the process's, as a window or a converter started from a German or a
// Turkish desktop has it: the import reads numbers as the file writes them, whatever it is.
TEST(MeasurementFileShapes, EveryShapeImportsAlikeInCommaAndTurkishLocales) {
    const std::string chart = test::it874Chart();
    std::string commaChart = chart;
    std::replace(commaChart.begin() + static_cast<std::ptrdiff_t>(chart.find("BEGIN_DATA\n")),
                 commaChart.end(), '.', ',');
    const std::vector<std::string> files = {
        test::readBytes(QUENDAL_FIXTURES_DIR "/measurements/inkjet-ramps-21.txt"),
        test::readBytes(QUENDAL_FIXTURES_DIR "/measurements/inkjet-ramps-21-spreadsheet.txt"),
        test::readBytes(QUENDAL_FIXTURES_DIR "/measurements/reflectance-ramps-9.txt"),
        test::readBytes(QUENDAL_FIXTURES_DIR "/measurements/lab-ramps-4.txt"),
        test::readBytes(QUENDAL_FIXTURES_DIR "/measurements/rip-linearization-6.txt"),
        chart,
        commaChart,
        lowerCaseInkNames(),
    };
    std::vector<TextList> inC;
    for (const std::string& file : files) {
        inC.push_back(test::accepted(importMeasurements(file, {})).densityText);
    }
    // The test program's own locale comes back after each, as the other tests expect it.
    const std::string own = std::setlocale(LC_ALL, nullptr);
    for (const char* name : {"de_DE.UTF-8", "tr_TR.UTF-8"}) {
        SCOPED_TRACE(name);
        if (std::setlocale(LC_ALL, name) == nullptr) {
            std::setlocale(LC_ALL, own.c_str());
            GTEST_SKIP() << name << " is not installed (scripts/setup.sh generates it)";
        }
        const std::locale before = std::locale::global(std::locale(name));
        for (std::size_t i = 0; i < files.size(); ++i) {
            EXPECT_EQ(test::accepted(importMeasurements(files[i], {})).densityText, inC[i]) << i;
        }
        std::locale::global(before);
        std::setlocale(LC_ALL, own.c_str());
    }
}

}  // namespace
}  // namespace quendal
