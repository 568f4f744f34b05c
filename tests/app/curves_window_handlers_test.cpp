/*
 * Drives the handlers of the Curves window without a real window: a WindowState plays the main
 * window, FakePlatform collects the error boxes, and FakeCurvesFront answers dialogs and records
 * pages. A test changes the main state, steps its generation and calls followBuild, then clicks
 * controls and reads the window's state or the fakes' records. Comparison, export and print all
 * work on the curves taken over by the last followBuild, so that call has to come before the
 * clicks.
 */
#include "app/curves_window_handlers.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "app/messages.h"
#include "support/density_text.h"
#include "support/fake_platform.h"
#include "support/temp_dir.h"
#include "text/number_text.h"

namespace quendal {
namespace {

using test::FakePlatform;
using C = CurvesControl;

// The front's side of the Curves window: its dialogs answer from queues, its pages are recorded.
class FakeCurvesFront {
  public:
    // The order matters: the first format is the one offered for a file's first export, PDF by
    // default here and PNG in the test that passes its own list.
    explicit FakeCurvesFront(std::vector<PageFormat> formats = {PageFormat::Pdf, PageFormat::Svg,
                                                                PageFormat::Png})
        : formats_(std::move(formats)) {}
    // The callbacks made by port() capture this, so a copy would leave them bound to the original
    // object.
    FakeCurvesFront(const FakeCurvesFront&) = delete;
    FakeCurvesFront& operator=(const FakeCurvesFront&) = delete;

    // The returned callbacks point back into this object, which must therefore outlive any
    // handlers that hold them.
    CurvesPlatform port() {
        return {formats_,
                [this](const DialogStart& start) {
                    starts.push_back(start);
                    return answer(earlierAnswers);
                },
                [this](const std::string& offered, PageFormat type) {
                    offers.emplace_back(offered, type);
                    return answer(exportAnswers);
                },
                [this](const std::string& path, PageFormat format, const CurvesPage& page,
                       const std::string& title) -> Result<void> {
                    // Recorded before the failure is considered, so a test can see the attempt
                    // even when the write is made to fail.
                    written.push_back({path, format, page.heading, title});
                    if (!writeFailure.empty()) {
                        return failureOf(path + ": " + writeFailure);
                    }
                    return {};
                },
                [this](const CurvesPage& page, const std::string& title) -> Result<void> {
                    // Printing has neither path nor file type; the empty path and Pdf only fill
                    // the record's fields.
                    printed.push_back({{}, PageFormat::Pdf, page.heading, title});
                    if (!printFailure.empty()) {
                        return failureOf(printFailure);
                    }
                    return {};
                }};
    }

    struct Written {
        std::string path;
        PageFormat format;
        TextList heading;
        std::string title;
    };
    std::deque<OpenDialogResult> earlierAnswers;
    std::deque<std::optional<ExportChoice>> exportAnswers;
    std::vector<DialogStart> starts;
    std::vector<std::pair<std::string, PageFormat>> offers;
    std::vector<Written> written;
    std::vector<Written> printed;
    std::string writeFailure;
    std::string printFailure;

  private:
    template <typename T>
    static T answer(std::deque<T>& answers) {
        // An empty queue gives a default value, which the handlers take as a cancelled dialog.
        // Tests rely on this when they click without queueing an answer.
        if (answers.empty()) {
            return {};
        }
        // The answer is moved out before pop_front destroys its element.
        T first = std::move(answers.front());
        answers.pop_front();
        return first;
    }
    std::vector<PageFormat> formats_;
};

class CurvesWindowTest : public ::testing::Test {
  protected:
    std::string densityFile(std::int32_t perInk, const std::string& name) {
        return dir.write(name, test::joinLines(test::densityTextPerInk(perInk), "\r\n"));
    }

    // What the main window holds after a build of `path` (none: a failed build or a new open).
    void follow(const std::string& path, const ConversionOptions& options = {}) {
        // Cleared first, so an empty path leaves the main window with no curves, as after a failed
        // build. A path that is given must name a density file that builds, since the result is
        // dereferenced at once.
        main.builtCurves.reset();
        if (!path.empty()) {
            main.builtCurves = readEarlierRun(path, options, Blocking::Never)->curves;
            main.labelRealFileName = path;
            main.labelDensityFileName = std::filesystem::path(path).filename().string();
        }
        // Stepped for an emptied window as well as for a new build, because either is a change
        // that followBuild has to pick up and answer with true.
        ++main.builtCurvesGeneration;
        EXPECT_TRUE(window.followBuild(main));
    }

