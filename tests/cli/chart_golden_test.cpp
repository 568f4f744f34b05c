// The target chart as files, against the ones the Linux build writes: every build draws with
// libtiff, libharu and FreeType built from the same Debian sources and labels in DejaVu Sans, so
// the Windows build must write the very same template, PDF and TIFF for the same seed.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "cli/converter_process.h"
#include "support/scoped_environment.h"
#include "support/temp_dir.h"

namespace quendal::test {
namespace {

namespace fs = std::filesystem;

const fs::path kExpected = fs::path(QUENDAL_FIXTURES_DIR) / "expected";

// 64-bit FNV-1a, in 16 hex digits: the TIFF is too large to keep whole as an expected file.
std::string fnv1a64(const std::string& bytes) {
    std::uint64_t hash = 0xcbf29ce484222325u;
    for (const char c : bytes) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3u;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

TEST(ConverterChartGolden, WritesTheTemplatePdfAndTiffTheLinuxBuildWrites) {
    // The day in the chart's title and template: the golden files' own, whatever today is.
    const ScopedEnvironment day("SOURCE_DATE_EPOCH", kGoldenSourceDateEpoch);
    TempDir work;
    for (const char* chart : {"chart.pdf", "chart.tif"}) {
        const ConverterRun run =
            runConverter({"--make-chart", chart, "--steps", "17", "--instrument", "strip-8mm",
                          "--paper", "A4", "--seed", "12"},
                         work.path());
        ASSERT_EQ(run.exitStatus, 0) << run.standardError;
        EXPECT_EQ(run.standardError, "");
    }
    const std::string name = "chart-17-strip-8mm-a4";
    for (const char* chartTemplate : {"chart.pdf.cgats", "chart.tif.cgats"}) {
        EXPECT_EQ(readBytes(work.path() / chartTemplate), readBytes(kExpected / (name + ".cgats")))
            << chartTemplate;
    }
    EXPECT_EQ(readBytes(work.path() / "chart.pdf"), readBytes(kExpected / (name + ".pdf")));
    EXPECT_EQ(fnv1a64(readBytes(work.path() / "chart.tif")) + "\n",
              readBytes(kExpected / (name + ".tif.fnv1a64")));
}

}  // namespace
}  // namespace quendal::test
