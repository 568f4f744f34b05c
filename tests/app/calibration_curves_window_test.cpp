#include "app/calibration_curves_window.h"

#include <gtest/gtest.h>

#include <cerrno>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <algorithm>
#include <filesystem>

#include "app/messages.h"
#include "app/product_info.h"
#include "import/import_measurements.h"
#include "support/density_text.h"
#include "support/fake_platform.h"
#include "support/locale_expectations.h"
#include "support/temp_dir.h"
#include "text/text_file.h"

namespace quendal {
namespace {

using test::FakePlatform;
using Lines = std::vector<std::string>;

const std::string kFileError(messages::kDensityFileError);
const std::string kNotSelected(messages::kDensityFileNotSelected);

class CalibrationCurvesWindow : public ::testing::Test {
  protected:
    CalibrationCurvesWindow() : window(platform) { window.FormCreate(); }

    // Writes a density file into the test folder and returns its path.
    std::string densityFile(const TextList& lines, const std::string& name = "ramps.den.txt") {
        const std::string path = dir.file(name);
        test::writeBytes(path, test::joinLines(lines, "\r\n"));
        return path;
    }

    // Ramps of 17 steps but for cyan's sixth, read at 0.9 where its neighbours read 0.26 and 0.28.
    static TextList withACyanSpike() {
        TextList text = test::densityText(68);
        const std::size_t firstRow = test::lineIndex(text, "BEGIN_DATA") + 1;
        text.replace(firstRow + 17 + 5, test::dataRow(23, "C5", 0.9, 0.9, 0.9, 0.9));
        return text;
    }

    void open(const std::string& path, int encodingIndex = 0) {
        platform.willOpen(path, encodingIndex);
        window.buttonCGATS_OpenClick();
    }

    void openValid(std::int32_t rows = 68) { open(densityFile(test::densityText(rows))); }

    const WindowState& state() const { return window.state(); }