    void chooseEarlier(const std::string& path) {
        front.earlierAnswers.push_back({true, path, 0, {}});
    }

    const CurvesWindowState& state() const { return window.state(); }

    test::TempDir dir;
    FakePlatform platform;
    FakeCurvesFront front;
    // Declared after platform and front because it is built from both: members are constructed in
    // this order and destroyed in reverse, so the callbacks into front stay valid for as long as
    // window lives.
    CurvesWindowHandlers window{platform, front.port()};
    WindowState main;
};

TEST_F(CurvesWindowTest, FollowsEveryBuildAndOpenOfTheMainWindow) {
    EXPECT_FALSE(state().curvesChart);
    EXPECT_TRUE(state().rampReport.empty());
    const std::uint32_t before = state().generation;

    const std::string now = densityFile(17, "now.den.txt");
    follow(now);
    ASSERT_TRUE(state().curvesChart);
    EXPECT_EQ(state().curvesChart->lines.size(), 4u);
    EXPECT_EQ(state().rampReport,
              curvesReportLines(*main.builtCurves, nullptr, realFormatter(".")));
    EXPECT_EQ(state().densityFileName, "now.den.txt");
    EXPECT_GT(state().generation, before);

    // Nothing new in the main window: nothing to draw again.
    const std::uint32_t drawn = state().generation;
    // The same main state with an unchanged generation must answer false and leave the window's
    // own generation alone.
    EXPECT_FALSE(window.followBuild(main));
    EXPECT_EQ(state().generation, drawn);

    follow({});  // a failed build, or a new open
    EXPECT_FALSE(state().curvesChart);
    EXPECT_TRUE(state().rampReport.empty());
}

TEST_F(CurvesWindowTest, ButtonsActOnlyOnWhatTheyCanUse) {
    const std::string now = densityFile(17, "now.den.txt");
    const std::string then = densityFile(33, "then.den.txt");
    const struct {
        const char* what;
        std::string build;
        bool compared;
        std::vector<C> enabled;
        C focus;
    } cases[] = {
        {"nothing built", {}, false, {C::curvesChart, C::rampReport}, C::rampReport},
        {"built",
         now,
         false,
         {C::buttonCompareWith, C::buttonExport, C::buttonPrint, C::curvesChart, C::rampReport},
         C::buttonCompareWith},
        {"built and compared",
         now,
         true,
         {C::buttonCompareWith, C::buttonClearComparison, C::buttonExport, C::buttonPrint,
          C::curvesChart, C::rampReport},
         C::buttonCompareWith},
        // A failed build or a new open empties the window, the comparison kept for the next.
        {"compared, then emptied", {}, true, {C::curvesChart, C::rampReport}, C::rampReport},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakePlatform boxes;
        FakeCurvesFront dialogs;
        CurvesWindowHandlers fresh(boxes, dialogs.port());
        WindowState built;
        // The comparison is set while curves are shown, and directly through compareWith instead
        // of a click, so that dialogs.starts stays empty for the count at the end.
        if (c.compared) {
            built.builtCurves = readEarlierRun(now, {}, Blocking::Never)->curves;
            ++built.builtCurvesGeneration;
            fresh.followBuild(built);
            fresh.compareWith(*readEarlierRun(then, {}, Blocking::Never));
        }
        // For the last case this empties a window that already holds a comparison. The generation
        // is stepped again below so that followBuild sees the change.
        built.builtCurves.reset();
        if (!c.build.empty()) {
            built.builtCurves = readEarlierRun(c.build, {}, Blocking::Never)->curves;
        }
        ++built.builtCurvesGeneration;
        fresh.followBuild(built);
        std::vector<C> enabled;
        // Controls are collected in table order, so the expected lists above have to follow the
        // order of kCurvesControls.
        for (const CurvesControlRow& row : kCurvesControls) {
            if (fresh.enabled(row.control)) {
                enabled.push_back(row.control);
            }
        }
        EXPECT_EQ(enabled, c.enabled);
        EXPECT_EQ(fresh.firstFocus(), c.focus);
        // A click on a disabled button asks nothing.
        fresh.click(C::buttonExport);
        fresh.click(C::buttonCompareWith);
        // With curves built, Export records one offer and Compare one start, which makes 2; both
        // dialogs then count as cancelled because no answers are queued. With nothing built,
        // neither dialog may open.
        EXPECT_EQ(dialogs.offers.size() + dialogs.starts.size(), c.build.empty() ? 0u : 2u);
    }
}

TEST_F(CurvesWindowTest, ComparesWithAnEarlierFileUntilCleared) {
    const std::string now = densityFile(17, "now.den.txt");
    const std::string then = densityFile(33, "then.den.txt");
    follow(now);
    front.earlierAnswers.push_back({});  // cancelled
    window.click(C::buttonCompareWith);
    EXPECT_FALSE(state().earlier);
    ASSERT_EQ(front.starts.size(), 1u);
    EXPECT_EQ(front.starts.front().fileAtHand, now);  // the dialog starts beside it

    chooseEarlier(then);
    window.click(C::buttonCompareWith);
    ASSERT_TRUE(state().earlier);
    EXPECT_EQ(state().earlier->name, "then.den.txt");
    EXPECT_EQ(state().rampReport,
              curvesReportLines(*main.builtCurves, &*state().earlier, realFormatter(".")));
    EXPECT_EQ(state().curvesChart->lines.size(), 8u);  // four built, four earlier

    // Emptying the window and building again must not drop the comparison; only the Clear button
    // does so here.
    follow({});
    follow(now);
    EXPECT_TRUE(state().earlier);  // it stays for the next build
    window.click(C::buttonClearComparison);
    EXPECT_FALSE(state().earlier);
    EXPECT_EQ(state().curvesChart->lines.size(), 4u);
    EXPECT_TRUE(platform.errorBoxes.empty());
}

// The earlier file is built as the curves shown were, smoothed when they were: the comparison
// tells two prints apart, not two settings.
TEST_F(CurvesWindowTest, BuildsTheEarlierFileAsTheShownCurvesWere) {
    const std::string then = std::string(QUENDAL_FIXTURES_DIR) + "/measured-black-falls.den.txt";
    ConversionOptions smooths;
    smooths.smooth = true;
    const Result<EarlierRun> smoothed = readEarlierRun(then, smooths, Blocking::Never);
    const Result<EarlierRun> asRead = readEarlierRun(then, {}, Blocking::Never);
    ASSERT_TRUE(smoothed && asRead);
    // Guards the test itself: if smoothing made no difference to this fixture, the loop below
    // would pass whichever setting was used.
    ASSERT_NE(smoothed->curves.asBuilt, asRead->curves.asBuilt);  // its ramps want smoothing

    // The second pass starts with the smoothed comparison of the first still in place, so it also
    // shows that choosing the same file again rebuilds it under the settings of the curves now
    // shown.
    for (const bool smoothing : {true, false}) {
        SCOPED_TRACE(smoothing);
        follow(densityFile(17, "now.den.txt"), smoothing ? smooths : ConversionOptions{});
        chooseEarlier(then);
        window.click(C::buttonCompareWith);
        ASSERT_TRUE(state().earlier);
        EXPECT_EQ(state().earlier->curves.asBuilt, (smoothing ? smoothed : asRead)->curves.asBuilt);
    }
    EXPECT_TRUE(platform.errorBoxes.empty());
}

TEST_F(CurvesWindowTest, AnEarlierFileThatFailsShowsItsBoxAndChangesNothing) {
    follow(densityFile(17, "now.den.txt"));
    // Only a path is made here and no file is written, so the dialog succeeds and the reading
    // fails.
    chooseEarlier(dir.file("gone.den.txt"));
    window.click(C::buttonCompareWith);
    EXPECT_FALSE(state().earlier);
    EXPECT_EQ(platform.errorFirstLines(),
              std::vector<std::string>{std::string(messages::kDensityFileError)});
    EXPECT_EQ(platform.errorReasons.front().rfind("comparing with gone.den.txt", 0), 0u);
}

TEST_F(CurvesWindowTest, ExportOffersANameAfterTheDensityFileThenTheUsersChoice) {
    const std::string now = densityFile(17, "press run.den.txt");
    follow(now);
    // The suggestion sits beside the density file: the whole .den.txt ending is dropped, then
    // _curves and the extension of the first format are added.
    const std::string suggested = dir.file("press run_curves.pdf");

    front.exportAnswers.push_back(ExportChoice{dir.file("page"), PageFormat::Svg});
    window.click(C::buttonExport);
    ASSERT_EQ(front.written.size(), 1u);
    EXPECT_EQ(front.written[0].path, dir.file("page.svg"));  // the chosen type's extension
    EXPECT_EQ(front.written[0].format, PageFormat::Svg);
    EXPECT_EQ(front.written[0].title, "Curves of press run.den.txt");
    EXPECT_EQ(front.written[0].heading, window.page().heading);

    // The extension typed by the user outweighs the chosen type: .jpg is refused although Pdf was
    // selected.
    front.exportAnswers.push_back(ExportChoice{dir.file("page.jpg"), PageFormat::Pdf});
    window.click(C::buttonExport);
    EXPECT_EQ(front.written.size(), 1u);  // refused: nothing written
    EXPECT_EQ(platform.errorFirstLines(),
              std::vector<std::string>{"The curves page can be written as PNG, PDF or SVG only."});
    EXPECT_EQ(platform.errorReasons.back(),
              "page.jpg: end the name with .png, .pdf or .svg, or with no extension to take the "
              "chosen file type's");

    // No answers are queued from here on, so these clicks only record what is offered. Coming back
    // to the first file brings its suggested name again and not page.jpg, since another file was
    // followed in between.
    window.click(C::buttonExport);  // cancelled
    follow(densityFile(33, "other.den.txt"));
    window.click(C::buttonExport);  // cancelled
    follow(now);
    window.click(C::buttonExport);  // cancelled
    const std::vector<std::pair<std::string, PageFormat>> offers = {
        {suggested, PageFormat::Pdf},
        {dir.file("page.svg"), PageFormat::Svg},
        {dir.file("page.jpg"), PageFormat::Pdf},  // the user's choice, even refused
        {dir.file("other_curves.pdf"), PageFormat::Pdf},
        {suggested, PageFormat::Pdf},  // each file is offered a name of its own
    };
    // The five entries match the five clicks in order, cancelled ones included, because the fake
    // records an offer before it answers.
    EXPECT_EQ(front.offers, offers);
}

TEST_F(CurvesWindowTest, AFrontThatDrawsFewerTypesRefusesTheOthersInItsOwnWords) {
    FakeCurvesFront pngAndPdf({PageFormat::Png, PageFormat::Pdf});
    CurvesWindowHandlers fewer(platform, pngAndPdf.port());
    main.builtCurves = readEarlierRun(densityFile(17, "now.den.txt"), {}, Blocking::Never)->curves;
    main.labelRealFileName = dir.file("now.den.txt");
    ++main.builtCurvesGeneration;
    // The fixture's follow() drives window, so this second set of handlers is fed by hand, with
    // the same steps: curves, file name, generation, followBuild.
    fewer.followBuild(main);
    // The name asks for SVG, which this front lacks, and the chosen type PNG does not rescue it.
    // Both the message and the reason must list only the formats the front has.
    pngAndPdf.exportAnswers.push_back(ExportChoice{dir.file("page.svg"), PageFormat::Png});
    fewer.click(C::buttonExport);
    EXPECT_TRUE(pngAndPdf.written.empty());
    EXPECT_EQ(pngAndPdf.offers.front().first, dir.file("now_curves.png"));
    EXPECT_EQ(platform.errorFirstLines(),
              std::vector<std::string>{
                  "The curves page can be written as PNG or PDF only in this build."});
    EXPECT_EQ(platform.errorReasons.back().rfind("page.svg: end the name with .png or .pdf,", 0),
              0u);
}

TEST_F(CurvesWindowTest, APageThatCannotBeWrittenOrPrintedSaysWhy) {
    follow(densityFile(17, "now.den.txt"));
    front.writeFailure = "Permission denied";
    // A name that already ends in .png keeps that ending although Pdf is the chosen type, as the
    // path in the reason below shows.
    front.exportAnswers.push_back(ExportChoice{dir.file("page.png"), PageFormat::Pdf});
    window.click(C::buttonExport);
    front.printFailure = "no printer";
    window.click(C::buttonPrint);
    EXPECT_EQ(platform.errorFirstLines(),
              (std::vector<std::string>{"The curves page could not be written.",
                                        "The curves page could not be printed."}));
    // The front's own words arrive unchanged: the fake puts the path before a write failure but
    // not before a print failure.
    EXPECT_EQ(
        platform.errorReasons,
        (std::vector<std::string>{dir.file("page.png") + ": Permission denied", "no printer"}));
    ASSERT_EQ(front.printed.size(), 1u);
    EXPECT_EQ(front.printed.front().title, "Curves of now.den.txt");
}

}  // namespace
}  // namespace quendal
