#include "import/header_limits.h"

#include <gtest/gtest.h>

#include "import/cgats_table.h"
#include "import/header_mending.h"
#include "import/import_measurements.h"
#include "import/measurement_file_error.h"
#include "import/refusal.h"

namespace quendal {
namespace {

std::string file(const std::string& fields, const std::string& sets) {
    return "CGATS.17\nNUMBER_OF_FIELDS " + fields +
           "\nBEGIN_DATA_FORMAT\nSAMPLE_ID CMYK_K D_VIS\nEND_DATA_FORMAT\nNUMBER_OF_SETS " + sets +
           "\nBEGIN_DATA\n1 0 0.07\n2 100 1.62\nEND_DATA\n";
}

// Padded with a comment to the given size, as the small files that reported "Out of memory."
std::string paddedTo(std::string text, std::size_t size) {
    text += "#" + std::string(size - text.size() - 2, '-') + "\n";
    return text;
}

TEST(HeaderLimits, CountsBeyondWhatTheFileHoldsAreRefusedNamingTheKeyword) {
    const struct {
        const char* what;
        std::string text;
        const char* reason;
    } cases[] = {
        {"a 300-byte file asking for 900,000,000 fields", paddedTo(file("900000000", "2"), 300),
         "line 2, NUMBER_OF_FIELDS: 900000000 fields cannot fit in a file of 300 bytes"},
        {"more sets than bytes", paddedTo(file("3", "20000"), 300),
         "line 6, NUMBER_OF_SETS: 20000 sets cannot fit in a file of 300 bytes"},
        {"sets times fields beyond the file", paddedTo(file("3", "100"), 300),
         "line 6, NUMBER_OF_SETS: 100 sets of 3 fields cannot fit in a file of 300 bytes"},
        {"ten digits", file("3", "2147483648"),
         "line 6, NUMBER_OF_SETS: \"2147483648\" is not a count a measurement file can hold"},
        {"hexadecimal", file("0x7fffffff", "2"),
         "line 2, NUMBER_OF_FIELDS: \"0x7fffffff\" is not a count (digits 0 to 9)"},
        {"negative", file("3", "-1"), "line 6, NUMBER_OF_SETS: \"-1\" is not a count"},
        {"a fraction", file("3.5", "2"), "line 2, NUMBER_OF_FIELDS: \"3.5\" is not a count"},
        {"no value", file("", "2"), "line 2, NUMBER_OF_FIELDS: \"\" is not a count"},
        {"lower case, CR only", "CGATS.17\rnumber_of_fields 99999\r",
         "line 2, number_of_fields: 99999 fields"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        test::expectRefused([&] { importMeasurements(c.text, {}); }, c.reason);
    }
}

TEST(HeaderLimits, CountsTheFileHoldsPassAsWritten) {
    for (const std::string& text : {file("3", "2"), file("\"3\"", "\"2\""),
                                    file("3 # three", "0002"), file("3", "2") + file("3", "2")}) {
        EXPECT_NO_THROW(checkHeaderCounts(mendHeaders(text))) << text;
        const CgatsTable table = CgatsTable::load(text, "CMYK_K");
        EXPECT_EQ(table.rowCount(), 2) << text;
    }
}

}  // namespace
}  // namespace quendal