    test::TempDir dir;
    FakePlatform platform;
    TfCalibrationCurves window;
};

TEST_F(CalibrationCurvesWindow, StartsInTheInitialState) {
    EXPECT_EQ(state().LabelNumberOFPatches, "");
    EXPECT_EQ(state().labelCalibrationFilename, "densitometry_calibrationCurves");
    EXPECT_EQ(state().MemoDensity, TextList{"*.den.txt"});
    EXPECT_EQ(state().MemoCalibration, TextList{"Quendal Densitometry Calibration Curves"});
    EXPECT_EQ(state().patchCount, 0);
    EXPECT_FALSE(state().buildEnabled);
    EXPECT_FALSE(state().cbAutoCorrect);
    EXPECT_FALSE(state().labelErrorsVisible);
}

TEST_F(CalibrationCurvesWindow, DisplayWithoutAListAddsNoData) {
    window.displayPressCurvesFile(nullptr);
    EXPECT_EQ(state().MemoCalibration,
              (TextList{"Quendal Densitometry Calibration Curves", "No Data"}));
    const TextList curves = {"cyan 17"};
    window.displayPressCurvesFile(&curves);
    EXPECT_EQ(state().MemoCalibration, curves);
}

TEST_F(CalibrationCurvesWindow, OpenLoadsTheFileAndCountsPatches) {
    const std::string path = densityFile(test::densityText(132));
    open(path);
    EXPECT_TRUE(platform.errorBoxes.empty());
    EXPECT_EQ(state().MemoDensity, test::densityText(132));
    EXPECT_EQ(state().labelDensityFileName, "ramps.den.txt");
    EXPECT_EQ(state().labelRealFileName, path);
    EXPECT_EQ(state().patchCount, 132);
    EXPECT_EQ(state().LabelNumberOFPatches, "Measured Patches: 132");
    EXPECT_TRUE(state().buildEnabled);
}

TEST_F(CalibrationCurvesWindow, CancelledOpenResetsTheWindowAndEnablesBuild) {
    openValid();
    window.state().labelErrorsVisible = true;
    platform.willCancelOpen();
    window.buttonCGATS_OpenClick();
    EXPECT_TRUE(platform.errorBoxes.empty());
    EXPECT_EQ(state().MemoDensity, TextList{"*.den.txt"});
    EXPECT_EQ(state().MemoCalibration, TextList{"Quendal Densitometry Calibration Curves"});
    EXPECT_EQ(state().labelDensityFileName, "");
    EXPECT_EQ(state().labelRealFileName, "");
    EXPECT_FALSE(state().labelErrorsVisible);
    EXPECT_TRUE(state().buildEnabled);

    window.buttonBuildQuendalCalibrationClick();
    EXPECT_EQ(platform.errorFirstLines(), Lines{kNotSelected});
}

TEST_F(CalibrationCurvesWindow, OpenOfAMissingFileOrAFolderReportsAFileError) {
    for (const std::string& path : {dir.file("missing.den.txt"), dir.path().string()}) {
        SCOPED_TRACE(path);
        platform.errorBoxes.clear();
        platform.errorReasons.clear();
        open(path);
        EXPECT_EQ(platform.errorFirstLines(), Lines{kFileError});
        EXPECT_EQ(state().labelDensityFileName, "");
        EXPECT_TRUE(state().buildEnabled);
        window.buttonBuildQuendalCalibrationClick();
        EXPECT_EQ(platform.errorFirstLines(), (Lines{kFileError, kNotSelected}));
    }
}

// `quendal-linearization FILE` fails as the open dialog's choice of FILE does: the same boxes
// with the same reasons, the window reset.
TEST_F(CalibrationCurvesWindow, AFileNamedAtStartFailsAsTheOpenDialogsChoice) {
    const std::string valid = densityFile(test::densityText(68), "valid.den.txt");
    for (const std::string& path : {dir.file("missing.den.txt"), dir.path().string()}) {
        SCOPED_TRACE(path);
        platform.errorBoxes.clear();
        platform.errorReasons.clear();
        open(path);
        const std::vector<std::string> boxes = platform.errorBoxes;
        const std::vector<std::string> reasons = platform.errorReasons;
        ASSERT_EQ(platform.errorFirstLines(), Lines{kFileError});
        EXPECT_NE(reasons.front().find(shownFileName(path)), std::string::npos);

        open(valid);
        platform.errorBoxes.clear();
        platform.errorReasons.clear();
        window.openNamedFiles({path});
        EXPECT_EQ(platform.errorBoxes, boxes);
        EXPECT_EQ(platform.errorReasons, reasons);
        EXPECT_EQ(state().labelDensityFileName, "");
        EXPECT_EQ(state().MemoDensity, TextList{std::string(kDensityTextInitial)});
    }
    platform.errorBoxes.clear();
    window.openNamedFiles({valid});
    EXPECT_TRUE(platform.errorBoxes.empty());
    EXPECT_EQ(state().labelDensityFileName, "valid.den.txt");
    EXPECT_EQ(state().patchCount, 68);
}

TEST_F(CalibrationCurvesWindow, FailedDetectionKeepsTheLastCountAndDisablesBuild) {
    openValid(132);
    TextList noHeader = test::densityText(68);
    noHeader.erase(noHeader.begin() + 4);
    open(densityFile(noHeader, "other.den.txt"));
    EXPECT_EQ(platform.errorFirstLines(), Lines{kFileError});
    EXPECT_EQ(platform.errorReasons,
              Lines{"other.den.txt: no line is the column header: SAMPLE_ID, SAMPLE_NAME, D_RED, "
                    "D_GREEN, D_BLUE and D_VIS, each followed by one tab"});
    EXPECT_FALSE(state().buildEnabled);
    EXPECT_EQ(state().patchCount, 132);
    EXPECT_EQ(state().LabelNumberOFPatches, "Measured Patches: 132");
    EXPECT_EQ(state().labelDensityFileName, "other.den.txt");
}

TEST_F(CalibrationCurvesWindow, AnUnreadableFileRaisesOutOfTheHandlerAfterTheReset) {
    openValid();
    const std::string path = dir.file("broken.den.txt");
    test::writeBytes(path,
                     "\xEF\xBB\xBF"
                     "CGATS\xFF\xFE\r\n");
    platform.willOpen(path);
    EXPECT_THROW(window.buttonCGATS_OpenClick(), std::runtime_error);
    EXPECT_EQ(state().MemoDensity, TextList{"*.den.txt"});
    EXPECT_EQ(state().labelDensityFileName, "");
    EXPECT_TRUE(platform.errorBoxes.empty());
}

// Where no web browser takes the page, the user is told, and given the address to copy.
TEST_F(CalibrationCurvesWindow, HelpWithoutABrowserGivesTheAddress) {
    platform.addressesOpen = false;
    window.btnHelpClick();
    ASSERT_EQ(platform.openedAddresses.size(), 1u);
    EXPECT_EQ(platform.errorFirstLines(),
              std::vector<std::string>{std::string(messages::kHelpPageNotOpened)});
    ASSERT_EQ(platform.errorReasons.size(), 1u);
    EXPECT_EQ(platform.errorReasons[0], platform.openedAddresses[0]);
    // The address shows in the message itself, and the failed Help button is not offered again.
    EXPECT_EQ(platform.errorBoxes[0], messages::helpPageNotOpenedText(platform.openedAddresses[0]));
    EXPECT_NE(platform.errorBoxes[0].find(platform.openedAddresses[0]), std::string::npos);
    EXPECT_EQ(platform.errorBoxes[0].find("Help Button"), std::string::npos);
}

// Help without a network: the Help button opens the help page where its host answers, else the
// manual installed with the program; F1 the manual first. The box is for when neither opens.
TEST_F(CalibrationCurvesWindow, HelpTurnsToTheInstalledManualWhereThePageCannotBeReached) {
    const std::string manual = "/usr/share/quendal-linearization/manual/index.html";
    const struct {
        const char* what;
        bool key;  // F1, else the Help button
        bool answers;
        bool opens;
        std::string manual;
        std::size_t addresses;
        std::vector<std::string> pages;
        bool box;
    } cases[] = {
        {"online", false, true, true, manual, 1, {}, false},
        {"offline", false, false, true, manual, 0, {manual}, false},
        {"offline, no manual installed", false, false, true, "", 0, {}, true},
        {"no browser", false, true, false, manual, 1, {manual}, true},
        {"F1", true, true, true, manual, 0, {manual}, false},
        {"F1, no manual installed", true, true, true, "", 1, {}, false},
        {"F1, no browser", true, true, false, manual, 1, {manual}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakePlatform fresh;
        fresh.addressesAnswer = c.answers;
        fresh.addressesOpen = c.opens;
        fresh.manual = c.manual;
        TfCalibrationCurves helped(fresh);
        helped.FormCreate();
        if (c.key) {
            helped.helpKeyPress();
        } else {
            helped.btnHelpClick();
        }
        EXPECT_EQ(fresh.openedAddresses.size(), c.addresses);
        EXPECT_EQ(fresh.openedPages, c.pages);
        // F1 sends nobody to the network to find out first.
        EXPECT_EQ(fresh.askedAddresses.size(), c.key ? 0u : 1u);
        ASSERT_EQ(fresh.errorBoxes.size(), c.box ? 1u : 0u);
        if (c.box) {
            EXPECT_EQ(messages::firstLineOf(fresh.errorBoxes[0]), messages::kHelpPageNotOpened);
            EXPECT_EQ(fresh.errorReasons[0].rfind(product::kHelpAddress, 0), 0u);
            EXPECT_EQ(fresh.errorReasons[0].find(manual) != std::string::npos, !c.manual.empty());
        }
    }
}

TEST_F(CalibrationCurvesWindow, TheChosenEncodingReadsAFileWithoutAMark) {
    // UTF-16 little-endian without a mark: read as ANSI its header never matches.
    std::string utf16;
    for (const char c : test::joinLines(test::densityText(68), "\r\n")) {
        utf16 += c;
        utf16 += '\0';
    }
    const std::string path = dir.file("wide.den.txt");
    test::writeBytes(path, utf16);
    open(path, 2);  // "Unicode"
    EXPECT_TRUE(platform.errorBoxes.empty());
    EXPECT_EQ(state().patchCount, 68);
    EXPECT_EQ(state().Encoding, TextEncoding::Utf16LittleEndian);

    open(path, 0);  // "ANSI"
    EXPECT_EQ(platform.errorFirstLines(), Lines{kFileError});
    EXPECT_EQ(state().Encoding, std::nullopt);
}

TEST_F(CalibrationCurvesWindow, BuildWritesTheCurvesAndShowsThePath) {
    openValid();
    const std::string out = dir.file("curves");
    platform.willSave(out);
    window.buttonBuildQuendalCalibrationClick();
    EXPECT_TRUE(platform.errorBoxes.empty());
    ASSERT_EQ(state().MemoCalibration.size(), 72u);
    EXPECT_EQ(state().MemoCalibration[0], "cyan 17");
    EXPECT_EQ(state().MemoCalibration[1], "0.003906 0.220 255");  // first cyan row is row 17
    EXPECT_EQ(state().labelCalibrationFilename, out);
    EXPECT_EQ(test::readBytes(out), test::joinLines(state().MemoCalibration, "\r\n"));
}

// A density file saved with decimal commas says so when it opens and builds the curves of its
// full-stop twin.
TEST_F(CalibrationCurvesWindow, ADensityFileOfDecimalCommasSaysSoAndBuildsItsNumbers) {
    const std::string fixtures = QUENDAL_FIXTURES_DIR;
    const std::string examples = QUENDAL_EXAMPLES_DIR;
    TextList built[2];
    for (const std::string& file :
         {fixtures + "/comma-decimals.den.txt", examples + "/ramps-17.den.txt"}) {
        open(file);
        const bool comma = file.ends_with("comma-decimals.den.txt");
        EXPECT_EQ(state().MemoCalibration,
                  comma ? (TextList{std::string(kCalibrationTextInitial),
                                    "Decimal separator: comma, as the file writes its numbers"})
                        : TextList{std::string(kCalibrationTextInitial)});
        platform.willSave(dir.file("curves"));
        window.buttonBuildQuendalCalibrationClick();
        EXPECT_TRUE(platform.errorBoxes.empty());
        built[comma ? 0 : 1] = state().MemoCalibration;
    }
    EXPECT_EQ(built[0].size(), 72u);
    EXPECT_EQ(built[0], built[1]);
}

TEST_F(CalibrationCurvesWindow, BuildingTwiceWritesTheSameAgain) {
    openValid();
    const std::string out = dir.file("curves");
    platform.willSave(out);
    window.buttonBuildQuendalCalibrationClick();
    const std::string first = test::readBytes(out);
    platform.willSave(out);
    window.buttonBuildQuendalCalibrationClick();
    EXPECT_EQ(test::readBytes(out), first);
    EXPECT_EQ(platform.saveDialogs, 2);
}

TEST_F(CalibrationCurvesWindow, CancelledSaveKeepsTheCurvesShownAndTheLabelEmpty) {
    openValid();
    platform.willCancelSave();
    window.buttonBuildQuendalCalibrationClick();
    EXPECT_EQ(state().MemoCalibration.size(), 72u);
    EXPECT_EQ(state().labelCalibrationFilename, "");
    EXPECT_TRUE(platform.errorBoxes.empty());
}

TEST_F(CalibrationCurvesWindow, FailedWriteReportsAndKeepsAnExistingFile) {
    openValid();
    const std::string blocked = dir.file("no-such-folder/curves");
    platform.willSave(blocked);
    window.buttonBuildQuendalCalibrationClick();
    EXPECT_EQ(platform.errorFirstLines(), Lines{std::string(messages::kCalibrationFileError)});
    EXPECT_EQ(state().MemoCalibration.size(), 72u);
    EXPECT_EQ(state().labelCalibrationFilename, "");
    EXPECT_TRUE(state().buildEnabled);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "no-such-folder"));
}

TEST_F(CalibrationCurvesWindow, FilesThatCannotBeOpenedOrWrittenGiveTheSystemsReason) {
    open(dir.file("missing.den.txt"));
    open(dir.path().string());
    EXPECT_EQ(platform.errorReasons,
              (Lines{dir.file("missing.den.txt") + ": " + test::systemText(ENOENT),
                     dir.path().string() + ": " + test::systemText(EISDIR)}));

    openValid();
    platform.errorReasons.clear();
    const std::string blocked = dir.file("no-such-folder/curves");
    platform.willSave(blocked);
    window.buttonBuildQuendalCalibrationClick();
    EXPECT_EQ(platform.errorReasons, Lines{blocked + ": " + test::systemText(ENOENT)});
}

#ifndef _WIN32
// The window must never wait on a file: a hang here is the fault itself.
TEST_F(CalibrationCurvesWindow, APipeIsRefusedAsInputAndAsATargetNobodyReads) {
    const std::string pipe = dir.file("pipe.den.txt");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    open(pipe);
    EXPECT_EQ(platform.errorFirstLines(), Lines{kFileError});
    EXPECT_EQ(platform.errorReasons, Lines{pipe + ": not a regular file"});
    EXPECT_EQ(state().labelDensityFileName, "");
    EXPECT_TRUE(state().buildEnabled);

    openValid();
    platform.errorBoxes.clear();
    platform.errorReasons.clear();
    platform.willSave(pipe);
    window.buttonBuildQuendalCalibrationClick();
    EXPECT_EQ(platform.errorFirstLines(), Lines{std::string(messages::kCalibrationFileError)});
    EXPECT_EQ(platform.errorReasons, Lines{pipe + ": no program is reading from this pipe"});
    EXPECT_EQ(state().labelCalibrationFilename, "");
}

TEST_F(CalibrationCurvesWindow, AReadOnlyTargetIsReportedWithTheSystemsReason) {
    openValid();
    const std::string target = dir.file("curves");
    test::writeBytes(target, "kept");
    std::filesystem::permissions(target, std::filesystem::perms::owner_read);
    platform.willSave(target);
    window.buttonBuildQuendalCalibrationClick();
    EXPECT_EQ(platform.errorReasons, Lines{target + ": " + test::systemText(EACCES)});
    EXPECT_EQ(test::readBytes(target), "kept");
}
#endif

TEST_F(CalibrationCurvesWindow, BuildStopsAtTheFirstFailedCheck) {
    // Each case starts from a loaded valid file and breaks one thing.
    const struct {
        const char* what;
        void (*breakIt)(WindowState&);
        Lines boxes;
        Lines reasons;  // one per box
        bool buildEnabledAfter;
    } cases[] = {
        {"no file name",
         [](WindowState& s) { s.labelDensityFileName.clear(); },
         {kNotSelected},
         {""},
         true},
        {"no BEGIN_DATA",
         [](WindowState& s) { s.MemoDensity.erase(s.MemoDensity.begin() + 7); },
         {kFileError},
         {"ramps.den.txt: no line reads BEGIN_DATA"},
         true},
        {"BEGIN_DATA on the first line",
         [](WindowState& s) { s.MemoDensity.insert(s.MemoDensity.begin(), "BEGIN_DATA"); },
         {kFileError},
         {"ramps.den.txt, line 1: BEGIN_DATA is the first line, before the column header"},
         true},
        {"no patches",
         [](WindowState& s) { s.patchCount = 1; },
         {std::string(messages::kIncorrectNumberOfPatches)},
         {""},  // the text itself has a patch count
         false},
        {"no patch count and a text that has none",
         [](WindowState& s) {
             s.patchCount = 0;
             s.MemoDensity.erase(s.MemoDensity.begin() + 10);
         },
         {std::string(messages::kIncorrectNumberOfPatches)},
         {"ramps.den.txt: 67 data rows: no patch count fits (17, 33, ... 241 per ink)"},
         false},
        {"a bad row",
         [](WindowState& s) { s.MemoDensity.replace(20, "13\tK12\t0.1\t0.2"); },
         {kFileError, std::string(messages::kDensityCalculationError)},
         {"ramps.den.txt, line 21, D_BLUE: the row ends before this column",
          "ramps.den.txt: only 12 of the 17 black densities could be read"},
         false},
        {"a comma decimal in the cyan block",
         [](WindowState& s) {
             s.MemoDensity.replace(30, "23	C5	0,35	0.2	0.3	0.4");
         },
         {kFileError, std::string(messages::kDensityCalculationError)},
         {"ramps.den.txt, line 31, D_RED: \"0,35\" uses a comma as decimal separator",
          "ramps.den.txt: only 5 of the 17 cyan densities could be read"},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakePlatform fresh;
        TfCalibrationCurves subject(fresh);
        fresh.willOpen(densityFile(test::densityText(68)));
        subject.buttonCGATS_OpenClick();
        ASSERT_TRUE(fresh.errorBoxes.empty());
        c.breakIt(subject.state());
        fresh.willSave(dir.file("never-written"));
        subject.buttonBuildQuendalCalibrationClick();
        EXPECT_EQ(fresh.errorFirstLines(), c.boxes);
        EXPECT_EQ(fresh.errorReasons, c.reasons);
        EXPECT_EQ(subject.state().buildEnabled, c.buildEnabledAfter);
        EXPECT_EQ(subject.state().labelCalibrationFilename, "");
        EXPECT_EQ(subject.state().MemoCalibration,
                  TextList{"Quendal Densitometry Calibration Curves"});
        EXPECT_EQ(fresh.saveDialogs, 0);
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "never-written"));
    }
}

