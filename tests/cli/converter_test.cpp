/*
 * Runs the converter from the command line and checks its exit status, its messages and the files
 * it leaves. The tests expect status 0 when every input was converted, even with a warning, 1 when
 * an input failed, and 2 for a wrong command line. Expected curves and reports are stored once and
 * adapted to the locale of the test before they are compared, while system error texts are asked
 * for at run time. Messages are compared as lines without their line ends, but reports on standard
 * output are compared whole, with the line ends of the console.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>

#include <filesystem>
#include <iterator>
#include <string>
#include <string_view>

#include "cli/converter_process.h"
#include "support/density_text.h"
#include "support/locale_expectations.h"
#include "support/temp_dir.h"

namespace quendal::test {
namespace {

namespace fs = std::filesystem;

// Strings rather than paths, because the tests put them both into arguments and into expected
// messages, where the converter repeats an input path just as it was given.
const std::string kExamples = QUENDAL_EXAMPLES_DIR;
const std::string kFixtures = QUENDAL_FIXTURES_DIR;
using Lines = std::vector<std::string>;

// For a test that sets the locale itself; the tests that run in the user's locale compare with
// expected() instead.
std::string expectedUnderC(const std::string& name) {
    return readBytes(kFixtures + "/expected/" + name + "_calibrationCurves");
}

// The expected curves file as the converter writes it in the test's locale.
std::string expected(const std::string& name) {
    return curvesAsWrittenHere(expectedUnderC(name));
}

// "PATH: REASON" with the system's reason for an errno value, as the converter words it here.
std::string because(const std::string& path, int errorNumber) {
    // The system's wording differs between platforms and languages, so the tests ask for it
    // instead of spelling it out.
    return path + ": " + systemText(errorNumber);
}

class Converter : public ::testing::Test {
  protected:
    // GoogleTest builds a new fixture object for each test, so no test finds files that another
    // one left here.
    TempDir work;
};

TEST_F(Converter, WritesEveryExampleToTheDefaultName) {
    // Both runs share one work folder and one default output name, so the second must also replace
    // the file that the first left.
    for (const std::string name : {"ramps-17", "ramps-33"}) {
        SCOPED_TRACE(name);
        const ConverterRun run = runConverter({kExamples + "/" + name + ".den.txt"}, work.path());
        EXPECT_EQ(run.exitStatus, 0);
        EXPECT_EQ(run.standardError, "");
        EXPECT_EQ(run.standardOutput, "");
        EXPECT_EQ(readBytes(work.path() / "densitometry_calibrationCurves"), expected(name));
    }
}

#ifndef _WIN32  // Windows takes its code page from the system, never from LC_ALL
TEST_F(Converter, MarksUtf8OutputUnderAUtf8Locale) {
    const ConverterRun run =
        runConverter({"-o", "-", kExamples + "/ramps-17.den.txt"}, work.path(), "C.UTF-8");
    EXPECT_EQ(run.exitStatus, 0);
    // The three bytes in front are the UTF-8 byte order mark. The rest is compared with the stored
    // text unconverted, because C.UTF-8 differs from C in its encoding and not in how numbers are
    // written.
    EXPECT_EQ(run.standardOutput, "\xEF\xBB\xBF" + expectedUnderC("ramps-17"));
}
#endif

TEST_F(Converter, WritesToStandardOutputOnRequest) {
    const ConverterRun run =
        runConverter({"-o", "-", kExamples + "/ramps-33.den.txt"}, work.path());
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.standardOutput, expected("ramps-33"));
    // Output sent to standard output must not leave a file under the default name as well.
    EXPECT_TRUE(fs::is_empty(work.path()));
}

TEST_F(Converter, ReportsABadRowTwiceAndWritesNothing) {
    const std::string input = kExamples + "/ramps-17-bad-row.den.txt";
    const ConverterRun run = runConverter({"-o", "out", input}, work.path());
    EXPECT_EQ(run.exitStatus, 1);
    // The first line names the place, the second the consequence. Black and cyan fill 17 rows each
    // before magenta, so the seventh magenta row is data row 2 * 17 + 7 = 41; reading that stops
    // there leaves the 6 magenta densities the message counts.
    EXPECT_EQ(linesOf(run.standardError),
              (Lines{"quendal-convert: " + input +
                         ": Density (input) file error. (ramps-17-bad-row.den.txt, line 51, D_VIS: "
                         "the row ends before this column)",
                     "quendal-convert: " + input +
                         ": Density (input) calculation error. (ramps-17-bad-row.den.txt: only 6 "
                         "of the 17 magenta densities could be read)"}));
    EXPECT_FALSE(fs::exists(work.path() / "out"));
}

TEST_F(Converter, BadInputLeavesAnExistingOutputAlone) {
    // An output emptied before its input had been read would lose this text, which is how the test
    // notices a file opened too early.
    writeBytes(work.path() / "out", "keep me");
    const struct {
        const char* what;
        std::string input;
        std::string message;
    } cases[] = {
        {"missing file", "missing.den.txt",
         "Density (input) file error. (" + because("missing.den.txt", ENOENT) + ")"},
        {"folder", ".", "Density (input) file error. (" + because(".", EISDIR) + ")"},
        {"no header", kExamples + "/../README.md",
         "Density (input) file error. (README.md: no line is the column header: SAMPLE_ID, "
         "SAMPLE_NAME, D_RED, D_GREEN, D_BLUE and D_VIS, each followed by one tab)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ConverterRun run = runConverter({"-o", "out", c.input}, work.path());
        EXPECT_EQ(run.exitStatus, 1);
        // The message begins with the input as it was typed; for a fault in the content, the
        // reason in brackets gives only the file name, as README.md shows.
        EXPECT_EQ(linesOf(run.standardError),
                  Lines{"quendal-convert: " + c.input + ": " + c.message});
        EXPECT_EQ(readBytes(work.path() / "out"), "keep me");
    }
}

TEST_F(Converter, ReportsAnUnreadableFileAsTheWindowsDefaultHandlerWould) {
    // After the byte order mark, C3 opens a two-byte sequence, but 28 is not a continuation byte
    // (those run from 80 to BF), so the text is not valid UTF-8.
    writeBytes(work.path() / "broken.den.txt", "\xEF\xBB\xBF\xC3\x28");
    const ConverterRun run = runConverter({"broken.den.txt"}, work.path());
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(linesOf(run.standardError),
              Lines{"quendal-convert: broken.den.txt: The file is not valid UTF-8 text."});
}

TEST_F(Converter, ReportsAFailedWrite) {
    const ConverterRun run =
        runConverter({"-o", "no/such/folder/out", kExamples + "/ramps-17.den.txt"}, work.path());
    EXPECT_EQ(run.exitStatus, 1);
    // The line starts with the input although the output failed; the path that could not be
    // written stands in the reason.
    EXPECT_EQ(linesOf(run.standardError),
              Lines{"quendal-convert: " + kExamples +
                    "/ramps-17.den.txt: Quendal Calibration (output) file error. "
                    "(" +
                    because("no/such/folder/out", ENOENT) + ")"});
}

TEST_F(Converter, ConvertsSeveralInputsAndCarriesOnPastAFailure) {
    fs::create_directory(work.path() / "out");
    // The missing file stands between two good ones, so the output of the last shows that the run
    // went on after the failure, while the exit status still reports it.
    const ConverterRun run = runConverter({"-d", "out", kExamples + "/ramps-17.den.txt",
                                           "missing.den.txt", kExamples + "/ramps-33.den.txt"},
                                          work.path());
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(linesOf(run.standardError),
              Lines{"quendal-convert: missing.den.txt: Density (input) file error. "
                    "(" +
                    because("missing.den.txt", ENOENT) + ")"});
    // An output in a folder is named after its input: .den.txt is taken off and _calibrationCurves
    // put on.
    EXPECT_EQ(readBytes(work.path() / "out/ramps-17_calibrationCurves"), expected("ramps-17"));
    EXPECT_EQ(readBytes(work.path() / "out/ramps-33_calibrationCurves"), expected("ramps-33"));
    EXPECT_FALSE(fs::exists(work.path() / "out/missing_calibrationCurves"));
}

TEST_F(Converter, SeveralInputsDefaultToTheCurrentFolder) {
    // With neither -o nor -d, a single input goes to densitometry_calibrationCurves. Several
    // inputs would overwrite one another there, so each is named after its input instead.
    const ConverterRun run = runConverter(
        {kExamples + "/ramps-17.den.txt", kExamples + "/ramps-33.den.txt"}, work.path());
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_TRUE(fs::exists(work.path() / "ramps-17_calibrationCurves"));
    EXPECT_TRUE(fs::exists(work.path() / "ramps-33_calibrationCurves"));
}

TEST_F(Converter, RefusesAnInputWhoseOutputAnEarlierOneWrote) {
    fs::create_directory(work.path() / "other");
    // The copy holds other readings under the same base name. Both inputs therefore lead to
    // ramps-17_calibrationCurves, and the content shows which of them wrote it.
    fs::copy_file(kExamples + "/ramps-33.den.txt", work.path() / "other/ramps-17.den.txt");
    const ConverterRun run =
        runConverter({kExamples + "/ramps-17.den.txt", "other/ramps-17.den.txt"}, work.path());
    EXPECT_EQ(run.exitStatus, 1);
    ASSERT_EQ(linesOf(run.standardError).size(), 1u);
    EXPECT_NE(run.standardError.find("other/ramps-17.den.txt: not written"), std::string::npos);
    EXPECT_EQ(readBytes(work.path() / "ramps-17_calibrationCurves"), expected("ramps-17"));
}

TEST_F(Converter, RefusesEveryLaterInputOfAnOutputAlreadyWritten) {
    fs::create_directories(work.path() / "in/sub");
    fs::create_directory(work.path() / "out");
    fs::copy_file(kExamples + "/ramps-17.den.txt", work.path() / "in/a.den.txt");
    // The suffix is taken off in capitals too, so this file also leads to a_calibrationCurves. It
    // holds the 33-step readings, so an overwrite would show in the last check.
    fs::copy_file(kExamples + "/ramps-33.den.txt", work.path() / "in/sub/a.DEN.TXT");
    // The third input is the first file again by a detour. It is refused as well, because what
    // counts is the output it leads to.
    const ConverterRun run = runConverter(
        {"-d", "out/../out", "in/a.den.txt", "in/sub/a.DEN.TXT", "in/sub/../a.den.txt"},
        work.path());
    EXPECT_EQ(run.exitStatus, 1);
    // The message shows the folder as it was typed, not shortened to out. Joining through fs::path
    // gives the separator of the platform before the file name.
    const std::string written = (fs::path("out/../out") / "a_calibrationCurves").string();
    EXPECT_EQ(linesOf(run.standardError),
              (Lines{"quendal-convert: in/sub/a.DEN.TXT: not written: an earlier input already "
                     "wrote " +
                         written,
                     "quendal-convert: in/sub/../a.den.txt: not written: an earlier input "
                     "already wrote " +
                         written}));
    EXPECT_EQ(readBytes(work.path() / "out/a_calibrationCurves"), expected("ramps-17"));
}

TEST_F(Converter, AnInputWhoseOutputNothingWroteYetIsNotRefused) {
    fs::create_directories(work.path() / "a/x.den.txt");  // a folder: cannot be read
    fs::create_directories(work.path() / "b");
    fs::create_directory(work.path() / "out");
    fs::copy_file(kExamples + "/ramps-17.den.txt", work.path() / "b/x.den.txt");
    // An output counts as taken only once it has been written. The folder a/x.den.txt fails and
    // writes nothing, so b/x.den.txt may still write x_calibrationCurves, and only its repetition
    // as ./b/x.den.txt is refused.
    const ConverterRun run =
        runConverter({"-d", "out", "a/x.den.txt", "b/x.den.txt", "./b/x.den.txt"}, work.path());
    EXPECT_EQ(run.exitStatus, 1);
    EXPECT_EQ(linesOf(run.standardError),
              (Lines{"quendal-convert: a/x.den.txt: Density (input) file error. (" +
                         because("a/x.den.txt", EISDIR) + ")",
                     "quendal-convert: ./b/x.den.txt: not written: an earlier input already "
                     "wrote " +
                         (fs::path("out") / "x_calibrationCurves").string()}));
    EXPECT_EQ(readBytes(work.path() / "out/x_calibrationCurves"), expected("ramps-17"));
}

// Names beyond any one ANSI code page (UTF-8 on Windows, the system's bytes elsewhere): converted
// to an output named after them, and named in messages as they are.
TEST_F(Converter, NamesBeyondTheCodePageAreConvertedAndShown) {
    fs::create_directory(work.path() / "out");
    for (const std::u8string_view base :
         {std::u8string_view(u8"Δοκιμή"), std::u8string_view(u8"試験")}) {
        // The same UTF-8 bytes in a plain string, for the argument and the expected messages.
        // Paths are built from the u8 text instead, because on Windows a path made from a plain
        // string is read in the ANSI code page.
        const std::string name(base.begin(), base.end());
        SCOPED_TRACE(name);
        fs::copy_file(kExamples + "/ramps-17.den.txt",
                      work.path() / (std::u8string(base) + u8".den.txt"));
        const ConverterRun run = runConverter({"-d", "out", name + ".den.txt"}, work.path());
        EXPECT_EQ(run.exitStatus, 0);
        EXPECT_EQ(run.standardError, "");
        EXPECT_EQ(readBytes(work.path() / "out" / (std::u8string(base) + u8"_calibrationCurves")),
                  expected("ramps-17"));

        // No file has this name, so the name must come back in an error message, and there twice:
        // as the input and in the reason.
        const std::string gone = "gone-" + name + ".den.txt";
        const ConverterRun missing = runConverter({"-o", "out/x", gone}, work.path());
        EXPECT_EQ(missing.exitStatus, 1);
        EXPECT_EQ(linesOf(missing.standardError),
                  Lines{"quendal-convert: " + gone + ": Density (input) file error. (" +
                        because(gone, ENOENT) + ")"});
    }
    // One curves file for each of the two names; the failed runs must not have left out/x behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(work.path() / "out"), fs::directory_iterator()),
              2);
}

#ifndef _WIN32  // Windows names hold no control characters
TEST_F(Converter, EveryFailureIsOneLineWhateverTheNameHolds) {
    // A line feed, a carriage return, an escape byte and a backslash: printed raw, the first would
    // split the message into two lines and the third could steer the terminal.
    const std::string name = "new\nline\r\x1b[31m\\.den.txt";
    // Control characters appear as \x and two hex digits. The backslash is doubled, so that a name
    // really holding the characters \x0a cannot be taken for one with a line feed.
    const std::string shown = "new\\x0aline\\x0d\\x1b[31m\\\\.den.txt";
    fs::create_directory(work.path() / "out");
    fs::copy_file(kExamples + "/ramps-17.den.txt", work.path() / name);
    const struct {
        const char* what;
        std::vector<std::string> args;
        Lines lines;
    } cases[] = {
        {"missing",
         {"-o", "out/c", "gone" + name},
         {"quendal-convert: gone" + shown + ": Density (input) file error. (" +
          because("gone" + shown, ENOENT) + ")"}},
        {"unwritable output",
         {"-o", "out/no/" + name, name},
         {"quendal-convert: " + shown + ": Quendal Calibration (output) file error. (" +
          because("out/no/" + shown, ENOENT) + ")"}},
        {"written already",
         {"-d", "out", name, "./" + name},
         {"quendal-convert: ./" + shown + ": not written: an earlier input already wrote " +
          (fs::path("out") / "new\\x0aline\\x0d\\x1b[31m\\\\_calibrationCurves").string()}},
    };
    // Splitting at line feeds checks the escaping too: a raw one in a message would give more
    // lines than expected.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ConverterRun run = runConverter(c.args, work.path());
        EXPECT_EQ(run.exitStatus, 1);
        EXPECT_EQ(linesOf(run.standardError), c.lines);
    }
    // A usage error names the argument it refused on the same line.
    const ConverterRun usage = runConverter({"--bad\nname", name}, work.path());
    EXPECT_EQ(usage.exitStatus, 2);
    EXPECT_NE(usage.standardError.find("--bad\\x0aname"), std::string::npos) << usage.standardError;
    // The escaped form must be there and the raw one must not; finding the first alone would not
    // rule out that the argument is also printed as it came.
    EXPECT_EQ(usage.standardError.find("--bad\n"), std::string::npos) << usage.standardError;
}
#endif

TEST_F(Converter, AutoCorrectMakesTheMeasuredRampsRiseAndSaysSo) {
    const std::string input = kFixtures + "/measured-black-falls.den.txt";
    const ConverterRun plain = runConverter({"-o", "-", input}, work.path());
    EXPECT_EQ(plain.exitStatus, 0);
    // The black ramp falls here by only 1.573 - 1.5705 = 0.0025 from its last step but one to its
    // last. That brings no message, while a fall of 0.626 in a later test does.
    EXPECT_EQ(plain.standardError, "");

    const ConverterRun corrected = runConverter({"--auto-correct", "-o", "-", input}, work.path());
    EXPECT_EQ(corrected.exitStatus, 0);
    EXPECT_EQ(linesOf(corrected.standardError),
              Lines{"quendal-convert: " + input + ": Errors corrected: 1"});
    EXPECT_EQ(corrected.standardOutput, expected("measured-black-falls-corrected"));
    // Rules out a correction that is announced but changes nothing in the curves.
    EXPECT_NE(corrected.standardOutput, plain.standardOutput);
}

// Smoothing keeps paper and solid as read and takes out the black ramp's fall at its end.
TEST_F(Converter, SmoothKeepsTheEndsAndReportsTheChangeAtEveryStep) {
    const std::string input = kFixtures + "/measured-black-falls.den.txt";
    const ConverterRun plain = runConverter({"-o", "-", input}, work.path());
    const ConverterRun smoothed = runConverter({"--smooth", "-o", "-", input}, work.path());
    EXPECT_EQ(smoothed.exitStatus, 0);
    EXPECT_EQ(smoothed.standardError, "");
    const Lines before = linesOf(plain.standardOutput);
    const Lines after = linesOf(smoothed.standardOutput);
    // Stops the test when the lengths differ, because the loop below reads both lists at the same
    // indexes.
    ASSERT_EQ(after.size(), before.size());
    EXPECT_NE(after, before);
    // Four blocks of 17 values with one line before each: block k, counted from 0, runs from index
    // 1 + 18 * k to 17 + 18 * k. For k = 2 that is 37 to 53. Only the first and last value of a
    // block must stay as they were.
    for (const std::size_t ends : {1u, 17u, 19u, 35u, 37u, 53u, 55u, 71u}) {
        EXPECT_EQ(after[ends], before[ends]) << "line " << ends + 1;
    }

    const ConverterRun reported = runConverter({"--smooth", "--report", input}, work.path());
    const Lines report = linesOf(reported.standardOutput);
    // The first line is the path of the input, so the heading of the report is at index 1.
    ASSERT_GT(report.size(), 2u);
    EXPECT_EQ(report[1], "Ramps as smoothed, 17 steps each");
    EXPECT_NE(std::ranges::find(report, "Every step rises above the one before."), report.end());
    const auto changes = std::ranges::find(
        report, std::string("Smoothed, first and last readings kept; change at every step "
                            "(smoothed minus measured):"));
    ASSERT_NE(changes, report.end()) << reported.standardOutput;
    // The line found, a line of column heads and 17 steps make 19 lines. Step n is therefore at
    // changes[n + 1]: step 1 at index 2 and step 17 at index 18.
    ASSERT_GE(report.end() - changes, 1 + 1 + 17);
    // The end readings are kept, so all four ramps show a change of zero at step 1.
    EXPECT_EQ(changes[2], inUserSeparator("1      0.000    0.000   0.000   0.000"));
    // Searching backwards from position 0 can match only at the start of the line, so this tests
    // for a prefix.
    EXPECT_EQ(changes[18].rfind("17 ", 0), 0u);
    EXPECT_TRUE(changes[18].ends_with(inUserSeparator(" 0.000"))) << changes[18];
}

// A wrong curves file never leaves quietly: ramps of another length are resampled and said so,
// ramps of another order refused, falling ramps written with a warning. Cyan's 10th step falls
// from its 9th, 0.045 + 0.9075 * 0.75 = 0.726 (paper and cyan's solid in the readings' means),
// to 0.1.
TEST_F(Converter, ReadsEachRampFromItsOwnBlockAndSaysWhatItDid) {
    TextList falling = inkRampsText({17, kDensityFileInks, true, {}});
    // One line past BEGIN_DATA, then 17 black rows and 9 cyan ones, leads to the 10th cyan row,
    // whose sample number is 17 + 10 = 27. Its 0.1 lies 0.726 - 0.1 = 0.626 below the step before,
    // the figure in the expected warning.
    falling.replace(lineIndex(falling, "BEGIN_DATA") + 1 + 17 + 9,
                    dataRow(27, "C56", 0.1, 0.1, 0.1, 0.1));
    const struct {
        const char* input;
        TextList text;
        int exitStatus;
        std::string said;
    } cases[] = {
        {"r21.den.txt", inkRampsText({21, kDensityFileInks, false, {}}), 0,
         "4 ramps of 21 steps, resampled to 17"},
        {"cmyk.den.txt",
         inkRampsText({17, {Ink::Cyan, Ink::Magenta, Ink::Yellow, Ink::Black}, false, {}}), 1,
         "Density (input) file error. (cmyk.den.txt, line 9: the rows from here are read as the "
         "black ramp (the blocks run black, cyan, magenta, yellow), but their readings rise most "
         "in D_RED, as a cyan ramp's do)"},
        {"falls.den.txt", falling, 0,
         "Density ramps fall where they should rise. (the cyan ramp falls at 1 of 17 steps, up "
         "to 0.626 D below a lighter one: more than reading noise explains, so check the "
         "measurement before these curves go to the RIP)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        writeBytes(work.path() / c.input, joinLines(c.text, "\r\n"));
        const ConverterRun run = runConverter({"-o", "out", c.input}, work.path());
        // A message alone does not mean failure: the resampled and the falling ramps are written
        // with status 0, and only the ramps in the wrong order give 1.
        EXPECT_EQ(run.exitStatus, c.exitStatus);
        EXPECT_EQ(linesOf(run.standardError),
                  Lines{"quendal-convert: " + std::string(c.input) + ": " + c.said});
        // The output must exist exactly when the run reports success, so a refused file leaves
        // none.
        EXPECT_EQ(fs::exists(work.path() / "out"), c.exitStatus == 0);
        // Otherwise the refused case would find the output of the case before it. Removing a file
        // that is not there is no error.
        fs::remove(work.path() / "out");
    }
}

// The reports' numbers were checked by hand against the fixtures: the falling black ramp ends
// with K19 = (1.603 + 1.58 + 1.547 + 1.562) / 4 = 1.573 and K20 = 6.282 / 4 = 1.5705.
std::string expectedReport(const std::string& name) {
    // Only the decimal separator is adapted here; the line ends follow in printed(), so the stored
    // reports must hold bare line feeds.
    return inUserSeparator(readBytes(kFixtures + "/expected/" + name + ".report"));
}

// Text as the converter prints it to the console, with the console's line ends.
std::string printed(const std::string& text) {
    std::string out;
    for (const char c : text) {
        // Expects bare line feeds: on Windows a CR LF already in the text would become CR CR LF.
        // Elsewhere the text comes out unchanged.
        out += c == '\n' ? std::string(kConsoleLineEnd) : std::string(1, c);
    }
    return out;
}

TEST_F(Converter, PrintsEachInputsRampReportBesideItsFile) {
    const std::string clean = kExamples + "/ramps-17.den.txt";
    const std::string falling = kFixtures + "/measured-black-falls.den.txt";
    const std::string flat = kFixtures + "/yellow-flat.den.txt";
    // Naming the folder with -d sends the curves to files, which leaves standard output to the
    // reports alone.
    const ConverterRun run =
        runConverter({"--report", "-d", ".", clean, falling, flat}, work.path());
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.standardError, "");
    // The reports follow the order of the arguments, each under the path of its input as typed, so
    // that a reader can tell them apart.
    EXPECT_EQ(run.standardOutput, printed(clean + "\n" + expectedReport("ramps-17") + falling +
                                          "\n" + expectedReport("measured-black-falls") + flat +
                                          "\n" + expectedReport("yellow-flat")));
    EXPECT_EQ(readBytes(work.path() / "ramps-17_calibrationCurves"), expected("ramps-17"));
}

TEST_F(Converter, ReportsTheCorrectedRampsWhenAutoCorrecting) {
    const std::string input = kFixtures + "/measured-black-falls.den.txt";
    const ConverterRun run = runConverter({"--auto-correct", "--report", input}, work.path());
    EXPECT_EQ(run.exitStatus, 0);
    // The report must describe the ramps that went into the file, not those that were measured;
    // the check below compares the file with the same corrected curves.
    EXPECT_EQ(run.standardOutput,
              printed(input + "\n" + expectedReport("measured-black-falls-corrected")));
    EXPECT_EQ(readBytes(work.path() / "densitometry_calibrationCurves"),
              expected("measured-black-falls-corrected"));
}

TEST_F(Converter, ReportsOnlyWhatWasBuilt) {
    const std::string badRow = kExamples + "/ramps-17-bad-row.den.txt";
    const std::string clean = kExamples + "/ramps-17.den.txt";
    const ConverterRun failed = runConverter({"--report", badRow}, work.path());
    EXPECT_EQ(failed.exitStatus, 1);
    EXPECT_EQ(failed.standardOutput, "");
    // The two messages of a bad row still come when a report was asked for; only the report is
    // left out.
    EXPECT_EQ(linesOf(failed.standardError).size(), 2u);

    // Ramps that were read are reported even when their file cannot be written.
    const ConverterRun unwritten =
        runConverter({"--report", "-o", "no/such/folder/out", clean}, work.path());
    EXPECT_EQ(unwritten.exitStatus, 1);
    EXPECT_EQ(unwritten.standardOutput, printed(clean + "\n" + expectedReport("ramps-17")));
    EXPECT_EQ(linesOf(unwritten.standardError), Lines{"quendal-convert: " + clean +
                                                      ": Quendal Calibration (output) file error. "
                                                      "(" +
                                                      because("no/such/folder/out", ENOENT) + ")"});
}

// A spreadsheet under a comma locale saves the readings with decimal commas: read as the numbers
// they are, tabs or blanks between them, and said so.
TEST_F(Converter, ReadsADensityFileOfDecimalCommasAndSaysSo) {
    const std::string input = kFixtures + "/comma-decimals.den.txt";
    std::string blanks = readBytes(input);
    const std::string row = "2\tK6\t0,32\t0,33\t0,31\t0,32";
    // One row gets blanks, some of them doubled, while the others stay as they were, so the file
    // mixes both separators. If the fixture no longer held this row, find would return npos and
    // replace would throw instead of testing the wrong thing.
    blanks.replace(blanks.find(row), row.size(), "2 K6  0,32 0,33 0,31  0,32");
    writeBytes(work.path() / "blanks.den.txt", blanks);
    for (const std::string& file : {input, std::string("blanks.den.txt")}) {
        SCOPED_TRACE(file);
        const ConverterRun run = runConverter({"-o", "-", file}, work.path());
        EXPECT_EQ(run.exitStatus, 0);
        EXPECT_EQ(linesOf(run.standardError),
                  Lines{"quendal-convert: " + file +
                        ": Decimal separator: comma, as the file writes its numbers"});
        // The same curves as from the example with decimal points: a comma taken for a column
        // break, or a number cut off at it, would change them.
        EXPECT_EQ(run.standardOutput, expected("ramps-17"));
    }
}

TEST_F(Converter, ReadsStandardInputForADash) {
    struct Case {
        const char* what;
        Lines args;
        fs::path written;  // relative to the work folder; empty: standard output
    };
    fs::create_directory(work.path() / "out");
    // A dash after -o means standard output and a dash as input means standard input; the last
    // case uses both at once. The files have different names, so no case can pass on the output of
    // another.
    const Case cases[] = {
        {"the default output", {"-"}, "densitometry_calibrationCurves"},
        {"a named output", {"-o", "curves.txt", "-"}, "curves.txt"},
        {"an output folder names it after stdin",
         {"-d", "out", "-"},
         "out/stdin_calibrationCurves"},
        {"standard output", {"-o", "-", "-"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The empty braces keep the default locale and limits, so that the last argument can name
        // the file for standard input.
        const ConverterRun run =
            runConverter(c.args, work.path(), {}, {}, kExamples + "/ramps-33.den.txt");
        EXPECT_EQ(run.exitStatus, 0);
        EXPECT_EQ(run.standardError, "");
        const std::string output =
            c.written.empty() ? run.standardOutput : readBytes(work.path() / c.written);
        EXPECT_EQ(output, expected("ramps-33"));
    }
}

TEST_F(Converter, NamesStandardInputStdinInItsMessagesAndReport) {
    // With no file given, runConverter attaches the null device, so the converter reads an empty
    // text and finds no header in it.
    const ConverterRun empty = runConverter({"-"}, work.path());  // standard input is empty
    EXPECT_EQ(empty.exitStatus, 1);
    EXPECT_EQ(linesOf(empty.standardError),
              Lines{"quendal-convert: stdin: Density (input) file error. (stdin: no line is the "
                    "column header: SAMPLE_ID, SAMPLE_NAME, D_RED, D_GREEN, D_BLUE and D_VIS, "
                    "each followed by one tab)"});
    // The failed run must not leave an empty file under the default name.
    EXPECT_TRUE(fs::is_empty(work.path()));

    const std::string falling = kFixtures + "/measured-black-falls.den.txt";
    const ConverterRun reported = runConverter({"--report", "-"}, work.path(), {}, {}, falling);
    EXPECT_EQ(reported.exitStatus, 0);
    // The word stdin takes the place of the path above the report.
    EXPECT_EQ(reported.standardOutput, printed("stdin\n" + expectedReport("measured-black-falls")));
}

TEST_F(Converter, UsageErrorsExitWithTwo) {
    // In order: no input at all, an unknown option, one output name for two inputs, -o together
    // with -d, and a report that would share standard output with the curves.
    const std::vector<Lines> cases = {
        {},
        {"--no-such-option", kExamples + "/ramps-17.den.txt"},
        {"-o", "a", kExamples + "/ramps-17.den.txt", kExamples + "/ramps-33.den.txt"},
        {"-o", "a", "-d", "b", kExamples + "/ramps-17.den.txt"},
        {"--report", "-o", "-", kExamples + "/ramps-17.den.txt"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(::testing::PrintToString(args));
        const ConverterRun run = runConverter(args, work.path());
        EXPECT_EQ(run.exitStatus, 2);
        // One line saying what is wrong, under the program's name as every message, then a hint.
        const Lines lines = linesOf(run.standardError);
        // Stops here when the count is wrong, because the checks below read both lines by index.
        ASSERT_EQ(lines.size(), 2u) << run.standardError;
        EXPECT_TRUE(lines[0].starts_with("quendal-convert: ")) << lines[0];
        // The prefix alone would pass the check above, so some text must follow it.
        EXPECT_GT(lines[0].size(), std::string("quendal-convert: ").size());
        EXPECT_EQ(lines[1], "Try 'quendal-convert --help' for more information.");
        EXPECT_EQ(run.standardOutput, "");
    }
    // Checked once after all cases: a wrong command line must be refused before anything is
    // written, even where its inputs exist and -o names a file.
    EXPECT_TRUE(fs::is_empty(work.path()));
}

TEST_F(Converter, TellsItsVersionAndHelp) {
    const ConverterRun version = runConverter({"--version"}, work.path());
    EXPECT_EQ(version.exitStatus, 0);
    // The first line in the form help2man reads: program, (package), version.
    EXPECT_EQ(version.standardOutput,
              std::string("quendal-convert (Quendal Extended Linearization) 1.3.0.1") +
                  kConsoleLineEnd + "Quendal Extended Linearization 1.1 (file version 1.3.0.1)" +
                  kConsoleLineEnd);
    const ConverterRun help = runConverter({"--help"}, work.path());
    EXPECT_EQ(help.exitStatus, 0);
    // Only one option is looked for, so the wording of the help can change without breaking this
    // test.
    EXPECT_NE(help.standardOutput.find("--auto-correct"), std::string::npos);
}

}  // namespace
}  // namespace quendal::test
