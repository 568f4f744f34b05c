// Starts quendal-linearization.exe and checks it from outside, through its window handles: the
// layout at 96 DPI, the resize, opening by command line, drop and dialog, the error box, and a
// build saved through the save dialog against the converter's bytes.

#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>
#include <shlobj.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/control_table.h"
#include "app/messages.h"
#include "chart/chart_writer_loading.h"
#include "support/temp_dir.h"
#include "win32/common_dialog_controls.h"
#include "win32/control_ids.h"
#include "win32/window_process.h"

namespace quendal::test {
namespace {

// Common dialog controls (dlgs.h): the file name box and the file type list.
constexpr int kEncodingCombo = 202;

// Turns each byte into one wide character, which is right for ASCII only: a UTF-8 letter of two
// bytes would come out as two wrong characters. Text that may hold more goes through fromUtf8.
std::wstring widen(const std::string& ascii) {
    return std::wstring(ascii.begin(), ascii.end());
}

// Converts in two calls: the first, given no buffer, returns the length needed, and the second
// fills a string of that length. The byte count is passed explicitly, so the view needs no
// terminator and none is counted. Empty text makes both calls return 0 and yields an empty string.
std::wstring fromUtf8(std::string_view text) {
    const int size =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
    return wide;
}

std::wstring example(const char* name) {
    return widen(std::string(QUENDAL_EXAMPLES_DIR) + "/" + name);
}

int dpi() {
    const HDC screen = GetDC(nullptr);
    const int value = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return value;
}

// MulDiv rounds to the nearest pixel, so lengths scaled one by one and then added can differ by a
// pixel from their sum scaled once. The layout checks keep such terms apart for this reason.
int scaled(int pixels) {
    return MulDiv(pixels, dpi(), kDesignDpi);
}

// The size a self-sizing label takes for `text` in Tahoma 8 pt (or its bold face, as on the
// buttons): a blank's when empty.
SIZE tahomaExtent(std::wstring text, bool bold = false) {
    if (text.empty()) {
        text = L" ";
    }
    const HDC screen = GetDC(nullptr);
    // A negative height asks for the height of the characters and not of the whole line cell.
    // Points are 1/72 inch, so 8 pt at 96 DPI is 8 * 96 / 72 = 10.67, rounded to 11 and passed as
    // -11.
    const HFONT font =
        CreateFontW(-MulDiv(kFontPointSize, dpi(), 72), 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE,
                    FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                    DEFAULT_QUALITY, DEFAULT_PITCH, fromUtf8(kFontFamily).c_str());
    const HGDIOBJ previous = SelectObject(screen, font);
    SIZE extent{};
    GetTextExtentPoint32W(screen, text.c_str(), static_cast<int>(text.size()), &extent);
    // The old font has to go back first, because a font still selected into a device context
    // cannot be deleted.
    SelectObject(screen, previous);
    DeleteObject(font);
    ReleaseDC(nullptr, screen);
    return extent;
}

std::wstring classOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

// The two dialog kinds have no child window in the main window, so they leave the switch and get
// an empty name, which matches no window class.
const wchar_t* classFor(ControlKind kind) {
    switch (kind) {
        case ControlKind::Button:
        case ControlKind::CheckBox:
            return L"Button";
        case ControlKind::Label:
            return L"Static";
        case ControlKind::Memo:
            return L"Edit";
        case ControlKind::OpenDialog:
        case ControlKind::SaveDialog:
            break;
    }
    return L"";
}

// True only when every bit of `style` is set, so a combined mask fails if a single style is
// missing. Used with EXPECT_FALSE it is therefore meaningful for one bit at a time.
bool hasStyle(HWND window, LONG_PTR style) {
    return (GetWindowLongPtrW(window, GWL_STYLE) & style) == style;
}

// Types a name into a common file dialog, presses its OK button and waits until the dialog is
// gone: a question it asked first (such as whether to replace a file) would keep it open.
void chooseInDialog(HWND dialog, const std::wstring& path) {
    const HWND name = fileNameBox(dialog);
    ASSERT_NE(name, nullptr);
    // WM_SETTEXT can be sent to another process with a pointer from this one, because the system
    // copies the text across for this message.
    SendMessageW(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
    // Posted, not sent: a sent message would hold the test until the dialog's handler returned,
    // and a question box raised by that handler would block it there. With a post, waitUntilGone
    // can give up and report instead.
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
    EXPECT_TRUE(waitUntilGone(dialog));
}

// Hands the window a drop as the shell does: a DROPFILES block in the window's own memory,
// posted as WM_DROPFILES.
void dropFiles(const WindowProcess& app, const std::vector<std::wstring>& paths) {
    DROPFILES header{};
    // The offset from the start of the block to the first name, which follows straight after the
    // 20 bytes of the header. fWide says that the names are UTF-16.
    header.pFiles = sizeof header;
    header.fWide = TRUE;
    std::vector<char> block(sizeof header);
    std::memcpy(block.data(), &header, sizeof header);
    for (const std::wstring& path : paths) {
        const auto* bytes = reinterpret_cast<const char*>(path.c_str());
        // The + 1 takes each name's terminator along, which is what separates the names.
        block.insert(block.end(), bytes, bytes + (path.size() + 1) * sizeof(wchar_t));
    }
    // One more wide zero, an empty name, ends the list. For the single path "a" the block is 20 +
    // 4 + 2 = 26 bytes.
    block.insert(block.end(), sizeof(wchar_t), '\0');
    // The message carries only an address, and it is the window's process that will read from it,
    // so the block must lie in that process. A pointer into the vector here would mean nothing
    // there.
    void* remote = VirtualAllocEx(app.process(), nullptr, block.size(), MEM_COMMIT | MEM_RESERVE,
                                  PAGE_READWRITE);
    ASSERT_NE(remote, nullptr);
    ASSERT_TRUE(WriteProcessMemory(app.process(), remote, block.data(), block.size(), nullptr));
    // The post returns before the window has read the block, so freeing the memory at this point
    // would take it from under the reader. Callers likewise have to wait for a visible result of
    // the drop.
    PostMessageW(app.window(), WM_DROPFILES, reinterpret_cast<WPARAM>(remote), 0);
}

// Polls for the exact text, since the window belongs to another process and changes some time
// after the click or drop that caused it.
bool textBecomes(HWND window, const std::wstring& text) {
    return waitUntil([&] { return textOf(window) == text; });
}

// Waits until the file holds `bytes`; while it is being replaced it may not open.
bool bytesBecome(const std::filesystem::path& path, const std::string& bytes) {
    return waitUntil([&] {
        try {
            return readBytes(path) == bytes;
        } catch (const std::runtime_error&) {
            return false;
        }
    });
}

// Gives the form in which the window shows a saved path: absolute and with backslashes, where
// example() joins with a forward slash. The file need not exist, but the result has to fit in
// MAX_PATH characters.
std::wstring fullPathOf(const std::wstring& path) {
    wchar_t full[MAX_PATH] = {};
    GetFullPathNameW(path.c_str(), MAX_PATH, full, nullptr);
    return full;
}

// Runs the converter to its end and returns its exit code, or -1 if it could not be started.
// Callers compare with 0 before they read its output.
int runConverter(const std::vector<std::wstring>& arguments) {
    const std::wstring program = binDir() + L"/quendal-convert.exe";
    // Kept in a variable of its own because CreateProcessW may write into the command line it is
    // given, so it must not be a constant.
    std::wstring line = commandLine(program, arguments);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        return -1;
    }
    // The wait ends after 60 seconds even if the converter has not. The exit code then reads
    // STILL_ACTIVE (259), so a converter that hangs shows up as a failure like any other nonzero
    // status.
    WaitForSingleObject(process.hProcess, 60000);
    DWORD status = 1;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(status);
}

// How many pixels of a client rectangle of `window`, as the screen shows them, pass `test`.
template <typename Test>
int pixelsWhere(HWND window, RECT area, Test test) {
    // Treats the rectangle as two points and moves both from client to screen coordinates. `area`
    // is a copy, so the caller's rectangle stays as it was.
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&area), 2);
    const HDC screen = GetDC(nullptr);
    int count = 0;
    // Right and bottom are exclusive, so an empty rectangle counts 0 pixels. The pixels come from
    // the screen itself: whatever covers the window is counted too, and a point off the screen
    // reads as CLR_INVALID, whose three colour parts are all 255.
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            count += test(GetPixel(screen, x, y)) ? 1 : 0;
        }
    }
    ReleaseDC(nullptr, screen);
    return count;
}

