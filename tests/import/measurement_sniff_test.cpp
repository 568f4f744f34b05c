#include "import/measurement_sniff.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/ramp_strips.h"

namespace quendal {
namespace {

std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(MeasurementSniff, DeviceValueFieldsInTheDataFormatMakeAMeasurementFile) {
    test::RampStrip fiveInks;
    fiveInks.channelInks = {"Cyan", "Magenta", "Yellow", "Black", "Orange"};
    const struct {
        const char* what;
        std::string bytes;
        bool measurement;
    } cases[] = {
        {"CMYK fields", test::rampStripFile({}), true},
        {"nCLR fields", test::rampStripFile(fiveInks), true},
        {"lower case, on the format line", "CGATS.17\nBEGIN_DATA_FORMAT cmyk_k END_DATA_FORMAT\n",
         true},
        {"a density file", fileBytes(QUENDAL_EXAMPLES_DIR "/ramps-17.den.txt"), false},
        {"device names outside the format",
         "CGATS.17\nKEYWORD CMYK_C\nBEGIN_DATA_FORMAT\nSAMPLE_ID D_RED\nEND_DATA_FORMAT\n"
         "BEGIN_DATA\n1 CMYK_C\n",
         false},
        {"near misses", "BEGIN_DATA_FORMAT\nCMYK_CX CLR_1 5CLR_ XCLR_2\nEND_DATA_FORMAT\n", false},
        {"no data format", "just words CMYK_C\n", false},
        {"a RIP's export: rows without a data format",
         fileBytes(QUENDAL_FIXTURES_DIR "/measurements/rip-linearization-6.txt"), true},
        {"nothing", "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(looksLikeMeasurementFile(c.bytes), c.measurement) << c.what;
    }
}

TEST(MeasurementSniff, PatchesNamedWithoutDeviceValuesNeedTheChartsTemplate) {
    const struct {
        const char* what;
        std::string bytes;
        bool needs;
    } cases[] = {
        {"SAMPLE_ID and readings", "BEGIN_DATA_FORMAT\nSAMPLE_ID D_RED D_VIS\nEND_DATA_FORMAT\n",
         true},
        {"SAMPLE_LOC and spectra",
         "BEGIN_DATA_FORMAT\nsample_loc SPECTRAL_NM380\nEND_DATA_FORMAT\n", true},
        {"SAMPLE_NAME and Lab", "BEGIN_DATA_FORMAT\nSAMPLE_NAME LAB_L\nEND_DATA_FORMAT\n", true},
        {"device values too", test::rampStripFile({}), false},
        {"no patch names", "BEGIN_DATA_FORMAT\nD_RED D_VIS\nEND_DATA_FORMAT\n", false},
        {"names outside the format", "SAMPLE_ID\nBEGIN_DATA_FORMAT\nD_RED\nEND_DATA_FORMAT\n",
         false},
        {"nothing", "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(needsChartTemplate(c.bytes), c.needs) << c.what;
    }
}

}  // namespace
}  // namespace quendal
