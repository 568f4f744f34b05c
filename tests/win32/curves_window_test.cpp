// The Win32 window's Curves window and the dialogs beyond the main controls, driven from outside
// as a user would: keys through the message loop, the common dialogs filled in, and what the
// window draws and writes read back against the core's results for the same files.

#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>
#include <wincodec.h>
#ifdef QUENDAL_CHART_FILES_AVAILABLE
#include <zlib.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/curves_chart_model.h"
#include "app/curves_page.h"
#include "chart/instruments.h"
#include "cli/converter_process.h"
#include "input/problem.h"
#include "output/conversion.h"
#include "output/earlier_run.h"
#include "support/temp_dir.h"
#include "text/native_path.h"
#include "text/number_text.h"
#include "text/text_file.h"
#include "win32/common_dialog_controls.h"
#include "win32/control_ids.h"
#include "win32/curves_page_files.h"
#include "win32/curves_window_ids.h"
#include "win32/wide_text.h"
#include "win32/win32_dialog_ids.h"
#include "win32/window_process.h"

namespace quendal::test {
namespace {

using win32::utf8FromWide;
using win32::wideFromUtf8;

// Joined with a forward slash, which the file functions take as it is; chooseInDialog turns it
// round before typing it.
std::string example(const char* name) {
    return std::string(QUENDAL_EXAMPLES_DIR) + "/" + name;
}

std::string fixture(const char* name) {
    return std::string(QUENDAL_FIXTURES_DIR) + "/" + name;
}

// Types a name into a common file dialog (with the backslashes a user types), presses its OK
// button and waits until the dialog is gone.
void chooseInDialog(HWND dialog, const std::wstring& path) {
    // A failed ASSERT in a helper returns from the helper and not from the test, so the test goes
    // on after it.
    const HWND name = fileNameBox(dialog);
    ASSERT_NE(name, nullptr);
    const std::wstring typed = std::filesystem::path(path).make_preferred().wstring();
    // Sent, so the name is in the box before OK is pressed. OK is posted instead, because its
    // handling can open another box, and a send would hold the test until that box was answered.
    SendMessageW(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(typed.c_str()));
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
    EXPECT_TRUE(waitUntilGone(dialog));
}

// Keys as the keyboard gives them, to the window in front: through the window's message loop,
// with the key state its handlers read.
void pressKeys(HWND foreground, const std::vector<WORD>& keys) {
    // SendInput has no target window: the keys go to whatever is in front when they arrive. So the
    // window is brought to the front first and the change waited for, since it need not be done
    // when the call returns.
    SetForegroundWindow(foreground);
    waitUntil([&] { return GetForegroundWindow() == foreground; });
    std::vector<INPUT> inputs;
    for (const WORD key : keys) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key;
        inputs.push_back(input);
    }
    // Keys are released in the reverse order. For Control and K the sequence is Control down, K
    // down, K up, Control up, so Control is still held when K arrives and the pair is read as a
    // shortcut.
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = *key;
        input.ki.dwFlags = KEYEVENTF_KEYUP;
        inputs.push_back(input);
    }
    // One call for the whole sequence, because the system lets no other input come between the
    // events of a single SendInput.
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// Looks through the top-level windows for one with the Curves class in this very process, so that
// another running instance is not mistaken for it. A hidden window is found too; the result is
// null when there is none.
HWND curvesWindowOf(const WindowProcess& app) {
    // The callback is a plain function and cannot capture, so what to look for and what was found
    // travel in this struct, through the LPARAM.
    struct Search {
        DWORD process;
        HWND found;
    } search{app.processId(), nullptr};
    EnumWindows(
        [](HWND candidate, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            wchar_t name[64] = {};
            GetClassNameW(candidate, name, 64);
            DWORD process = 0;
            GetWindowThreadProcessId(candidate, &process);
            if (process == s->process && std::wstring(name) == win32::kCurvesWindowClass) {
                s->found = candidate;
                // FALSE ends the enumeration at the first match.
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Waits for the window to be visible and not merely to exist: closing the Curves window hides it
// and keeps its handle, so a bare search would succeed at once on a closed one.
HWND shownCurvesWindow(const WindowProcess& app) {
    HWND found = nullptr;
    waitUntil([&] {
        found = curvesWindowOf(app);
        return found != nullptr && IsWindowVisible(found);
    });
    return found;
}

// Posts to the parent the command a pressed button would send. The call returns at once, even when
// the handler opens a modal dialog, and the button's enabled state is not consulted, so tests
// check that separately.
void clickIn(HWND window, int id) {
    PostMessageW(window, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(window, id)));
}

// Formats with the user's decimal separator, so that the expected reports match the window's on a
// machine that writes 1,5 as well as on one that writes 1.5. The separator is captured by value
// because the lambda outlives this function.
RealFormatter userFormatter() {
    const std::string separator = LocaleSettings::fromUserLocale().decimalSeparator;
    return [separator](std::string_view pattern, double value) {
        return formatReal(pattern, value, separator);
    };
}

// Shared by the conversions these tests make in their own process, so that two results differ by
// the file read and not by the settings.
ConversionOptions plainOptions() {
    return {false, LocaleSettings::fromUserLocale(), std::nullopt, std::nullopt};
}

// The expected side of the comparisons: the file is converted here, inside the test's process,
// without the window under test.
BuiltCurves coreCurves(const std::string& path) {
    const Result<Conversion> converted = convert(readFileBytes(path).value(), plainOptions());
    if (!converted) {
        // ASSERT needs a function returning void, so a failure is thrown; GoogleTest reports an
        // exception as a failure of the running test.
        throw std::runtime_error("the fixture does not convert");
    }
    return converted->curves;
}

// The chart's text alternative parsed back: for each "ink kind", its numbers in pairs.
std::map<std::string, std::vector<ChartPoint>> drawnLines(HWND chart) {
    // A line "cyan built: 0 0.1 50 0.8" becomes the key "cyan built" with the points (0, 0.1) and
    // (50, 0.8). Lines without a colon are skipped, and a repeated key keeps its last line.
    std::map<std::string, std::vector<ChartPoint>> lines;
    std::istringstream text(utf8FromWide(textOf(chart)));
    std::string line;
    while (std::getline(text, line)) {
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) {
            continue;
        }
        std::istringstream numbers(line.substr(colon + 1));
        std::vector<ChartPoint> points;
        ChartPoint point;
        // Both numbers must be read before a point is added, so an odd number at the end of a line
        // adds nothing.
        while (numbers >> point.coverage >> point.density) {
            points.push_back(point);
        }
        lines[line.substr(0, colon)] = points;
    }
    return lines;
}

// Compares one line of the chart with the core's numbers, step by step. `ladder` must have at
// least as many steps as `densities`, since one index runs through both.
void expectSamePoints(const std::vector<ChartPoint>& drawn, const std::vector<LadderStep>& ladder,
                      const DensityList& densities, const std::string& what) {
    // Ends the helper when the sizes differ, before the loop could index past the end of
    // `densities`.
    ASSERT_EQ(drawn.size(), densities.size()) << what;
    for (std::size_t p = 0; p < drawn.size(); ++p) {
        // The drawn numbers have been through text and back, hence a tolerance and not equality.
        EXPECT_NEAR(drawn[p].coverage, ladder[p].hexPercent, 1e-5) << what << " step " << p;
        EXPECT_NEAR(drawn[p].density, densities[p], 1e-5) << what << " step " << p;
    }
}

// Builds the density file named on the command line, saved into `folder`, so that the Curves
// window has curves to show.
void buildInto(const WindowProcess& app, const TempDir& folder) {
    // The button is enabled only some time after the start, once there is a density text to build
    // from, so the click waits for it.
    ASSERT_TRUE(waitUntil([&] { return IsWindowEnabled(app.control(win32::kIdBuild)) != 0; }));
    app.click(win32::kIdBuild);
    const HWND dialog = app.waitForDialog();
    ASSERT_NE(dialog, nullptr);
    chooseInDialog(dialog, (folder.path() / "curves").wstring());
    // The calibration text beginning with "cyan" is the sign that the build has produced its
    // result; rfind with position 0 tests the beginning and nothing further on. The dialog being
    // gone would not be enough, as the build follows it.
    ASSERT_TRUE(waitUntil(
        [&] { return textOf(app.control(win32::kIdMemoCalibration)).rfind(L"cyan", 0) == 0; }));
    // Lets the window finish what is still queued, so that the keys a test sends next meet a
    // window at rest.
    ASSERT_TRUE(app.handledWhatWasPosted());
}

TEST(Win32CurvesWindow, CtrlKShowsTheBuiltRampsAsTheCoreLaysThemOutAndTheirReport) {
    const TempDir work;
    const std::string input = example("ramps-17.den.txt");
    const WindowProcess app({wideFromUtf8(input)});
    buildInto(app, work);

    pressKeys(app.window(), {VK_CONTROL, 'K'});
    const HWND curves = shownCurvesWindow(app);
    ASSERT_NE(curves, nullptr);
    EXPECT_EQ(textOf(curves), wideFromUtf8(kCurvesWindowCaption));
    // Computed from the same input file as the window was given, so the chart and the report are
    // checked against numbers that did not pass through the window.
    const BuiltCurves expected = coreCurves(input);
    const auto lines = drawnLines(GetDlgItem(curves, win32::kIdCurvesChart));
    for (const Ink ink : kCurvesFileInks) {
        const std::string name = std::string(inkWord(ink)) + " built";
        // Checked before the at() calls, which would throw on a missing line and end the test
        // without naming the ink.
        ASSERT_EQ(lines.count(name), 1u) << name;
        expectSamePoints(lines.at(name), expected.ladder, expected.asBuilt[ink], name);
    }
    // Nothing measured apart, no comparison: the four ramps, and where each stops rising.
    EXPECT_EQ(lines.size(), 2 * kCurvesFileInks.size());
    // The null second argument stands for no comparison, the state the window is in here. The
    // model is asked where each ramp stops rising, and the chart must mark that same point.
    const CurvesChartModel model = curvesChartModel(expected, nullptr);
    for (const Ink ink : kCurvesFileInks) {
        const std::string name = std::string(inkWord(ink)) + " stops";
        ASSERT_EQ(lines.count(name), 1u) << name;
        // The stop is optional, and it is dereferenced below; this file is expected to have one
        // for each ink.
        ASSERT_TRUE(model.stops[ink]) << name;
        ASSERT_EQ(lines.at(name).size(), 1u) << name;
        EXPECT_NEAR(lines.at(name)[0].coverage, model.stops[ink]->coverage, 1e-5) << name;
        EXPECT_NEAR(lines.at(name)[0].density, model.stops[ink]->density, 1e-5) << name;
    }
    // The whole text is compared, so the order of the report's lines and the form of its numbers
    // count as well.
    EXPECT_EQ(textOf(GetDlgItem(curves, win32::kIdRampReport)),
              win32::wideLines(curvesReportLines(expected, nullptr, userFormatter())));
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(curves, win32::kIdCompareWith)));
    // There is nothing to clear until a comparison has been made; the three other buttons need
    // just the built curves.
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(curves, win32::kIdClearComparison)));
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(curves, win32::kIdExport)));
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(curves, win32::kIdPrint)));

    // Escape closes the Curves window and leaves the main window; so does Ctrl+W.
    pressKeys(curves, {VK_ESCAPE});
    // Visibility is what is waited for, because the handle stays valid after closing.
    EXPECT_TRUE(waitUntil([&] { return !IsWindowVisible(curves); }));
    EXPECT_TRUE(IsWindowVisible(app.window()));
    pressKeys(app.window(), {VK_CONTROL, 'K'});
    // The same handle again: the window is shown anew and not created a second time. The test
    // relies on this when it goes on using `curves`.
    ASSERT_EQ(shownCurvesWindow(app), curves);
    pressKeys(curves, {VK_CONTROL, 'W'});
    EXPECT_TRUE(waitUntil([&] { return !IsWindowVisible(curves); }));
    EXPECT_TRUE(IsWindowVisible(app.window()));
}