TEST_F(CalibrationCurvesWindow, SaysHowTheRowsWillBeRead) {
    open(densityFile(test::inkRampsText({21, kDensityFileInks, false, {}})));
    EXPECT_EQ(state().LabelNumberOFPatches, "Measured Patches: 68");
    EXPECT_EQ(state().MemoCalibration, (TextList{"Quendal Densitometry Calibration Curves",
                                                 "4 ramps of 21 steps, resampled to 17"}));
    platform.willSave(dir.file("curves"));
    window.buttonBuildQuendalCalibrationClick();
    EXPECT_TRUE(platform.errorBoxes.empty());
    EXPECT_EQ(state().MemoCalibration[18], "magenta 17");
    // Magenta's first step, by its coverage of 1 / 256 next to paper: 0.045 + 0.785 * (1 -
    // (255 / 256)^2) = 0.051 (paper and magenta's solid in the readings' means), not a solid.
    EXPECT_EQ(state().MemoCalibration[19], "0.003906 0.051 255");
}

// The lab may still save what it measured, once told.
TEST_F(CalibrationCurvesWindow, WarnsOfFallingRampsBeforeTheSaveDialog) {
    TextList text = test::inkRampsText({17, kDensityFileInks, true, {}});
    const std::size_t cyanRow = test::lineIndex(text, "BEGIN_DATA") + 1 + 17 + 9;
    text.replace(cyanRow, test::dataRow(27, "C56", 0.1, 0.1, 0.1, 0.1));
    open(densityFile(text));
    const std::string out = dir.file("curves");
    platform.willSave(out);
    window.buttonBuildQuendalCalibrationClick();
    EXPECT_EQ(platform.errorFirstLines(), Lines{std::string(messages::kRampsFall)});
    EXPECT_EQ(platform.boxesBeforeSave, std::vector<std::size_t>{1});
    EXPECT_EQ(platform.errorReasons.front().rfind("ramps.den.txt: the cyan ramp falls at 1 of 17 "
                                                  "steps, up to ",
                                                  0),
              0u);
    EXPECT_EQ(state().labelCalibrationFilename, out);
    EXPECT_FALSE(state().labelErrorsVisible);
}