TEST(Win32Window, ClientAreaCaptionAndFrame) {
    const WindowProcess app;
    RECT client{};
    GetClientRect(app.window(), &client);
    EXPECT_EQ(client.right - client.left, scaled(651));
    EXPECT_EQ(client.bottom - client.top, scaled(486));
    EXPECT_EQ(textOf(app.window()), L"Marrowick: Convert Density to Quendal Linearization");
    EXPECT_TRUE(hasStyle(app.window(), WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
    RECT frame{};
    GetWindowRect(app.window(), &frame);
    EXPECT_EQ(frame.left, 0);
    EXPECT_EQ(frame.top, 0);
    // The button-face colour where no control covers the client area: between the label of the
    // second line and "Import Measurements...".
    const RECT label = placeOf(app.control(win32::kIdCalibrationFilename));
    const RECT importButton = placeOf(app.control(win32::kIdImportMeasurements));
    // Guards the count below, which expects 0: if the label reached the button, the area between
    // them would be empty and would pass without a pixel being looked at.
    ASSERT_LT(label.right + scaled(4), importButton.left - scaled(4));
    // Repeated until it holds, because the window may exist before it has painted itself.
    EXPECT_TRUE(waitUntil([&] {
        return pixelsWhere(app.window(),
                           {label.right + scaled(4), importButton.top + scaled(3),
                            importButton.left - scaled(4), importButton.bottom - scaled(3)},
                           [](COLORREF c) { return c != GetSysColor(COLOR_BTNFACE); }) == 0;
    }));
}

TEST(Win32Window, LabelsAreDrawnInBlue) {
    const WindowProcess app;
    const auto blue = [](COLORREF c) {
        // Accepts pure blue (0, 0, 255) and darker shades with blue above 160. White and light
        // grey fail on red and green, black fails on blue.
        return GetBValue(c) > 160 && GetRValue(c) < 100 && GetGValue(c) < 100;
    };
    const HWND label = app.control(win32::kIdCalibrationFilename);
    EXPECT_TRUE(waitUntil([&] { return pixelsWhere(app.window(), placeOf(label), blue) > 10; }));
    // The buttons' captions are not blue.
    EXPECT_EQ(pixelsWhere(app.window(), placeOf(app.control(win32::kIdOpen)), blue), 0);
}

TEST(Win32Window, EveryControlAtItsPlaceWithItsTextAndState) {
    const WindowProcess app;
    for (const ControlRow& controlRow : kControls) {
        if (!isPlaced(controlRow)) {
            continue;  // the common dialogs, checked where they open
        }
        SCOPED_TRACE(std::string(controlRow.name));
        const HWND control = app.control(win32::controlId(controlRow.control));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(classOf(control), classFor(controlRow.kind));
        // FormCreate clears the patch label's design text.
        const std::wstring text =
            controlRow.control == Control::LabelNumberOFPatches ? L"" : fromUtf8(controlRow.text);
        EXPECT_EQ(textOf(control), text);
        const RECT place = placeOf(control);
        // A label takes its size from its text, so the table's width and height are not used for
        // it. Other controls have the scaled design size.
        SIZE size = controlRow.kind == ControlKind::Label
                        ? tahomaExtent(text)
                        : SIZE{scaled(controlRow.width), scaled(controlRow.height)};
        if (controlRow.kind == ControlKind::Button) {
            // A caption wider than its button (with 4 pixels each side) widens it.
            size.cx = std::max(size.cx, tahomaExtent(text, true).cx + 2 * scaled(4));
        }
        // A button held by the right edge keeps its right end.
        if (controlRow.anchors.right && !controlRow.anchors.left) {
            EXPECT_EQ(place.right, scaled(controlRow.left) + scaled(controlRow.width));
        } else {
            EXPECT_EQ(place.left, scaled(controlRow.left));
        }
        EXPECT_EQ(place.top, scaled(controlRow.top));
        EXPECT_EQ(place.right - place.left, size.cx);
        EXPECT_EQ(place.bottom - place.top, size.cy);
        // IsWindowVisible is also false for a child of a hidden window, so this relies on the main
        // window being shown. Comparing with FALSE turns the BOOL into a bool that can be matched
        // with the table.
        EXPECT_EQ(IsWindowVisible(control) != FALSE, controlRow.visible);
        // FormCreate disables the chart's button where the build writes no charts.
        const bool enabled =
            controlRow.enabled &&
            (controlRow.control != Control::btnMakeTargetChart || chart::chartFilesAvailable());
        EXPECT_EQ(IsWindowEnabled(control) != FALSE, enabled);
    }
}

TEST(Win32Window, TextAreasAreReadOnlyWithBothScrollBarsAndTheirWrapStyles) {
    const WindowProcess app;
    const HWND density = app.control(win32::kIdMemoDensity);
    const HWND calibration = app.control(win32::kIdMemoCalibration);
    for (const HWND memo : {density, calibration}) {
        EXPECT_TRUE(hasStyle(memo, ES_MULTILINE | ES_READONLY | WS_VSCROLL | WS_HSCROLL));
        EXPECT_TRUE(GetWindowLongPtrW(memo, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
    }
    // ES_AUTOHSCROLL tells the two boxes apart: the density box scrolls long lines sideways
    // instead of wrapping them, and expectRamps17Open counts its lines on that basis.
    EXPECT_TRUE(hasStyle(density, ES_AUTOHSCROLL));
    EXPECT_FALSE(hasStyle(calibration, ES_AUTOHSCROLL));
    EXPECT_TRUE(hasStyle(app.control(win32::kIdAutoCorrect), BS_AUTOCHECKBOX));
    EXPECT_EQ(SendMessageW(app.control(win32::kIdAutoCorrect), BM_GETCHECK, 0, 0), BST_UNCHECKED);
}

TEST(Win32Window, TabWalksTheControlsInTheirOrder) {
    const WindowProcess app;
    std::vector<int> order;
    // GetWindow steps through the children from the top of the z-order down, and this is the order
    // in which the Tab key moves between siblings. Creating or raising a control at another point
    // changes it.
    for (HWND child = GetWindow(app.window(), GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        // Only the tab stop style is looked at, so a control that is hidden or disabled at the
        // start still has its place in the list.
        if (hasStyle(child, WS_TABSTOP)) {
            order.push_back(GetDlgCtrlID(child));
        }
    }
    EXPECT_EQ(order,
              (std::vector<int>{win32::kIdOpen, win32::kIdMemoDensity, win32::kIdBuild,
                                win32::kIdSmooth, win32::kIdMemoCalibration,
                                win32::kIdImportMeasurements, win32::kIdSaveDensityFile,
                                win32::kIdShowCurves, win32::controlId(Control::btnMakeTargetChart),
                                win32::kIdHelp, win32::kIdAutoCorrect}));
    EXPECT_TRUE(GetWindowLongPtrW(app.window(), GWL_EXSTYLE) & WS_EX_CONTROLPARENT);
}

TEST(Win32Window, ControlsFollowTheEdgesTheyAreAnchoredTo) {
    const WindowProcess app;
    constexpr int kWider = 120;
    constexpr int kTaller = 60;
    RECT frame{};
    GetWindowRect(app.window(), &frame);
    // The growth is in real pixels, not scaled ones, and goes to the frame, so the client area
    // gains the same 120 by 60. Without SWP_ASYNCWINDOWPOS the call returns after the window has
    // handled its new size, so the places can be read at once.
    SetWindowPos(app.window(), nullptr, 0, 0, frame.right - frame.left + kWider,
                 frame.bottom - frame.top + kTaller, SWP_NOMOVE | SWP_NOZORDER);
    const RECT density = placeOf(app.control(win32::kIdMemoDensity));
    const RECT calibration = placeOf(app.control(win32::kIdMemoCalibration));
    const RECT help = placeOf(app.control(win32::kIdHelp));
    const RECT open = placeOf(app.control(win32::kIdOpen));
    // The text areas share the width gained as they share it at design size, 385 to 244: 73 of
    // 120 to the density text; the gap between them stays.
    EXPECT_EQ(density.left, scaled(8));
    // 120 * 385 / (385 + 244) = 73.4, taken as 73.
    EXPECT_EQ(density.right - density.left, scaled(385) + 73);
    EXPECT_EQ(density.bottom - density.top, scaled(397) + kTaller);
    EXPECT_EQ(calibration.left, density.right + scaled(6));
    // The calibration text gets what is left, 120 - 73 = 47, so the two shares add up to the whole
    // gain and the right margin stays.
    EXPECT_EQ(calibration.right - calibration.left, scaled(244) + 47);
    EXPECT_EQ(calibration.bottom - calibration.top, scaled(397) + kTaller);
    EXPECT_EQ(help.left, scaled(599) + kWider);
    EXPECT_EQ(help.top, scaled(8));
    EXPECT_EQ(open.left, scaled(8));
    EXPECT_EQ(open.top, scaled(8));
}

// Counts a last line without a line break, but no empty line after a final break: "a\nb" and
// "a\nb\n" both give 2, and empty input gives 0.
std::size_t lineCount(const std::string& bytes) {
    const auto breaks = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
    return breaks + (bytes.empty() || bytes.back() == '\n' ? 0 : 1);
}

// The state the window must show once ramps-17.den.txt is loaded, shared by the tests that open it
// in different ways. The file name is waited for first; the remaining checks read the window once
// and depend on that wait.
void expectRamps17Open(const WindowProcess& app) {
    EXPECT_TRUE(textBecomes(app.control(win32::kIdDensityFileName), L"ramps-17.den.txt"));
    EXPECT_EQ(textOf(app.control(win32::kIdNumberOfPatches)), L"Measured Patches: 68");
    EXPECT_TRUE(IsWindowEnabled(app.control(win32::kIdBuild)));
    const HWND density = app.control(win32::kIdMemoDensity);
    // rfind with position 0 can match only at the very start, so this asks whether the text begins
    // with that line.
    EXPECT_EQ(textOf(density).rfind(L"CGATS.17\r\n", 0), 0u);
    // The density text never wraps: its lines are the file's lines.
    const std::string file = readBytes(std::string(QUENDAL_EXAMPLES_DIR) + "/ramps-17.den.txt");
    EXPECT_EQ(static_cast<std::size_t>(SendMessageW(density, EM_GETLINECOUNT, 0, 0)),
              lineCount(file));
}

TEST(Win32Window, OpensTheFileNamedOnTheCommandLine) {
    const WindowProcess app({example("ramps-17.den.txt")});
    expectRamps17Open(app);
}

TEST(Win32Window, OpensADroppedFileAndRefusesSeveral) {
    const WindowProcess app;
    dropFiles(app, {example("ramps-17.den.txt")});
    expectRamps17Open(app);

    // Refused with a box: this build opens one density file at a time.
    dropFiles(app, {example("ramps-33.den.txt"), example("ramps-17.den.txt")});
    const HWND box = app.waitForDialog(L"Error");
    ASSERT_NE(box, nullptr);
    EXPECT_NE(childWithText(box, widen(std::string(messages::kDroppedFilesError))), nullptr);
    answer(app, box, IDOK);
    EXPECT_EQ(textOf(app.control(win32::kIdDensityFileName)), L"ramps-17.den.txt");
    // A further single file shows that the refusal left the window able to open files.
    dropFiles(app, {example("ramps-33.den.txt")});
    EXPECT_TRUE(textBecomes(app.control(win32::kIdDensityFileName), L"ramps-33.den.txt"));
    EXPECT_EQ(textOf(app.control(win32::kIdNumberOfPatches)), L"Measured Patches: 132");
}

TEST(Win32Window, ErrorBoxHasThreeLinesJoinedByCarriageReturns) {
    const WindowProcess app;
    dropFiles(app, {example("no-such-file.den.txt")});
    const HWND box = app.waitForDialog(L"Error");
    ASSERT_NE(box, nullptr);
    const std::string expected = messages::errorBoxText(messages::kDensityFileError);
    // Found by one of its lines and then compared as a whole, so that the characters joining the
    // lines are checked as well.
    const HWND text = childWithText(box, L"Press the Help Button or");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(textOf(text), widen(expected));
    EXPECT_NE(GetDlgItem(box, IDOK), nullptr);
    answer(app, box, IDOK);
    EXPECT_TRUE(IsWindowEnabled(app.control(win32::kIdBuild)));
    EXPECT_EQ(textOf(app.control(win32::kIdDensityFileName)), L"");
}

TEST(Win32Window, ShowsWhatAFailedHandlerLeftAndStaysUsable) {
    const TempDir work;
    // Marked as UTF-8 but not UTF-8: the load fails after the open has reset the window.
    const std::filesystem::path broken = work.path() / "marked.den.txt";
    // C3 opens a two-byte sequence but 28 cannot continue one, and FF never occurs in UTF-8. The
    // literal is split after BF because the C of CGATS is a hex digit and would otherwise be read
    // as part of the escape.
    writeBytes(broken,
               "\xEF\xBB\xBF"
               "CGATS.17\r\n\xC3\x28\xFF\r\n");
    // A good file is opened first so that the reset can be seen: without it the empty name below
    // would prove nothing.
    const WindowProcess app({example("ramps-17.den.txt")});
    expectRamps17Open(app);

    dropFiles(app, {broken.wstring()});
    // This box bears the window's caption, unlike the "Error" boxes for files that are refused.
    const HWND box = app.waitForDialog(fromUtf8(kWindowCaption));
    ASSERT_NE(box, nullptr);
    // The box of the application's default handler sits over the state the reset left.
    EXPECT_EQ(textOf(app.control(win32::kIdDensityFileName)), L"");
    EXPECT_EQ(textOf(app.control(win32::kIdMemoDensity)), L"*.den.txt");
    EXPECT_EQ(textOf(app.control(win32::kIdMemoCalibration)),
              fromUtf8(rowOf(Control::MemoCalibration).text));
    EXPECT_TRUE(IsWindowEnabled(app.control(win32::kIdBuild)));
    answer(app, box, IDOK);

    dropFiles(app, {example("ramps-33.den.txt")});
    EXPECT_TRUE(textBecomes(app.control(win32::kIdDensityFileName), L"ramps-33.den.txt"));
    EXPECT_EQ(textOf(app.control(win32::kIdNumberOfPatches)), L"Measured Patches: 132");
}

// Names no single ANSI code page holds: Greek and Japanese.
const std::wstring kNamesBeyondTheCodePage[] = {L"\u0394\u03bf\u03ba\u03b9\u03bc\u03ae",
                                                L"\u8a66\u9a13"};

// A copy of ramps-17.den.txt named `base`.den.txt in `folder`.
std::wstring copyOfRamps17(const TempDir& folder, const std::wstring& base) {
    const std::wstring path = (folder.path() / (base + L".den.txt")).wstring();
    CopyFileW(example("ramps-17.den.txt").c_str(), path.c_str(), FALSE);
    return path;
}

TEST(Win32Window, ANameBeyondTheCodePageOpensByCommandLineBuildsAndSaves) {
    for (const std::wstring& base : kNamesBeyondTheCodePage) {
        SCOPED_TRACE(base);
        const TempDir work;
        const std::wstring input = copyOfRamps17(work, base);
        const WindowProcess app({input});
        EXPECT_TRUE(textBecomes(app.control(win32::kIdDensityFileName), base + L".den.txt"));
        EXPECT_EQ(textOf(app.control(win32::kIdNumberOfPatches)), L"Measured Patches: 68");

        app.click(win32::kIdBuild);
        const HWND dialog = app.waitForDialog();
        ASSERT_NE(dialog, nullptr);
        // Differs from the name the converter gives its output in the same folder, base plus
        // "_calibrationCurves", so neither file overwrites the other before they are compared.
        const std::filesystem::path saved = work.path() / (base + L" saved");
        chooseInDialog(dialog, saved.wstring());
        EXPECT_TRUE(
            textBecomes(app.control(win32::kIdCalibrationFilename), fullPathOf(saved.wstring())));

        // The converter names its output after the input: the same bytes.
        ASSERT_EQ(runConverter({L"-d", work.path().wstring(), input}), 0);
        const std::string converted = readBytes(work.path() / (base + L"_calibrationCurves"));
        // Two empty files would also be equal, so the comparison below counts only once this
        // holds.
        EXPECT_FALSE(converted.empty());
        EXPECT_EQ(readBytes(saved), converted);
    }
}

TEST(Win32Window, ADroppedNameBeyondTheCodePageOpens) {
    // Declared before the window, so it is destroyed after it: the folder is still there for as
    // long as the window object lives.
    const TempDir work;
    const WindowProcess app;
    for (const std::wstring& base : kNamesBeyondTheCodePage) {
        SCOPED_TRACE(base);
        dropFiles(app, {copyOfRamps17(work, base)});
        EXPECT_TRUE(textBecomes(app.control(win32::kIdDensityFileName), base + L".den.txt"));
        EXPECT_EQ(textOf(app.control(win32::kIdNumberOfPatches)), L"Measured Patches: 68");
    }
}

TEST(Win32Window, AnErrorBoxShowsANameBeyondTheCodePageBehindDetails) {
    const TempDir work;
    const std::wstring missing =
        (work.path() / (kNamesBeyondTheCodePage[0] + L" gone.den.txt")).wstring();
    const WindowProcess app({example("ramps-33.den.txt")});
    // Waits for the first load to finish, so that the box that follows belongs to the drop.
    ASSERT_TRUE(textBecomes(app.control(win32::kIdDensityFileName), L"ramps-33.den.txt"));

    dropFiles(app, {missing});
    const HWND box = app.waitForDialog(L"Error");
    ASSERT_NE(box, nullptr);
    const HWND text = childWithText(box, L"Press the Help Button or");
    ASSERT_NE(text, nullptr);
    // The main text stays the plain message in ASCII. The path, with its Greek letters, appears
    // only after Show Details is pressed.
    EXPECT_EQ(textOf(text), widen(messages::errorBoxText(messages::kDensityFileError)));
    const HWND details = childWithText(box, L"Show Details");
    ASSERT_NE(details, nullptr);
    SendMessageW(details, BM_CLICK, 0, 0);
    EXPECT_TRUE(waitUntil([&] { return childWithText(box, missing) != nullptr; }));
    answer(app, box, IDOK);
}

// A pipe or a device may never send its bytes: named on the command line or dropped, it is
// refused at once with the file error and its reason behind Show Details, and the window stays
// usable.
TEST(Win32Window, APipeOrADeviceIsRefusedWithItsReason) {
    // The process id keeps test runs at the same time from meeting on one pipe name.
    const std::wstring pipeName =
        L"\\\\.\\pipe\\quendal-window-test-" + std::to_wstring(GetCurrentProcessId());
    // Outbound with nothing ever written to it: a program that opened it and read would wait
    // without end. The handle stays open through the loop so that the name exists for the case
    // that uses it.
    const HANDLE pipe =
        CreateNamedPipeW(pipeName.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE | PIPE_WAIT,
                         PIPE_UNLIMITED_INSTANCES, 4096, 4096, 0, nullptr);
    ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
    const struct {
        std::wstring path;
        bool dropped;
    } cases[] = {{pipeName, false}, {L"NUL", false}, {L"NUL", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path + (c.dropped ? L" dropped" : L" named"));
        const WindowProcess app(c.dropped ? std::vector<std::wstring>{}
                                          : std::vector<std::wstring>{c.path});
        if (c.dropped) {
            dropFiles(app, {c.path});
        }
        const HWND box = app.waitForDialog(L"Error");
        ASSERT_NE(box, nullptr);
        EXPECT_NE(childWithText(box, widen(std::string(messages::kDensityFileError))), nullptr);
        const HWND details = childWithText(box, L"Show Details");
        ASSERT_NE(details, nullptr);
        SendMessageW(details, BM_CLICK, 0, 0);
        EXPECT_TRUE(
            waitUntil([&] { return childWithText(box, L"not a regular file") != nullptr; }));
        answer(app, box, IDOK);
        // Opens a regular file in the same window after the refusal, to show that it still works.
        dropFiles(app, {example("ramps-17.den.txt")});
        expectRamps17Open(app);
    }
    CloseHandle(pipe);
}

TEST(Win32Window, OpenDialogOffersTheFiltersAndTheEncodingsAndKeepsTheChoice) {
    const WindowProcess app;
    app.click(win32::kIdOpen);
    HWND dialog = app.waitForDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(childWithText(dialog, L"Encoding:"), nullptr);
    const HWND encodings = descendantWithId(dialog, kEncodingCombo);
    ASSERT_NE(encodings, nullptr);
    // The order matters as well as the names, since the selections below are made and read by
    // index.
    EXPECT_EQ(comboEntries(encodings),
              (std::vector<std::wstring>{L"ANSI", L"ASCII", L"Unicode", L"Big Endian Unicode",
                                         L"UTF-8", L"UTF-7"}));
    EXPECT_EQ(SendMessageW(encodings, CB_GETCURSEL, 0, 0), 0);
    // Named, with the patterns as designed.
    EXPECT_EQ(comboEntries(descendantWithId(dialog, kFileTypeCombo)),
              (std::vector<std::wstring>{L"Density files (*.den.txt)", L"All files (*)"}));
    // Index 4, counted from 0, is UTF-8. CB_SETCURSEL sends the parent no CBN_SELCHANGE, so the
    // choice is held only in the combo box when OK is pressed.
    SendMessageW(encodings, CB_SETCURSEL, 4, 0);
    const std::wstring chosen = fullPathOf(example("ramps-17.den.txt"));
    chooseInDialog(dialog, chosen);
    expectRamps17Open(app);

    app.click(win32::kIdOpen);
    dialog = app.waitForDialog();
    ASSERT_NE(dialog, nullptr);
    // The dialog is a new one, so finding 4 and not the initial 0 shows that the choice was
    // carried over from the dialog before.
    EXPECT_EQ(SendMessageW(descendantWithId(dialog, kEncodingCombo), CB_GETCURSEL, 0, 0), 4);
    answer(app, dialog, IDCANCEL);
    // Cancelled after the reset: the build button stays enabled, the name empty.
    EXPECT_EQ(textOf(app.control(win32::kIdDensityFileName)), L"");
    EXPECT_TRUE(IsWindowEnabled(app.control(win32::kIdBuild)));
}

TEST(Win32Window, BuildSavesThroughTheDialogTheBytesTheConverterWrites) {
    const TempDir work;
    const std::wstring input = example("ramps-17.den.txt");
    const std::wstring saved = (work.path() / "saved").wstring();
    const std::wstring converted = (work.path() / "converted").wstring();
    const WindowProcess app({input});
    expectRamps17Open(app);

    app.click(win32::kIdBuild);
    HWND dialog = app.waitForDialog();
    ASSERT_NE(dialog, nullptr);
    // The offered name does not follow the input, which is ramps-17 here, whereas the converter
    // derives its own from the input unless -o names the file.
    EXPECT_EQ(textOf(fileNameBox(dialog)), L"densitometry_calibrationCurves");
    chooseInDialog(dialog, saved);
    EXPECT_TRUE(textBecomes(app.control(win32::kIdCalibrationFilename), fullPathOf(saved)));
    EXPECT_EQ(textOf(app.control(win32::kIdMemoCalibration)).rfind(L"cyan", 0), 0u);

    ASSERT_EQ(runConverter({L"-o", converted, input}), 0);
    const std::string bytes = readBytes(work.path() / "saved");
    EXPECT_FALSE(bytes.empty());
    EXPECT_EQ(bytes, readBytes(work.path() / "converted"));

    // The next save offers the path chosen last and replaces the file without a question. The
    // file holds other bytes first, so that its being written shows the save went through.
    writeBytes(work.path() / "saved", "stale");
    app.click(win32::kIdBuild);
    dialog = app.waitForDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_NE(textOf(fileNameBox(dialog)).find(L"saved"), std::wstring::npos);
    chooseInDialog(dialog, saved);
    // The file's bytes have to be the signal here: the label already shows this path from the
    // first save, so waiting for its text would succeed at once.
    EXPECT_TRUE(bytesBecome(work.path() / "saved", bytes));
    EXPECT_TRUE(textBecomes(app.control(win32::kIdCalibrationFilename), fullPathOf(saved)));
    // Has to come before the look for a dialog: finding none would mean little while messages that
    // might still raise one were waiting to be handled.
    ASSERT_TRUE(app.handledWhatWasPosted());
    EXPECT_EQ(app.shownDialog(), nullptr);
}

}  // namespace
}  // namespace quendal::test