TEST(Win32CurvesWindow, ComparesWithAnEarlierFileAndClearsTheComparison) {
    const TempDir work;
    // The two files are separate runs with ladders of their own, so a chart that drew the earlier
    // densities at the present run's steps would fail the comparison below.
    const std::string input = fixture("compare-now-17.den.txt");
    const std::string then = fixture("compare-then-33.den.txt");
    const WindowProcess app({wideFromUtf8(input)});
    buildInto(app, work);
    pressKeys(app.window(), {VK_CONTROL, 'K'});
    const HWND curves = shownCurvesWindow(app);
    ASSERT_NE(curves, nullptr);
    const HWND chart = GetDlgItem(curves, win32::kIdCurvesChart);
    const HWND report = GetDlgItem(curves, win32::kIdRampReport);
    const BuiltCurves now = coreCurves(input);
    // Reads the earlier file through the core, as the source of the expected "earlier" lines and
    // of the second half of the report.
    const Result<EarlierRun> earlier = readEarlierRun(then, plainOptions(), Blocking::Never);
    ASSERT_TRUE(earlier);

    // The first button has the focus, and Enter presses it before Tab was ever pressed.
    pressKeys(curves, {VK_RETURN});
    const HWND dialog = app.waitForDialog(L"Compare With an Earlier Run");
    // Without this check a window that ignored Enter would lead to searches below a null handle,
    // which means the desktop and not this dialog.
    ASSERT_NE(dialog, nullptr);
    // What a lab keeps of an earlier run first: density, curves and measurement files.
    const std::vector<std::wstring> types = comboEntries(descendantWithId(dialog, kFileTypeCombo));
    // The count comes first because front() and back() need a list that is not empty. The types
    // between the two are left open; what matters is which one is offered first and that any file
    // can be chosen.
    ASSERT_EQ(types.size(), 5u);
    EXPECT_EQ(types.front().rfind(L"Earlier runs (", 0), 0u);
    EXPECT_EQ(types.back(), L"All files (*)");
    chooseInDialog(dialog, wideFromUtf8(then));
    const std::wstring compared =
        win32::wideLines(curvesReportLines(now, &*earlier, userFormatter()));
    // The report is the sign that the comparison has been taken in, so the chart is read after
    // this wait and not before.
    EXPECT_TRUE(waitUntil([&] { return textOf(report) == compared; }));
    const auto lines = drawnLines(chart);
    for (const Ink ink : kCurvesFileInks) {
        const std::string name = std::string(inkWord(ink)) + " earlier";
        ASSERT_EQ(lines.count(name), 1u) << name;
        // Measured against the earlier run's own ladder, not the present one's.
        expectSamePoints(lines.at(name), earlier->curves.ladder, earlier->curves.asBuilt[ink],
                         name);
        // The present run's lines must be unchanged by the comparison drawn beside them.
        expectSamePoints(lines.at(std::string(inkWord(ink)) + " built"), now.ladder,
                         now.asBuilt[ink], "built");
    }
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(curves, win32::kIdClearComparison)));

    clickIn(curves, win32::kIdClearComparison);
    // Clearing has to bring back exactly the report shown before any comparison; once it has, the
    // earlier lines must be gone from the chart too.
    EXPECT_TRUE(waitUntil([&] {
        return textOf(report) == win32::wideLines(curvesReportLines(now, nullptr, userFormatter()));
    }));
    EXPECT_EQ(drawnLines(chart).count("cyan earlier"), 0u);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(curves, win32::kIdClearComparison)));
}