TEST_F(CalibrationCurvesWindow, AutoCorrectOnlyWhenChecked) {
    const std::string path = densityFile(withACyanSpike());

    open(path);
    platform.willSave(dir.file("as-measured"));
    window.buttonBuildQuendalCalibrationClick();
    EXPECT_FALSE(state().labelErrorsVisible);
    EXPECT_EQ(state().MemoCalibration[6], "0.316406 0.900 175");

    window.state().cbAutoCorrect = true;
    open(path);
    platform.willSave(dir.file("corrected"));
    window.buttonBuildQuendalCalibrationClick();
    EXPECT_TRUE(state().labelErrorsVisible);
    EXPECT_EQ(state().labelErrors, "Errors corrected: 1");
    EXPECT_EQ(state().MemoCalibration[6], "0.316406 0.270 175");  // between 0.26 and 0.28

    open(path);
    EXPECT_FALSE(state().labelErrorsVisible);
}

// Smoothing, the window's choice: the cyan spike is pooled away, what the file saves is what is
// shown, and the ends of every ramp are as measured.
TEST_F(CalibrationCurvesWindow, SmoothRampsWhenChecked) {
    window.state().cbSmooth = true;
    open(densityFile(withACyanSpike()));
    const std::string saved = dir.file("smoothed");
    platform.willSave(saved);
    window.buttonBuildQuendalCalibrationClick();
    ASSERT_TRUE(state().builtCurves.has_value());
    const BuiltCurves& curves = *state().builtCurves;
    ASSERT_TRUE(curves.smoothed);
    EXPECT_LT(curves.asBuilt[Ink::Cyan][5], 0.9);
    EXPECT_TRUE(std::is_sorted(curves.asBuilt[Ink::Cyan].begin(), curves.asBuilt[Ink::Cyan].end()));
    for (const Ink ink : kCurvesFileInks) {
        EXPECT_EQ(curves.asBuilt[ink].front(), curves.measured[ink].front());
        EXPECT_EQ(curves.asBuilt[ink].back(), curves.measured[ink].back());
    }
    EXPECT_EQ(test::readBytes(saved), textFileBytes(state().MemoCalibration, platform.locale()));
    EXPECT_FALSE(state().labelErrorsVisible);  // smoothing is no correction of errors
}

