// Malformed inputs and failing outputs, each through a whole run of the converter: every one is
// answered with the window's message, and no run crashes or leaves a wrong or partial file.
#include <gtest/gtest.h>

#include <cerrno>

#ifndef _WIN32
#include <unistd.h>
#endif

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>

#include "cli/converter_process.h"
#include "support/locale_expectations.h"
#include "support/temp_dir.h"

namespace quendal::test {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using Lines = std::vector<std::string>;

const std::string kSample = std::string(QUENDAL_EXAMPLES_DIR) + "/ramps-17.den.txt";
const std::string kInput = "in.den.txt";
const std::string kFileError = "Density (input) file error.";
const std::string kCalculationError = "Density (input) calculation error.";
const std::string kOutputError = "Quendal Calibration (output) file error.";
constexpr std::size_t kMiB = 1024 * 1024;

std::string expectedCurves() {
    return curvesAsWrittenHere(
        readBytes(std::string(QUENDAL_FIXTURES_DIR) + "/expected/ramps-17_calibrationCurves"));
}

Lines reported(const Lines& messages) {
    Lines lines;
    for (const std::string& message : messages) {
        lines.push_back("quendal-convert: " + kInput + ": " + message);
    }
    return lines;
}

// The sample with the first occurrence of `from` replaced.
std::string sampleWith(const std::string& from, const std::string& to) {
    std::string text = readBytes(kSample);
    const std::size_t at = text.find(from);
    if (at == std::string::npos) {
        throw std::logic_error("not in the sample: " + from);
    }
    return text.replace(at, from.size(), to);
}

// The sample in UTF-16 little-endian after its mark (the sample is ASCII).
std::string sampleInUtf16() {
    std::string bytes = "\xFF\xFE";
    for (const char c : readBytes(kSample)) {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

std::string binaryJunk() {
    std::string bytes;
    for (int round = 0; round < 16; ++round) {
        for (int b = 0; b < 256; ++b) {
            bytes += static_cast<char>((b * 37 + round) % 256);
        }
    }
    return bytes;
}

// Second data row of the sample: "2<TAB>K6<TAB>0.32<TAB>0.33<TAB>0.31<TAB>0.32".
const std::string kSecondRow = "2\tK6\t0.32\t0.33\t0.31\t0.32";

struct BadInput {
    const char* what;
    std::function<std::string()> bytes;
    Lines messages;  // empty: converts as the sample does
};

// The message with what is wrong in the input, as the converter's line carries it.
std::string because(const std::string& message, const std::string& reason) {
    return message + " (" + reason + ")";
}

const std::string kNoHeader =
    because(kFileError, kInput +
                            ": no line is the column header: SAMPLE_ID, SAMPLE_NAME, D_RED, "
                            "D_GREEN, D_BLUE and D_VIS, each followed by one tab");
const std::string kOneBlackRead =
    because(kCalculationError, kInput + ": only 1 of the 17 black densities could be read");

const BadInput kBadInputs[] = {
    {"empty file", [] { return std::string(); }, {kNoHeader}},
    {"binary junk", binaryJunk, {kNoHeader}},
    {"NUL bytes only", [] { return std::string(4096, '\0'); }, {kNoHeader}},
    {"a NUL byte in the column header",
     [] { return sampleWith("SAMPLE_NAME\t", "SAMPLE_NAME\0\t"s); },
     {kNoHeader}},
    // A NUL byte is no blank: the reading no longer fills its field.
    {"a NUL byte beside a tab in a data row",
     [] { return sampleWith(kSecondRow, "2\tK6\t0.32\0\t0.33\t0.31\t0.32"s); },
     {because(kFileError, kInput + ", line 12, D_RED: \"0.32\\x00\" is not a plain number"),
      kOneBlackRead}},
    {"a reading that overflows a double",
     [] { return sampleWith(kSecondRow, "2\tK6\t0.32\t0.33\t0.31\t1E999"); },
     {because(kFileError, kInput + ", line 12, D_VIS: \"1E999\" is not a number"), kOneBlackRead}},
    {"a reading that is not a number",
     [] { return sampleWith(kSecondRow, "2\tK6\tabc\t0.33\t0.31\t0.32"); },
     {because(kFileError, kInput + ", line 12, D_RED: \"abc\" is not a number"), kOneBlackRead}},
    {"a data row of 1 MB",
     [] { return sampleWith(kSecondRow, std::string(kMiB, 'x')); },
     {because(kFileError, kInput + ", line 12, SAMPLE_NAME: the row is cut after 4096 characters, "
                                   "before this column"),
      kOneBlackRead}},
    // Only the first characters of a row are read; its readings come first.
    {"a data row padded to 1 MB",
     [] { return sampleWith(kSecondRow, kSecondRow + std::string(kMiB, ' ')); },
     {}},
    {"a comment line of 1 MB",
     [] { return sampleWith("CGATS.17\r\n", "CGATS.17\r\n" + std::string(kMiB, '#') + "\r\n"); },
     {}},
    {"invalid UTF-8 after a UTF-8 mark",
     [] { return "\xEF\xBB\xBF" + readBytes(kSample) + "\xC3\x28"; },
     {"The file is not valid UTF-8 text."}},
    // The odd byte reads as a replacement character on a line of its own.
    {"UTF-16 with an odd byte count", [] { return sampleInUtf16() + "\x41"; }, {}},
    // A decimal comma among full stops, or readings a comma file does not tell apart: refused,
    // never converted shifted.
    {"a reading with a decimal comma among full stops",
     [] { return sampleWith(kSecondRow, "2\tK6\t0.32\t0,33\t0.31\t0.32"); },
     {because(kFileError,
              kInput + ", line 12, D_GREEN: \"0,33\" uses a comma as decimal separator"),
      kOneBlackRead}},
    {"decimal commas in a row that semicolons separate",
     [] {
         std::string text =
             readBytes(std::string(QUENDAL_FIXTURES_DIR) + "/comma-decimals.den.txt");
         const std::string row = "2\tK6\t0,32\t0,33\t0,31\t0,32";
         return text.replace(text.find(row), row.size(), "2;K6;0,32;0,33;0,31;0,32");
     },
     {because(kFileError, kInput + ", line 12, SAMPLE_NAME: the row ends before this column"),
      kOneBlackRead}},
    {"a sample name of two words",
     [] { return readBytes(std::string(QUENDAL_FIXTURES_DIR) + "/two-word-name.den.txt"); },
     {because(kFileError, kInput + ", line 36: the sample name \"Cyan 50%\" splits into two words, "
                                   "so the readings do not stand in their columns"),
      because(kCalculationError, kInput + ": only 8 of the 17 cyan densities could be read")}},
    {"a reading with a signed exponent",
     [] { return readBytes(std::string(QUENDAL_FIXTURES_DIR) + "/signed-exponent.den.txt"); },
     {because(kFileError, kInput + ", line 63, D_RED: \"6.0E-2\" is not a plain number"),
      because(kCalculationError, kInput + ": only 1 of the 17 yellow densities could be read")}},
    {"no patch count fits",
     [] { return sampleWith(kSecondRow + "\r\n", ""); },
     {because(kFileError,
              kInput + ": 67 data rows: no patch count fits (17, 33, ... 241 per ink)")}},
    {"no BEGIN_DATA line",
     [] { return sampleWith("BEGIN_DATA\r\n", "BEGIN_DATA_\r\n"); },
     {because(kFileError, kInput + ": no line reads BEGIN_DATA")}},
};

class BadInputs : public ::testing::Test {
  protected:
    TempDir work;
};

TEST_F(BadInputs, AreReportedAndWriteNothing) {
    for (const BadInput& c : kBadInputs) {
        SCOPED_TRACE(c.what);
        writeBytes(work.path() / kInput, c.bytes());
        const ConverterRun run = runConverter({"-o", "out", kInput}, work.path());
        EXPECT_EQ(linesOf(run.standardError), reported(c.messages));
        if (c.messages.empty()) {
            EXPECT_EQ(run.exitStatus, 0);
            EXPECT_EQ(readBytes(work.path() / "out"), expectedCurves());
        } else {
            EXPECT_EQ(run.exitStatus, 1);
            EXPECT_EQ(namesIn(work.path()), std::set<std::string>{kInput});
        }
        fs::remove(work.path() / "out");
    }
}

TEST_F(BadInputs, TooLargeFilesAreRefusedUnread) {
    // 100 MB on disk, sparse so that the test stays fast: the size alone refuses it.
    writeBytes(work.path() / kInput, "");
    fs::resize_file(work.path() / kInput, 100 * kMiB);
    const ConverterRun file = runConverter({"-o", "out", kInput}, work.path());
    EXPECT_EQ(file.exitStatus, 1);
    EXPECT_EQ(linesOf(file.standardError),
              reported({"The file \"in.den.txt\" is too large to be a density file."}));

#ifndef _WIN32
    // A device without end is read up to the limit, no further.
    const ConverterRun device = runConverter({"-o", "out", "/dev/zero"}, work.path());
    EXPECT_EQ(device.exitStatus, 1);
    EXPECT_EQ(linesOf(device.standardError),
              Lines{"quendal-convert: /dev/zero: The file \"/dev/zero\" is too large to be a "
                    "density file."});
#endif
    EXPECT_EQ(namesIn(work.path()), std::set<std::string>{kInput});
}

// ---------------------------------------------------------------------------------------------
// Outputs that cannot be written

class FailingOutputs : public ::testing::Test {
  protected:
    FailingOutputs() { fs::copy_file(kSample, work.path() / kInput); }

    ConverterRun convertTo(const std::string& output, const ConverterLimits& limits = {}) {
        return runConverter({"-o", output, kInput}, work.path(), {}, limits);
    }

    TempDir work;
};

TEST_F(FailingOutputs, AFolderIsLeftAsItWas) {
    fs::create_directory(work.path() / "out");
    writeBytes(work.path() / "out" / "inside", "old");
    const ConverterRun run = convertTo("out");
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(linesOf(run.standardError),
              reported({kOutputError + " (out: " + systemText(EISDIR) + ")"}));
    EXPECT_EQ(namesIn(work.path() / "out"), std::set<std::string>{"inside"});
    EXPECT_EQ(namesIn(work.path()), (std::set<std::string>{kInput, "out"}));
}

// File-size limits and device files are POSIX's.
#ifndef _WIN32
TEST_F(FailingOutputs, AWriteFailingPartWayLeavesNoFileOrTheOldOneWhole) {
    // One block of 512 bytes, fewer than the curves need: the write fails after its first part.
    ConverterLimits oneBlock;
    oneBlock.fileSizeBlocks = 1;
    ASSERT_GT(expectedCurves().size(), 512u);

    const ConverterRun fresh = convertTo("out", oneBlock);
    EXPECT_EQ(fresh.exitStatus, 1);
    EXPECT_EQ(linesOf(fresh.standardError),
              reported({kOutputError + " (out: " + systemText(EFBIG) + ")"}));
    EXPECT_EQ(namesIn(work.path()), std::set<std::string>{kInput});

    writeBytes(work.path() / "out", "keep me\r\n");
    const ConverterRun existing = convertTo("out", oneBlock);
    EXPECT_EQ(existing.exitStatus, 1);
    EXPECT_EQ(linesOf(existing.standardError),
              reported({kOutputError + " (out: " + systemText(EFBIG) + ")"}));
    EXPECT_EQ(readBytes(work.path() / "out"), "keep me\r\n");
    EXPECT_EQ(namesIn(work.path()), (std::set<std::string>{kInput, "out"}));

    // Without the limit the same run writes the file.
    EXPECT_EQ(convertTo("out").exitStatus, 0);
    EXPECT_EQ(readBytes(work.path() / "out"), expectedCurves());
}

TEST_F(FailingOutputs, DevicesAreWrittenDirectlyAndStayDevices) {
    const ConverterRun null = convertTo("/dev/null");
    EXPECT_EQ(null.exitStatus, 0);
    EXPECT_EQ(null.standardError, "");
    EXPECT_TRUE(fs::is_character_file("/dev/null"));

    const ConverterRun stdOut = convertTo("/dev/stdout");
    EXPECT_EQ(stdOut.exitStatus, 0);
    EXPECT_EQ(stdOut.standardError, "");
    EXPECT_EQ(stdOut.standardOutput, expectedCurves());
    EXPECT_TRUE(fs::is_symlink("/dev/stdout"));
    EXPECT_EQ(namesIn(work.path()), std::set<std::string>{kInput});
}

TEST_F(FailingOutputs, ASaveIsOnDiskBeforeItTakesTheNameAndTheNameAfter) {
    const std::string log = (work.path() / "probe.log").string();
    writeBytes(work.path() / "out", "old");
    ConverterLimits limits;
    limits.environment = withSaveProbe({"QUENDAL_SAVE_PROBE_LOG=" + log});
    const ConverterRun run = convertTo("out", limits);
    EXPECT_EQ(run.exitStatus, 0) << run.standardError;
    EXPECT_EQ(readBytes(work.path() / "out"), expectedCurves());
    EXPECT_EQ(linesOf(readBytes(log)), (Lines{"fsync file", "rename", "fsync folder"}));
}

TEST_F(FailingOutputs, ASignalDuringASaveRemovesTheTemporaryFile) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        writeBytes(work.path() / "out", "keep me");
        ConverterLimits limits;
        limits.environment = withSaveProbe({"QUENDAL_SAVE_PROBE_SIGNAL=" + std::to_string(signal)});
        const ConverterRun run = convertTo("out", limits);
        EXPECT_EQ(run.exitStatus, 128 + signal);  // as the shell reports a process it ended
        EXPECT_EQ(readBytes(work.path() / "out"), "keep me");
        EXPECT_EQ(namesIn(work.path()), (std::set<std::string>{kInput, "out"}));
    }
}

TEST_F(FailingOutputs, AFileTheCallerMayNotWriteIsLeftAloneAndSaysWhy) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "running the converter as nobody needs the superuser";
    }
    fs::permissions(work.path(), fs::perms::all);  // nobody may create and rename here
    writeBytes(work.path() / "out", "the superuser's");
    ConverterLimits limits;
    limits.asNobody = true;
    const ConverterRun run = convertTo("out", limits);
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(linesOf(run.standardError),
              reported({kOutputError + " (out: " + systemText(EACCES) + ")"}));
    EXPECT_EQ(readBytes(work.path() / "out"), "the superuser's");
    EXPECT_EQ(namesIn(work.path()), (std::set<std::string>{kInput, "out"}));
}
#endif

}  // namespace
}  // namespace quendal::test