// Zero sizes mean the file could not be decoded; sizes without colours mean that its pixels could
// not be copied out.
struct DecodedPng {
    UINT width = 0;
    UINT height = 0;
    std::set<COLORREF> colours;
};

// Reads a PNG back with the system's own imaging component. The steps are chained with &&, so the
// first failure skips the rest, and the pointers not yet filled stay null for the release below.
DecodedPng decodePng(const std::wstring& path) {
    DecodedPng decoded;
    // COM has to be started on this thread before the factory can be created.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IWICImagingFactory* factory = nullptr;
    IWICBitmapDecoder* decoder = nullptr;
    IWICBitmapFrameDecode* frame = nullptr;
    IWICFormatConverter* converter = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_PPV_ARGS(&factory))) &&
        SUCCEEDED(factory->CreateDecoderFromFilename(path.c_str(), nullptr, GENERIC_READ,
                                                     WICDecodeMetadataCacheOnDemand, &decoder)) &&
        SUCCEEDED(decoder->GetFrame(0, &frame)) &&
        SUCCEEDED(factory->CreateFormatConverter(&converter)) &&
        SUCCEEDED(converter->Initialize(frame, GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone,
                                        nullptr, 0, WICBitmapPaletteTypeCustom)) &&
        SUCCEEDED(frame->GetSize(&decoded.width, &decoded.height))) {
        // Widened before multiplying, so that the product is not taken in 32 bits. Each pixel has
        // four bytes after the conversion and a row is width times four bytes long, with no
        // padding.
        std::vector<BYTE> pixels(std::size_t{decoded.width} * decoded.height * 4);
        if (SUCCEEDED(converter->CopyPixels(nullptr, decoded.width * 4,
                                            static_cast<UINT>(pixels.size()), pixels.data()))) {
            for (std::size_t i = 0; i + 3 < pixels.size(); i += 4) {
                // The bytes of a pixel lie as blue, green, red and one unused, while RGB takes red
                // first; hence the offsets 2, 1, 0.
                decoded.colours.insert(RGB(pixels[i + 2], pixels[i + 1], pixels[i]));
            }
        }
    }
    // Released in the reverse order of creation, and before CoUninitialize, after which the
    // objects may no longer be used.
    for (IUnknown* one : std::initializer_list<IUnknown*>{converter, frame, decoder, factory}) {
        if (one != nullptr) {
            one->Release();
        }
    }
    CoUninitialize();
    return decoded;
}

// The Curves window of a build of ramps-33.den.txt, saved into `work`.
HWND curvesOfABuild(const WindowProcess& app, const TempDir& work) {
    buildInto(app, work);
    pressKeys(app.window(), {VK_CONTROL, 'K'});
    return shownCurvesWindow(app);
}

// Looks for each ink's exact colour, so a pixel blended with the background at the edge of a line
// does not count, while a single pure one is enough. It stops at the first ink missing and names
// it.
bool hasEveryInk(const std::set<COLORREF>& colours) {
    for (const Ink ink : kCurvesFileInks) {
        const Rgb rgb = inkRgb(ink);
        if (colours.count(RGB(rgb.red, rgb.green, rgb.blue)) != 1) {
            ADD_FAILURE() << inkWord(ink) << " is not drawn";
            return false;
        }
    }
    return true;
}