TEST_F(CalibrationCurvesWindow, SavingTheDensityTextIsOfferedWhileOneIsHeld) {
    EXPECT_FALSE(saveDensityEnabled(state()));
    open(densityFile(test::densityText(68)));
    EXPECT_TRUE(saveDensityEnabled(state()));
    platform.willCancelOpen();
    window.buttonCGATS_OpenClick();
    EXPECT_FALSE(saveDensityEnabled(state()));
}

TEST_F(CalibrationCurvesWindow, AutoCorrectReportsARampLeftAsMeasured) {
    window.state().cbAutoCorrect = true;
    DensityList flat(17, 0.05);
    window.autoCorrectDensity(flat);
    EXPECT_EQ(flat, DensityList(17, 0.05));
    EXPECT_TRUE(state().labelErrorsVisible);
    EXPECT_EQ(state().labelErrors, messages::kRampLeftAsMeasured);
}

TEST_F(CalibrationCurvesWindow, ADroppedFileOpensAsTheDialogsChoiceWould) {
    openValid(132);
    window.state().labelErrorsVisible = true;
    const std::string path = densityFile(test::densityText(68), "dropped.den.txt");
    EXPECT_TRUE(window.FormDropFiles({path}));
    EXPECT_EQ(platform.openDialogs, 1);
    EXPECT_TRUE(platform.errorBoxes.empty());
    EXPECT_FALSE(state().labelErrorsVisible);
    EXPECT_EQ(state().MemoDensity, test::densityText(68));
    EXPECT_EQ(state().labelDensityFileName, "dropped.den.txt");
    EXPECT_EQ(state().labelRealFileName, path);
    EXPECT_EQ(state().LabelNumberOFPatches, "Measured Patches: 68");
    EXPECT_TRUE(state().buildEnabled);
}

