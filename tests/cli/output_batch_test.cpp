// A batch of inputs through whole runs of the converter: its outputs are flushed together, every
// one of them is in place and on disk when the run exits 0, and a run broken off or failing
// midway leaves each earlier file as it was and no temporary file behind. The runs are watched
// and broken off by the save probe, which flushes nothing itself.
#include "cli/output_batch.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "cli/converter_process.h"
#include "support/temp_dir.h"

namespace quendal::test {
namespace {

#ifndef _WIN32

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

std::string expected(const std::string& name) {
    return readBytes(std::string(QUENDAL_FIXTURES_DIR) + "/expected/" + name +
                     "_calibrationCurves");
}

std::string example(const std::string& name) {
    return readBytes(std::string(QUENDAL_EXAMPLES_DIR) + "/" + name + ".den.txt");
}

// Three inputs into out/: a and b replace files of a run before, c is new. b has 33 steps per
// ink, so its curves are twice as long as the others'.
class Batch : public ::testing::Test {
  protected:
    Batch() {
        fs::create_directories(work.path() / "in");
        fs::create_directories(work.path() / "out");
        writeBytes(work.path() / "in/a.den.txt", example("ramps-17"));
        writeBytes(work.path() / "in/b.den.txt", example("ramps-33"));
        writeBytes(work.path() / "in/c.den.txt", example("ramps-17"));
        writeBytes(work.path() / "out/a_calibrationCurves", "a of last week");
        writeBytes(work.path() / "out/b_calibrationCurves", "b of last week");
    }

    ConverterRun convert(const ConverterLimits& limits = {}) {
        return runConverter({"-d", "out", "in/a.den.txt", "in/b.den.txt", "in/c.den.txt"},
                            work.path(), "C", limits);
    }

    ConverterRun convertProbed(std::vector<std::string> environment) {
        ConverterLimits limits;
        limits.environment = withSaveProbe(std::move(environment));
        return convert(limits);
    }

    void expectOutputsAsBefore() {
        EXPECT_EQ(readBytes(work.path() / "out/a_calibrationCurves"), "a of last week");
        EXPECT_EQ(readBytes(work.path() / "out/b_calibrationCurves"), "b of last week");
        EXPECT_EQ(namesIn(work.path() / "out"),
                  (std::set<std::string>{"a_calibrationCurves", "b_calibrationCurves"}));
    }

    TempDir work;
};

TEST_F(Batch, IsFlushedOnceAndEveryOutputIsOnDiskAtExit) {
    const std::string log = (work.path() / "probe.log").string();
    const ConverterRun run = convertProbed({"QUENDAL_SAVE_PROBE_LOG=" + log});
    ASSERT_EQ(run.exitStatus, 0) << run.standardError;

    // Read back as the run left them: the probe flushes nothing, nor does this test.
    EXPECT_EQ(readBytes(work.path() / "out/a_calibrationCurves"), expected("ramps-17"));
    EXPECT_EQ(readBytes(work.path() / "out/b_calibrationCurves"), expected("ramps-33"));
    EXPECT_EQ(readBytes(work.path() / "out/c_calibrationCurves"), expected("ramps-17"));
    EXPECT_EQ(namesIn(work.path() / "out"),
              (std::set<std::string>{"a_calibrationCurves", "b_calibrationCurves",
                                     "c_calibrationCurves"}));

    // Every temporary file flushed before any takes its name, the folder once after the last.
    // A file system that cannot flush all its files in one call flushes each by itself.
    const Lines flushOfAll{"syncfs"};
    const Lines flushOfEach(3, "fsync file");
    const Lines renames(3, "rename");
    Lines done = linesOf(readBytes(log));
    ASSERT_GE(done.size(), 5u);
    const Lines flushes(done.begin(), done.end() - 4);
    EXPECT_TRUE(flushes == flushOfAll || flushes == flushOfEach) << readBytes(log);
    EXPECT_EQ(Lines(done.end() - 4, done.end() - 1), renames);
    EXPECT_EQ(done.back(), "fsync folder");
}

TEST_F(Batch, ASignalMidwayLeavesEveryEarlierOutputAsItWas) {
    // While the second output is being written, and once all three wait to be flushed.
    const std::string moments[] = {"QUENDAL_SAVE_PROBE_AT_TEMPORARY=2",
                                   "QUENDAL_SAVE_PROBE_AT_FLUSH=1"};
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        for (const std::string& moment : moments) {
            SCOPED_TRACE(std::to_string(signal) + " " + moment);
            const ConverterRun run =
                convertProbed({"QUENDAL_SAVE_PROBE_SIGNAL=" + std::to_string(signal), moment});
            EXPECT_EQ(run.exitStatus, 128 + signal);  // as the shell reports a process it ended
            expectOutputsAsBefore();
        }
    }
}

TEST_F(Batch, AFullDiskMidwayFailsThatOutputAloneAndKeepsItsEarlierFile) {
    // Room for a curves file of 17 steps per ink, not for b's of 33.
    ConverterLimits fourBlocks;
    fourBlocks.fileSizeBlocks = 4;
    ASSERT_LT(expected("ramps-17").size(), 4 * 512u);
    ASSERT_GT(expected("ramps-33").size(), 4 * 512u);

    const ConverterRun run = convert(fourBlocks);
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(linesOf(run.standardError),
              Lines{"quendal-convert: in/b.den.txt: Quendal Calibration (output) file error. "
                    "(out/b_calibrationCurves: File too large)"});
    EXPECT_EQ(readBytes(work.path() / "out/a_calibrationCurves"), expected("ramps-17"));
    EXPECT_EQ(readBytes(work.path() / "out/b_calibrationCurves"), "b of last week");
    EXPECT_EQ(readBytes(work.path() / "out/c_calibrationCurves"), expected("ramps-17"));
    EXPECT_EQ(namesIn(work.path() / "out"),
              (std::set<std::string>{"a_calibrationCurves", "b_calibrationCurves",
                                     "c_calibrationCurves"}));
}

// An archive converted overnight and broken off in its second group keeps the first.
TEST(BatchOfGroups, ABrokenOffRunKeepsEveryGroupCommittedBeforeIt) {
    TempDir work;
    fs::create_directories(work.path() / "in");
    fs::create_directories(work.path() / "out");
    const std::string sample = example("ramps-17");
    std::vector<std::string> args{"-d", "out"};
    const std::size_t inputs = cli::kOutputsPerFlush + 2;
    for (std::size_t i = 0; i < inputs; ++i) {
        const std::string name = "in/r" + std::to_string(10000 + i) + ".den.txt";
        writeBytes(work.path() / name, sample);
        args.push_back(name);
    }
    ConverterLimits limits;
    limits.environment = withSaveProbe(
        {"QUENDAL_SAVE_PROBE_SIGNAL=" + std::to_string(SIGTERM),
         "QUENDAL_SAVE_PROBE_AT_TEMPORARY=" + std::to_string(cli::kOutputsPerFlush + 1)});
    const ConverterRun run = runConverter(args, work.path(), "C", limits);
    EXPECT_EQ(run.exitStatus, 128 + SIGTERM);

    std::set<std::string> written;
    for (std::size_t i = 0; i < cli::kOutputsPerFlush; ++i) {
        written.insert("r" + std::to_string(10000 + i) + "_calibrationCurves");
    }
    EXPECT_EQ(namesIn(work.path() / "out"), written);
    const std::string wanted = expected("ramps-17");
    for (const std::string& name : written) {
        ASSERT_EQ(readBytes(work.path() / "out" / name), wanted) << name;
    }
}

#endif

}  // namespace
}  // namespace quendal::test