TEST(Win32CurvesWindow, ExportsThePageAsAPngShowingEachInkAndRefusesOtherTypes) {
    const TempDir work;
    const WindowProcess app({wideFromUtf8(example("ramps-33.den.txt"))});
    const HWND curves = curvesOfABuild(app, work);
    ASSERT_NE(curves, nullptr);

    clickIn(curves, win32::kIdExport);
    HWND dialog = app.waitForDialog(L"Export the Curves Page");
    ASSERT_NE(dialog, nullptr);
    // Offered beside the density file, named after it.
    EXPECT_NE(textOf(fileNameBox(dialog)).find(L"ramps-33_curves.png"), std::wstring::npos);
    // The full list in its order: these are the two types the page can be exported as.
    EXPECT_EQ(comboEntries(descendantWithId(dialog, kFileTypeCombo)),
              (std::vector<std::wstring>{L"PNG (*.png)", L"PDF documents (*.pdf)"}));
    const std::filesystem::path page = work.path() / "page.png";
    chooseInDialog(dialog, page.wstring());
    // The file's name appearing does not say that the window is done with it, so the posted work
    // is waited for as well before the file is decoded.
    ASSERT_TRUE(waitUntil([&] { return std::filesystem::exists(page); }));
    ASSERT_TRUE(app.handledWhatWasPosted());
    const DecodedPng decoded = decodePng(page.wstring());
    // The expected size comes from the function the page is laid out with, at 150 dots per inch,
    // and not from numbers written down here.
    const SIZE expected = win32::pagePixels(150);
    EXPECT_EQ(decoded.width, static_cast<UINT>(expected.cx));
    EXPECT_EQ(decoded.height, static_cast<UINT>(expected.cy));
    EXPECT_TRUE(hasEveryInk(decoded.colours));
    // No partial file may be left beside the finished page.
    EXPECT_FALSE(std::filesystem::exists(work.path() / "page.png.part"));

    // An SVG is refused with a box that says why, and nothing is written.
    clickIn(curves, win32::kIdExport);
    dialog = app.waitForDialog(L"Export the Curves Page");
    ASSERT_NE(dialog, nullptr);
    // The extension typed decides here: it is neither of the two types the dialog offers.
    chooseInDialog(dialog, (work.path() / "page.svg").wstring());
    const HWND box = app.waitForDialog(L"Error");
    ASSERT_NE(box, nullptr);
    EXPECT_NE(childWithText(box, L"as PNG or PDF only"), nullptr);
    // The box is modal, so it has to be answered before the window takes anything else.
    answer(app, box, IDOK);
    EXPECT_FALSE(std::filesystem::exists(work.path() / "page.svg"));
}