TEST_F(CalibrationCurvesWindow, ADroppedFileFailsAsTheDialogsChoiceWould) {
    openValid(132);
    EXPECT_TRUE(window.FormDropFiles({dir.file("missing.den.txt")}));
    EXPECT_EQ(platform.errorFirstLines(), Lines{kFileError});
    EXPECT_EQ(state().labelDensityFileName, "");

    TextList noHeader = test::densityText(68);
    noHeader.erase(noHeader.begin() + 4);
    EXPECT_TRUE(window.FormDropFiles({densityFile(noHeader, "other.den.txt")}));
    EXPECT_EQ(platform.errorFirstLines(), (Lines{kFileError, kFileError}));
    EXPECT_FALSE(state().buildEnabled);
}

TEST_F(CalibrationCurvesWindow, SeveralFilesOrAFolderDroppedAreRefusedWithNoChange) {
    openValid(132);
    const WindowState before = state();
    const std::string other = densityFile(test::densityText(68), "other.den.txt");
    const std::string folder = dir.path().string();
    const struct {
        std::vector<std::string> paths;
        std::string reason;  // none for an empty drop
    } refused[] = {
        {{}, ""},
        {{folder}, "\"" + shownFileName(folder) + "\" is a folder"},
        {{other, other}, "\"other.den.txt\" is no measurement file"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.reason);
        platform.errorReasons.clear();
        EXPECT_FALSE(window.FormDropFiles(c.paths));
        if (c.reason.empty()) {
            EXPECT_TRUE(platform.errorReasons.empty());
        } else {
            ASSERT_EQ(platform.errorReasons.size(), 1u);
            EXPECT_EQ(platform.errorReasons[0].rfind(c.reason, 0), 0u) << platform.errorReasons[0];
        }
    }
    EXPECT_EQ(platform.errorFirstLines(),
              (Lines{"Dropped files not opened.", "Dropped files not opened."}));
    EXPECT_EQ(state().MemoDensity, before.MemoDensity);
    EXPECT_EQ(state().labelRealFileName, before.labelRealFileName);
    EXPECT_EQ(state().patchCount, 132);
}

