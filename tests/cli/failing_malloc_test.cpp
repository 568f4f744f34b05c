// Whole runs of the built converter with the failing-malloc library preloaded: one allocation of
// C or C++ code fails in each run (glibc's stdio and iconv, Little CMS, operator new), from the
// start of main to its end. No run may end by a signal, every input that was not written is
// named in a one-line message, and the other input still runs.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/converter_process.h"
#include "cli/failed_allocation_run.h"
#include "support/measurement_files.h"
#include "support/temp_dir.h"

namespace quendal::test {
namespace {

namespace fs = std::filesystem;

// Every allocation of a run, or a spread over them: two batches of runs stay within a minute.
constexpr std::uint64_t kMostRuns = 500;

class ConverterFailingMalloc : public ::testing::Test {
  protected:
    ConverterFailingMalloc() {
        fs::create_directories(work.path() / "in");
        fs::create_directories(work.path() / "out");
    }

    // A run of the converter with allocation `nth` failing (0: none); the count reached goes to
    // the file `countFile` when one is named.
    ConverterRun run(std::uint64_t nth, const std::string& countFile = {}) const {
        ConverterLimits limits;
        limits.environment = {"LD_PRELOAD=" QUENDAL_FAILING_MALLOC,
                              "QUENDAL_FAILING_MALLOC_NTH=" + std::to_string(nth)};
        if (!countFile.empty()) {
            limits.environment.push_back("QUENDAL_FAILING_MALLOC_COUNT=" + countFile);
        }
        for (const fs::path& output : batch.outputs) {
            fs::remove(output);
        }
        return runConverter(args, work.path(), "C", limits);
    }

    // Runs the batch once counting, then once for each allocation counted (or a spread).
    void failEachAllocation() {
        const std::string countFile = (work.path() / "count").string();
        const ConverterRun clean = run(0, countFile);
        ASSERT_EQ(clean.exitStatus, 0) << clean.standardError;
        const std::uint64_t total = std::stoull(readBytes(countFile));
        ASSERT_GT(total, 0u);
        const std::uint64_t stride = (total + kMostRuns - 1) / kMostRuns;
        for (std::uint64_t nth = 1; nth <= total; nth += stride) {
            SCOPED_TRACE("allocation " + std::to_string(nth) + " of " + std::to_string(total));
            const ConverterRun failed = run(nth);
            checkFailedAllocationRun(failed.exitStatus, linesOf(failed.standardError), batch);
            if (::testing::Test::HasFailure()) {
                break;  // the first is enough to read
            }
        }
    }

    TempDir work;
    std::vector<std::string> args;
    ConverterBatch batch;
};

std::string expected(const std::string& name) {
    return readBytes(std::string(QUENDAL_FIXTURES_DIR) + "/expected/" + name +
                     "_calibrationCurves");
}

TEST_F(ConverterFailingMalloc, DensityFilesWithTheRampReport) {
    fs::copy_file(std::string(QUENDAL_EXAMPLES_DIR) + "/ramps-17.den.txt",
                  work.path() / "in/a.den.txt");
    fs::copy_file(std::string(QUENDAL_EXAMPLES_DIR) + "/ramps-33.den.txt",
                  work.path() / "in/b.den.txt");
    args = {"--report", "-d", "out", "in/a.den.txt", "in/b.den.txt"};
    batch = {{"in/a.den.txt", "in/b.den.txt"},
             {work.path() / "out/a_calibrationCurves", work.path() / "out/b_calibrationCurves"},
             {expected("ramps-17"), expected("ramps-33")}};
    failEachAllocation();
}

// The import reads measurement files through many allocations: their failures read as ours do.
TEST_F(ConverterFailingMalloc, MeasurementFilesImported) {
    SpectralChartShape shape;
    shape.levels = {0, 10, 40, 70, 100};
    shape.firstNm = 400;
    shape.lastNm = 700;
    writeBytes(work.path() / "in/a.txt", spectralChart(shape));
    shape.levels = {0, 20, 50, 80, 100};
    writeBytes(work.path() / "in/b.txt", spectralChart(shape));
    args = {"--import", "-d", "out", "in/a.txt", "in/b.txt"};
    batch = {{"in/a.txt", "in/b.txt"},
             {work.path() / "out/a_calibrationCurves", work.path() / "out/b_calibrationCurves"},
             {}};
    // What each file makes when nothing fails; the import's own tests check that it is right.
    const ConverterRun clean = run(0);
    ASSERT_EQ(clean.exitStatus, 0) << clean.standardError;
    batch.wanted = {readBytes(batch.outputs[0]), readBytes(batch.outputs[1])};
    ASSERT_NE(batch.wanted[0], batch.wanted[1]);
    failEachAllocation();
}

}  // namespace
}  // namespace quendal::test