// Another dialog of the process than `besides`, shown now: a common dialog's own question.
HWND otherDialog(const WindowProcess& app, HWND besides) {
    // `besides` is carried along because the dialog already open has the same class and process as
    // the question it asks, and would otherwise be found in its place.
    struct Search {
        DWORD process;
        HWND besides;
        HWND found;
    } search{app.processId(), besides, nullptr};
    EnumWindows(
        [](HWND candidate, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            wchar_t name[16] = {};
            GetClassNameW(candidate, name, 16);
            DWORD process = 0;
            GetWindowThreadProcessId(candidate, &process);
            // "#32770" is the class the system gives its dialog boxes. Hidden ones are passed
            // over, since a user could not answer them.
            if (process == s->process && candidate != s->besides && IsWindowVisible(candidate) &&
                std::wstring(name) == L"#32770") {
                s->found = candidate;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Sorted, because a directory is listed in no particular order; two lists can then be compared
// with ==. A file left behind shows as an extra name.
std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename());
    }
    std::sort(names.begin(), names.end());
    return names;
}

#ifdef QUENDAL_CHART_FILES_AVAILABLE
// The picture a PDF of the page holds, read back: its page's size in points and the picture's
// pixels, inflated.
struct PdfPicture {
    // The sizes stay zero and the colours empty for whatever cannot be read, so a test comparing
    // them fails without a separate error value.
    double widthPoints = 0;
    double heightPoints = 0;
    unsigned width = 0;
    unsigned height = 0;
    std::set<COLORREF> colours;
};

// For "/Width 1240" and the key "/Width " this gives 1240: atof reads from just behind the key and
// stops at the first character that is not part of a number. A missing key gives -1.
double numberAfter(const std::string& text, const std::string& key, std::size_t from = 0) {
    const std::size_t at = text.find(key, from);
    return at == std::string::npos ? -1.0 : std::atof(text.c_str() + at + key.size());
}

// Reads just the form of PDF expected here, not PDFs in general: the first image, with its
// dictionary in plain text, its pixels compressed with Flate and stored as RGB.
PdfPicture pictureOf(const std::string& pdf) {
    PdfPicture picture;
    const std::size_t box = pdf.find("/MediaBox");
    if (box != std::string::npos) {
        // The box is given as two corners. From "[0 0 595 842]" the last two numbers are taken as
        // width and height, which holds when the first corner is at 0 0.
        std::istringstream corners(pdf.substr(pdf.find('[', box) + 1, 64));
        double left = 0;
        double bottom = 0;
        corners >> left >> bottom >> picture.widthPoints >> picture.heightPoints;
    }
    const std::size_t image = pdf.find("/Subtype /Image");
    if (image == std::string::npos) {
        return picture;
    }
    // The image's dictionary is the text from the nearest "<<" before the subtype up to the word
    // "stream"; the width and height are looked up inside it, so that other objects' entries are
    // not picked up.
    const std::size_t begin = pdf.rfind("<<", image);
    const std::size_t stream = pdf.find("stream", image);
    const std::string dictionary = pdf.substr(begin, stream - begin);
    if (dictionary.find("/FlateDecode") == std::string::npos ||
        dictionary.find("/DeviceRGB") == std::string::npos) {
        return picture;
    }
    picture.width = static_cast<unsigned>(numberAfter(dictionary, "/Width "));
    picture.height = static_cast<unsigned>(numberAfter(dictionary, "/Height "));
    // The stream's length is an object of its own: read up to its end, which inflate finds.
    std::size_t data = stream + 6;
    // The pixel data starts after the word "stream", six letters long, and its line end, which is
    // either two characters or one. Starting a byte off would make inflating fail.
    data += pdf.compare(data, 2, "\r\n") == 0 ? 2 : 1;
    const std::size_t end = pdf.find("endstream", data);
    const std::size_t length = end == std::string::npos ? 0 : end - data;
    // Three bytes a pixel, so the inflated size is known in advance. `size` goes in as the room
    // available and comes back as the number of bytes produced.
    std::vector<Bytef> pixels(std::size_t{picture.width} * picture.height * 3);
    uLongf size = static_cast<uLongf>(pixels.size());
    if (length == 0 ||
        uncompress(pixels.data(), &size, reinterpret_cast<const Bytef*>(pdf.data() + data),
                   static_cast<uLong>(length)) != Z_OK ||
        size != pixels.size()) {
        // Data that does not inflate to exactly the expected size counts as no picture at all.
        picture.width = picture.height = 0;
        return picture;
    }
    // Red comes first here and there is no fourth byte, unlike the pixels of decodePng.
    for (std::size_t i = 0; i + 2 < pixels.size(); i += 3) {
        picture.colours.insert(RGB(pixels[i], pixels[i + 1], pixels[i + 2]));
    }
    return picture;
}

TEST(Win32CurvesWindow, ExportsThePageAsAPdfHoldingItAt300DpiAndAFailureKeepsTheEarlierFile) {
    const TempDir work;
    const WindowProcess app({wideFromUtf8(example("ramps-33.den.txt"))});
    const HWND curves = curvesOfABuild(app, work);
    ASSERT_NE(curves, nullptr);
    const std::filesystem::path page = work.path() / "page.pdf";
    // Taken after the build and before the export: what the folder holds now, with the page added,
    // is all it may hold afterwards.
    std::vector<std::filesystem::path> withThePage = filesIn(work.path());
    withThePage.push_back(page.filename());
    std::sort(withThePage.begin(), withThePage.end());

    clickIn(curves, win32::kIdExport);
    HWND dialog = app.waitForDialog(L"Export the Curves Page");
    ASSERT_NE(dialog, nullptr);
    chooseInDialog(dialog, page.wstring());
    ASSERT_TRUE(waitUntil([&] { return std::filesystem::exists(page); }));
    ASSERT_TRUE(app.handledWhatWasPosted());
    // A success is silent; an error box would still be open here.
    EXPECT_EQ(app.shownDialog(), nullptr);
    const std::string written = readFileBytes(pathText(page)).value();
    EXPECT_EQ(written.rfind("%PDF-", 0), 0u);
    // The search starts eight bytes before the end: five for the marker and up to three for what
    // follows it, such as a line end. A file cut short would not have it there.
    EXPECT_NE(written.find("%%EOF", written.size() - 8), std::string::npos);
    const PdfPicture picture = pictureOf(written);
    const SIZE expected = win32::pagePixels(300);
    EXPECT_EQ(picture.width, static_cast<unsigned>(expected.cx));
    EXPECT_EQ(picture.height, static_cast<unsigned>(expected.cy));
    // A point is 1/72 inch, so a pixel at 300 to the inch is 0.24 points: 2480 pixels would be
    // 595.2. The half point allows for rounding in the box.
    EXPECT_NEAR(picture.widthPoints, expected.cx * 72.0 / 300, 0.5);
    EXPECT_NEAR(picture.heightPoints, expected.cy * 72.0 / 300, 0.5);
    EXPECT_TRUE(hasEveryInk(picture.colours));
    EXPECT_EQ(filesIn(work.path()), withThePage);

    // Over a read-only earlier file: refused with the system's reason, the file as it was and
    // nothing left beside it.
    writeBytes(page, "earlier");
    ASSERT_TRUE(SetFileAttributesW(page.c_str(), FILE_ATTRIBUTE_READONLY));
    clickIn(curves, win32::kIdExport);
    dialog = app.waitForDialog(L"Export the Curves Page");
    ASSERT_NE(dialog, nullptr);
    // chooseInDialog does not fit here: it waits for the dialog to go, while this one stays open
    // until its question about replacing the file is answered.
    const HWND name = fileNameBox(dialog);
    ASSERT_NE(name, nullptr);
    const std::wstring typed = std::filesystem::path(page).make_preferred().wstring();
    SendMessageW(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(typed.c_str()));
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    HWND replace = nullptr;
    // The assignment inside the condition keeps the handle found by the last poll for the answer
    // below.
    ASSERT_TRUE(waitUntil([&] { return (replace = otherDialog(app, dialog)) != nullptr; }));
    // Yes, so that the export goes ahead and it is the writing that fails, not the choice of a
    // name.
    PostMessageW(replace, WM_COMMAND, MAKEWPARAM(IDYES, BN_CLICKED), 0);
    EXPECT_TRUE(waitUntilGone(dialog));
    const HWND box = app.waitForDialog(L"Error");
    ASSERT_NE(box, nullptr);
    EXPECT_NE(childWithText(box, L"could not be written"), nullptr);
    answer(app, box, IDOK);
    EXPECT_EQ(readFileBytes(pathText(page)).value(), "earlier");
    // The same list as after the first export: the failed one has added nothing and removed
    // nothing.
    EXPECT_EQ(filesIn(work.path()), withThePage);
    // Windows does not delete a read-only file, so the attribute is taken off before the folder is
    // cleared away.
    SetFileAttributesW(page.c_str(), FILE_ATTRIBUTE_NORMAL);
}
#else
// Without the chart writer module the PDF cannot be made: a box says why, nothing is written.
TEST(Win32CurvesWindow, APdfPageNeedsTheChartWriterModule) {
    const TempDir work;
    const WindowProcess app({wideFromUtf8(example("ramps-33.den.txt"))});
    const HWND curves = curvesOfABuild(app, work);
    ASSERT_NE(curves, nullptr);
    clickIn(curves, win32::kIdExport);
    const HWND dialog = app.waitForDialog(L"Export the Curves Page");
    ASSERT_NE(dialog, nullptr);
    // The dialog accepts the name; the refusal comes afterwards, from the window.
    chooseInDialog(dialog, (work.path() / "page.pdf").wstring());
    const HWND box = app.waitForDialog(L"Error");
    ASSERT_NE(box, nullptr);
    EXPECT_NE(childWithText(box, L"writes no PDF files"), nullptr);
    answer(app, box, IDOK);
    EXPECT_FALSE(std::filesystem::exists(work.path() / "page.pdf"));
}
#endif

// Chooses the two prints of one chart together in their folder, as a user does: the folder
// named first goes into it, the dialog staying open, then both names quoted.
void chooseBothPrints(const WindowProcess& app, HWND dialog) {
    const HWND name = fileNameBox(dialog);
    ASSERT_NE(name, nullptr);
    const std::wstring folder =
        std::filesystem::path(fixture("measurements")).make_preferred().wstring();
    SendMessageW(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(folder.c_str()));
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    // The change of folder must be done before the names are typed, since they are given without a
    // path and are looked up in the folder then current.
    ASSERT_TRUE(app.handledWhatWasPosted());
    ASSERT_TRUE(IsWindowVisible(dialog));
    // The quotes separate the two names. The text holds no slash, so passing it through a path in
    // chooseInDialog leaves it unchanged.
    chooseInDialog(dialog, L"\"inkjet-ramps-21.txt\" \"inkjet-ramps-21-spreadsheet.txt\"");
}

// The density text the converter makes of `files` (imported as prints of one chart when
// there are several), line by line.
std::vector<std::string> convertersDensityText(const std::vector<std::string>& files) {
    const TempDir work;
    std::vector<std::string> args{"--import"};
    // A single file is imported without the option, as the window does with one file.
    if (files.size() > 1) {
        args.push_back("--average");
    }
    // The outputs are named without a folder, so they land where the converter runs, in `work`,
    // and go away with it.
    args.insert(args.end(), {"--density-text", "made.den.txt", "-o", "made"});
    args.insert(args.end(), files.begin(), files.end());
    const ConverterRun run = runConverter(args, work.path());
    EXPECT_EQ(run.exitStatus, 0) << run.standardError;
    // An empty list stands for a failed run. The callers assert that it is not empty, as it could
    // otherwise match an empty memo.
    return run.exitStatus == 0
               ? linesOf(readFileBytes(pathText(work.path() / "made.den.txt")).value())
               : std::vector<std::string>{};
}

// Split by the same function as the converter's file, so both sides of the comparison are cut into
// lines alike.
std::vector<std::string> shownLines(HWND memo) {
    return linesOf(utf8FromWide(textOf(memo)));
}

TEST(Win32CurvesWindow, ImportsOneFileAndTwoPrintsIntoTheDensityTextTheConverterMakes) {
    const std::string one = fixture("measurements/inkjet-ramps-21.txt");
    const std::string other = fixture("measurements/inkjet-ramps-21-spreadsheet.txt");
    // Started without a file, so the density text seen later can have come from the import alone.
    const WindowProcess app;
    const HWND memo = app.control(win32::kIdMemoDensity);
    pressKeys(app.window(), {VK_CONTROL, 'I'});
    const HWND dialog = app.waitForDialog(L"Import Measurements");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(comboEntries(descendantWithId(dialog, kFileTypeCombo)),
              (std::vector<std::wstring>{L"Measurement files (*.txt *.cgats *.it8 *.ti3)",
                                         L"All files (*)"}));
    chooseInDialog(dialog, wideFromUtf8(one));
    const std::vector<std::string> single = convertersDensityText({one});
    ASSERT_FALSE(single.empty());
    // Waited for, because the text appears some time after the dialog has closed. On failure the
    // message shows what the memo held instead.
    EXPECT_TRUE(waitUntil([&] { return shownLines(memo) == single; }))
        << utf8FromWide(textOf(memo));
    ASSERT_TRUE(app.handledWhatWasPosted());
    EXPECT_EQ(app.shownDialog(), nullptr);
    EXPECT_EQ(textOf(app.control(win32::kIdDensityFileName)), L"inkjet-ramps-21.txt");
    // The imported text can be built from, like that of an opened density file.
    EXPECT_TRUE(IsWindowEnabled(app.control(win32::kIdBuild)));

    // Two prints of one chart, chosen together: their median, as the converter's --average.
    pressKeys(app.window(), {VK_CONTROL, 'I'});
    const HWND again = app.waitForDialog(L"Import Measurements");
    ASSERT_NE(again, nullptr);
    chooseBothPrints(app, again);
    const std::vector<std::string> averaged = convertersDensityText({one, other});
    ASSERT_FALSE(averaged.empty());
    // The two are one chart's readings in two layouts: the names tell the second import apart.
    EXPECT_TRUE(waitUntil([&] {
        return textOf(app.control(win32::kIdDensityFileName))
                   .find(L", inkjet-ramps-21-spreadsheet.txt") != std::wstring::npos;
    })) << utf8FromWide(textOf(app.control(win32::kIdDensityFileName)));
    // The name may change before the text does, so the text has a wait of its own.
    EXPECT_TRUE(waitUntil([&] { return shownLines(memo) == averaged; }))
        << utf8FromWide(textOf(memo));
    ASSERT_TRUE(app.handledWhatWasPosted());
    EXPECT_EQ(app.shownDialog(), nullptr);
}

// Readings named by patch without device values: the import first asks for the chart's
// template; cancelled, nothing happens, chosen, the core's refusal is shown.
TEST(Win32CurvesWindow, ImportAsksForTheChartTemplateWhenTheReadingsNameOnlyTheirPatches) {
    const TempDir work;
    // One patch with its name and its XYZ reading, and no column saying which inks were printed
    // there; that is what makes the import ask for a template.
    const std::filesystem::path readings = work.path() / "named.txt";
    writeBytes(readings,
               "CGATS.17\r\nNUMBER_OF_FIELDS 4\r\nBEGIN_DATA_FORMAT\r\nSAMPLE_ID XYZ_X XYZ_Y "
               "XYZ_Z\r\nEND_DATA_FORMAT\r\nNUMBER_OF_SETS 1\r\nBEGIN_DATA\r\n1 10 10 "
               "10\r\nEND_DATA\r\n");
    const WindowProcess app;
    // Cancelling comes first, in the same window, so the second round also shows that a cancelled
    // import does not stand in the way of the next.
    for (const int answerTemplate : {IDCANCEL, IDOK}) {
        pressKeys(app.window(), {VK_CONTROL, 'I'});
        const HWND dialog = app.waitForDialog(L"Import Measurements");
        ASSERT_NE(dialog, nullptr);
        chooseInDialog(dialog, readings.wstring());
        const HWND chooser = app.waitForDialog(L"Open the Template of the Chart Measured");
        ASSERT_NE(chooser, nullptr);
        EXPECT_EQ(comboEntries(descendantWithId(chooser, kFileTypeCombo)),
                  (std::vector<std::wstring>{L"Chart templates (*.cgats)", L"All files (*)"}));
        if (answerTemplate == IDCANCEL) {
            answer(app, chooser, IDCANCEL);
            // No error box either: cancelling is not a failure.
            EXPECT_EQ(app.shownDialog(), nullptr);
            continue;
        }
        // The readings are given as their own template. They are no chart template, so this leads
        // to the error box.
        chooseInDialog(chooser, readings.wstring());
        const HWND box = app.waitForDialog(L"Error");
        ASSERT_NE(box, nullptr);
        answer(app, box, IDOK);
    }
    // Neither round may have put a name in place, since neither imported anything.
    EXPECT_EQ(textOf(app.control(win32::kIdDensityFileName)), L"");
}

// With nothing selected CB_GETCURSEL gives -1, and the result is an empty string; the index is
// checked at both ends before it is used.
std::wstring selectedEntry(HWND dialog, int id) {
    const HWND combo = GetDlgItem(dialog, id);
    const std::vector<std::wstring> entries = comboEntries(combo);
    const auto selected = SendMessageW(combo, CB_GETCURSEL, 0, 0);
    return selected >= 0 && static_cast<std::size_t>(selected) < entries.size()
               ? entries[static_cast<std::size_t>(selected)]
               : std::wstring();
}

TEST(Win32CurvesWindow, TargetChartDialogTakesTheChoicesAndTheSaveDialogItsTypes) {
    const TempDir work;
    const WindowProcess app;
#ifdef QUENDAL_CHART_FILES_AVAILABLE
    EXPECT_TRUE(IsWindowEnabled(app.control(win32::controlId(Control::btnMakeTargetChart))));
#else
    EXPECT_FALSE(IsWindowEnabled(app.control(win32::controlId(Control::btnMakeTargetChart))));
#endif
    // Clicked from here, the handler runs whether the button is enabled or not.
    app.click(win32::controlId(Control::btnMakeTargetChart));
    const HWND dialog = app.waitForDialog(L"Make Target Chart");
    ASSERT_NE(dialog, nullptr);
    const HWND steps = GetDlgItem(dialog, IDC_CHART_STEPS);
    ASSERT_FALSE(comboEntries(steps).empty());
    // The number of steps the dialog proposes; the converter is given the same 33 below.
    EXPECT_EQ(selectedEntry(dialog, IDC_CHART_STEPS), L"33");
    EXPECT_EQ(comboEntries(GetDlgItem(dialog, IDC_CHART_PAPER)),
              (std::vector<std::wstring>{L"A4", L"Letter", L"A3"}));
    // Read while the dialog is open, because the controls are gone after OK. The paper and the
    // instrument are left as proposed and handed to the converter later.
    const std::string paper = utf8FromWide(selectedEntry(dialog, IDC_CHART_PAPER));
    // The position in the list is used below as an index into chart::instruments(), so the dialog
    // has to list the instruments in that order.
    const auto instrument =
        SendMessageW(GetDlgItem(dialog, IDC_CHART_INSTRUMENT), CB_GETCURSEL, 0, 0);
    ASSERT_GE(instrument, 0);
    ASSERT_LT(static_cast<std::size_t>(instrument), chart::instruments().size());
    // An emptied seed has nothing to make a chart from.
    SetWindowTextW(GetDlgItem(dialog, IDC_CHART_SEED), L"");
    EXPECT_TRUE(waitUntil([&] { return !IsWindowEnabled(GetDlgItem(dialog, IDOK)); }));
    // The same seed goes to the converter. Both charts must start from one seed for their files to
    // be equal byte for byte.
    SetWindowTextW(GetDlgItem(dialog, IDC_CHART_SEED), L"42");
    EXPECT_TRUE(waitUntil([&] { return IsWindowEnabled(GetDlgItem(dialog, IDOK)) != 0; }));
    answer(app, dialog, IDOK);

    const HWND save = app.waitForDialog(L"Save the Target Chart");
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(comboEntries(descendantWithId(save, kFileTypeCombo)),
              (std::vector<std::wstring>{L"TIFF images (*.tif *.tiff)", L"PDF documents (*.pdf)"}));
    EXPECT_EQ(textOf(fileNameBox(save)), L"target_chart");
    // Typed without an extension, so that the type selected has to supply it.
    chooseInDialog(save, (work.path() / "chart").wstring());
#ifdef QUENDAL_CHART_FILES_AVAILABLE
    // The first type's extension, the chart and its template beside it, as the converter makes
    // them from the same choices; the calibration text names both.
    const std::filesystem::path chart = work.path() / "chart.tif";
    const std::filesystem::path chartTemplate = work.path() / "chart.tif.cgats";
    // The calibration text is written when the chart is done, so it serves as the sign that both
    // files can be read.
    ASSERT_TRUE(waitUntil([&] {
        return textOf(app.control(win32::kIdMemoCalibration)).rfind(L"Target chart: ", 0) == 0;
    })) << utf8FromWide(textOf(app.control(win32::kIdMemoCalibration)));
    ASSERT_TRUE(app.handledWhatWasPosted());
    EXPECT_EQ(app.shownDialog(), nullptr);
    // A folder of its own, so that the converter's files, which have the same names, do not
    // overwrite those the window made.
    const TempDir converted;
    const ConverterRun run =
        runConverter({"--make-chart", "chart.tif", "--steps", "33", "--instrument",
                      std::string(chart::instruments()[static_cast<std::size_t>(instrument)].name),
                      "--paper", paper, "--seed", "42"},
                     converted.path());
    ASSERT_EQ(run.exitStatus, 0) << run.standardError;
    // Whole files are compared, the template as well as the image, since later measurements are
    // read with the template.
    for (const char* name : {"chart.tif", "chart.tif.cgats"}) {
        EXPECT_EQ(readFileBytes(pathText(work.path() / name)).value(),
                  readFileBytes(pathText(converted.path() / name)).value())
            << name;
    }
    EXPECT_NE(
        textOf(app.control(win32::kIdMemoCalibration)).find(chartTemplate.filename().wstring()),
        std::wstring::npos);
    EXPECT_TRUE(std::filesystem::exists(chart));
#else
    // Without the chart writers the core refuses, and nothing is written.
    const HWND box = app.waitForDialog(L"Error");
    ASSERT_NE(box, nullptr);
    EXPECT_NE(childWithText(box, wideFromUtf8(std::string(messages::kTargetChartFileError))),
              nullptr);
    answer(app, box, IDOK);
    EXPECT_FALSE(std::filesystem::exists(work.path() / "chart.tif"));
#endif
}

// Wine has no printer: the print is refused with one box that says so (Windows leaves that to
// the window, with PD_NOWARNING, which Wine's dialog ignores to show its own), and the Curves
// window stays as it was.
TEST(Win32CurvesWindow, PrintWithoutAPrinterSaysWhyOnce) {
    const TempDir work;
    const WindowProcess app({wideFromUtf8(example("ramps-17.den.txt"))});
    buildInto(app, work);
    pressKeys(app.window(), {VK_CONTROL, 'K'});
    const HWND curves = shownCurvesWindow(app);
    ASSERT_NE(curves, nullptr);
    clickIn(curves, win32::kIdPrint);
    HWND box = nullptr;
    // Either of two boxes may come: the window's own, titled "Error", or the print dialog's,
    // titled "Print". Both are looked for in each poll, as waiting for one first would use up the
    // time when the other is shown.
    ASSERT_TRUE(waitUntil([&] {
        box = app.shownDialog(L"Error");
        if (box == nullptr) {
            box = app.shownDialog(L"Print");
        }
        return box != nullptr;
    }));
    const bool ours = textOf(box) == L"Error";
    if (ours) {
        // Checked for the window's own box alone: its owner must be the Curves window and not the
        // main one, so that it blocks the window the user printed from.
        EXPECT_EQ(GetWindow(box, GW_OWNER), curves);
    }
    EXPECT_NE(childWithText(box, ours ? L"could not be printed" : L"install a printer"), nullptr);
    answer(app, box, IDOK);
    // A second box about the same failure would be found here.
    EXPECT_EQ(app.shownDialog(), nullptr);
    EXPECT_TRUE(IsWindowVisible(curves));
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(curves, win32::kIdPrint)));
}