TEST_F(CalibrationCurvesWindow, ABuildKeepsItsCurvesOnTheFilesLadder) {
    openValid();
    const std::uint32_t before = state().builtCurvesGeneration;
    platform.willCancelSave();  // the curves are shown, and drawn, whether saved or not
    window.buttonBuildQuendalCalibrationClick();
    ASSERT_TRUE(state().builtCurves.has_value());
    EXPECT_NE(state().builtCurvesGeneration, before);
    const BuiltCurves& curves = *state().builtCurves;
    ASSERT_EQ(curves.ladder.size(), 17u);
    EXPECT_EQ(curves.ladder.front().hexPercent, 1.0f / 256.0f);
    EXPECT_EQ(curves.ladder.back().hexPercent, 1.0f);
    EXPECT_EQ(curves.ladder[1].hexSets, 239);
    EXPECT_FALSE(curves.autoCorrected);
    // Black is the file's first block, cyan its second.
    ASSERT_EQ(curves.asBuilt[Ink::Black].size(), 17u);
    ASSERT_EQ(curves.asBuilt[Ink::Cyan].size(), 17u);
    EXPECT_NEAR(curves.asBuilt[Ink::Black][0], test::sampleDensity(0), 1e-9);
    EXPECT_NEAR(curves.asBuilt[Ink::Cyan][0], test::sampleDensity(17), 1e-9);
    EXPECT_NEAR(curves.asBuilt[Ink::Yellow][16], test::sampleDensity(67), 1e-9);
    EXPECT_EQ(curves.measured[Ink::Cyan], curves.asBuilt[Ink::Cyan]);
    EXPECT_EQ(curves.measured[Ink::Black], curves.asBuilt[Ink::Black]);
}