// The density text's context menu: Copy, Select All, then Import Measurements..., Save Density
// File... and Show Curves; Up from no selection picks the last entry.
// The window's own buttons reach what the keys and the menus reach.
TEST(Win32CurvesWindow, TheButtonsShowCurvesImportAndSaveTheDensityText) {
    const TempDir work;
    const WindowProcess app({wideFromUtf8(example("ramps-17.den.txt"))});
    ASSERT_TRUE(waitUntil(
        [&] { return IsWindowEnabled(app.control(win32::kIdSaveDensityFile)) != FALSE; }));
    // Sent, not posted: showing the Curves window opens no modal dialog, so the call comes back.
    // The two clicks below do open one, and a send would wait until it was closed, so those are
    // posted.
    SendMessageW(app.control(win32::kIdShowCurves), BM_CLICK, 0, 0);
    EXPECT_NE(shownCurvesWindow(app), nullptr);
    // The main window goes back in front before its other buttons are clicked.
    SetForegroundWindow(app.window());

    PostMessageW(app.control(win32::kIdSaveDensityFile), BM_CLICK, 0, 0);
    const HWND save = app.waitForDialog(L"Save Density File");
    ASSERT_NE(save, nullptr);
    // Cancelled, as this test asks just whether the button leads to the dialog. Waiting until it
    // is gone keeps the next click from meeting a window still disabled by it.
    PostMessageW(save, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    ASSERT_TRUE(waitUntilGone(save));

    PostMessageW(app.control(win32::kIdImportMeasurements), BM_CLICK, 0, 0);
    const HWND import = app.waitForDialog(L"Import Measurements");
    ASSERT_NE(import, nullptr);
    PostMessageW(import, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    ASSERT_TRUE(waitUntilGone(import));
    EXPECT_TRUE(app.handledWhatWasPosted());
}

TEST(Win32CurvesWindow, SaveDensityFileFromTheContextMenuWritesWhatWasOpened) {
    const TempDir work;
    const std::string input = example("ramps-17.den.txt");
    const WindowProcess app({wideFromUtf8(input)});
    ASSERT_TRUE(waitUntil([&] { return IsWindowEnabled(app.control(win32::kIdBuild)) != 0; }));
    const HWND memo = app.control(win32::kIdMemoDensity);
    SetForegroundWindow(app.window());
    // The position -1 is what the system sends when the menu is asked for by keyboard, without a
    // mouse position.
    PostMessageW(memo, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(memo), -1);
    // "#32768" is the class of the system's menus. Keys sent before the menu is up would go to the
    // memo instead.
    ASSERT_TRUE(waitUntil([] { return FindWindowW(L"#32768", nullptr) != nullptr; }));
    // The first Up selects the last entry, the second the one above it, and Enter picks that. Each
    // key gets a call of its own, because pressKeys releases nothing until the whole list is down.
    // The window already in front is passed, since activating another would close the menu.
    pressKeys(GetForegroundWindow(), {VK_UP});
    pressKeys(GetForegroundWindow(), {VK_UP});
    pressKeys(GetForegroundWindow(), {VK_RETURN});
    const HWND dialog = app.waitForDialog(L"Save Density File");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(comboEntries(descendantWithId(dialog, kFileTypeCombo)),
              (std::vector<std::wstring>{L"Density files (*.den.txt)", L"All files (*)"}));
    // A name without an extension takes the density file's.
    chooseInDialog(dialog, (work.path() / "copy").wstring());
    const std::filesystem::path saved = work.path() / "copy.den.txt";
    ASSERT_TRUE(waitUntil([&] { return std::filesystem::exists(saved); }));
    ASSERT_TRUE(app.handledWhatWasPosted());
    // What the two files convert to is compared, not their bytes: the saved copy has to give the
    // same curves as the file opened.
    const Result<Conversion> original = convert(readFileBytes(input).value(), plainOptions());
    const Result<Conversion> copy = convert(readFileBytes(pathText(saved)).value(), plainOptions());
    ASSERT_TRUE(original);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->curvesText, original->curvesText);
}

}  // namespace
}  // namespace quendal::test