TEST_F(CalibrationCurvesWindow, AutoCorrectedCurvesKeepTheMeasuredBesideThem) {
    window.state().cbAutoCorrect = true;
    open(densityFile(withACyanSpike()));
    platform.willCancelSave();
    window.buttonBuildQuendalCalibrationClick();
    ASSERT_TRUE(state().builtCurves.has_value());
    const BuiltCurves& curves = *state().builtCurves;
    EXPECT_TRUE(curves.autoCorrected);
    EXPECT_NEAR(curves.measured[Ink::Cyan][5], 0.9, 1e-9);
    EXPECT_NEAR(curves.asBuilt[Ink::Cyan][5], 0.27, 1e-9);
    EXPECT_EQ(curves.measured[Ink::Magenta], curves.asBuilt[Ink::Magenta]);
}

TEST_F(CalibrationCurvesWindow, CurvesGoWithAFailedBuildAndANewOpenButNotARefusedDrop) {
    const auto built = [this] {
        platform.willCancelSave();
        window.buttonBuildQuendalCalibrationClick();
        return state().builtCurves.has_value();
    };
    openValid();
    ASSERT_TRUE(built());
    std::uint32_t generation = state().builtCurvesGeneration;
    EXPECT_FALSE(window.FormDropFiles({dir.path().string()}));
    EXPECT_TRUE(state().builtCurves.has_value());
    EXPECT_EQ(state().builtCurvesGeneration, generation);

    window.state().MemoDensity.replace(20, "13\tK12\t0.1\t0.2");  // a bad row
    EXPECT_FALSE(built());
    EXPECT_NE(state().builtCurvesGeneration, generation);

    openValid();
    ASSERT_TRUE(built());
    generation = state().builtCurvesGeneration;
    platform.willCancelOpen();
    window.buttonCGATS_OpenClick();
    EXPECT_FALSE(state().builtCurves.has_value());
    EXPECT_NE(state().builtCurvesGeneration, generation);

    openValid();
    ASSERT_TRUE(built());
    EXPECT_TRUE(window.FormDropFiles({densityFile(test::densityText(68), "dropped.den.txt")}));
    EXPECT_FALSE(state().builtCurves.has_value());
}

// The real platform's answer: in the build tree, as where it is installed, the manual lies at
// the same path from the program's folder.
TEST_F(CalibrationCurvesWindow, TheManualIsFoundBesideTheProgram) {
#ifdef _WIN32
    GTEST_SKIP() << "the Windows build's tests run from a folder of their own, not the program's";
#else
    const std::string page = platform.Platform::manualPage();
    ASSERT_FALSE(page.empty());
    EXPECT_TRUE(page.ends_with("/manual/index.html")) << page;
    EXPECT_NE(test::readBytes(page).find("<title>"), std::string::npos);
#endif
}

TEST_F(CalibrationCurvesWindow, HelpOpensTheHelpPage) {
    window.btnHelpClick();
    ASSERT_EQ(platform.openedAddresses.size(), 1u);
    const std::string& address = platform.openedAddresses[0];
    EXPECT_EQ(address.rfind("http", 0), 0u);
    EXPECT_TRUE(address.ends_with("/quendal-linearization.html"));
    EXPECT_TRUE(platform.errorBoxes.empty());
}

}  // namespace
}  // namespace quendal
