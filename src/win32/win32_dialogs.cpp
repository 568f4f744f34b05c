// The Win32 platform's dialogs beyond opening and saving the curves: the measurement import,
// the chart template, the density file's save, the target chart's choices and its save, and
// the Curves window's export.

#include <windows.h>

#include <commdlg.h>

#include <algorithm>
#include <cwchar>
#include <string>
#include <vector>

#include "app/chart_file_types.h"
#include "app/page_file_names.h"
#include "chart/instruments.h"
#include "chart/paper.h"
#include "input/patch_count.h"
#include "win32/wide_text.h"
#include "win32/win32_dialog_ids.h"
#include "win32/win32_platform.h"

namespace quendal::win32 {
namespace {

// Runs the modal dialogs behind several Win32Platform methods and turns their answers into the
// platform's own result structures. The file dialogs share a path: a filter string and a path
// buffer are built, dialogOptions ties them to the owner window, the system dialog fills the
// buffer, and the answer goes back as UTF-8 with, for a save, the file type picked. The chart
// dialog uses a resource template instead, and its procedure reads and writes a ChartDialogData on
// the caller's stack. A dialog that is dismissed or fails gives back a default-constructed result
// or an empty optional.
constexpr DWORD kPathChars = 32768;
constexpr int kSeedDigits = 19;  // nineteen digits always fit the seed's 64 bits

// "Title|patterns|..." with the patterns' blanks as the semicolons Windows separates them by,
// each part ended by a NUL and the whole by another.
std::wstring filterOf(const std::vector<std::pair<std::string, std::string>>& entries) {
    // A pattern list "*.txt *.cgats" goes in as "*.txt;*.cgats". The NULs below are added as
    // single characters, because appending a literal such as L"\0" would stop at its first NUL and
    // add nothing. The result holds embedded NULs, so its length can't be taken with wcslen.
    std::wstring filter;
    for (const auto& [title, patterns] : entries) {
        std::wstring wide = wideFromUtf8(patterns);
        for (wchar_t& c : wide) {
            if (c == L' ') {
                c = L';';
            }
        }
        filter += wideFromUtf8(title) + L'\0' + wide + L'\0';
    }
    return filter + L'\0';
}

// Changes only a to z, whatever the locale: bytes of a multibyte UTF-8 character are left alone,
// and "abc1" becomes "ABC1".
std::string toUpperAscii(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}

// The buffer is both input and output of a file dialog. It starts out all NUL and at most
// kPathChars - 1 characters are copied in, so the text is ended even when `initial` is cut. An
// empty `initial` leaves a NUL in front, which tells the dialog to offer no name.
std::vector<wchar_t> pathBuffer(const std::wstring& initial) {
    std::vector<wchar_t> buffer(kPathChars, L'\0');
    initial.copy(buffer.data(), std::min<std::size_t>(initial.size(), kPathChars - 1));
    return buffer;
}

// The structure keeps bare pointers into `filter` and `file`, so both must outlive the dialog call
// and stay unresized until then; a temporary passed as the filter would dangle. Callers add their
// title and further flags to the result, and must use |= on Flags to keep those set here.
OPENFILENAMEW dialogOptions(HWND owner, const std::wstring& filter, std::vector<wchar_t>& file) {
    OPENFILENAMEW options{};
    options.lStructSize = sizeof options;
    options.hwndOwner = owner;
    options.lpstrFilter = filter.c_str();
    options.nFilterIndex = 1;
    options.lpstrFile = file.data();
    options.nMaxFile = kPathChars;
    // OFN_EXPLORER also settles the form of a multiple choice: parts separated by NULs, which
    // chosenFiles relies on.
    options.Flags = OFN_EXPLORER | OFN_ENABLESIZING | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    return options;
}

// The files of a dialog that lets several be chosen: one full path, or the folder followed by
// the names, each ended by a NUL.
std::vector<std::wstring> chosenFiles(const std::vector<wchar_t>& buffer) {
    std::vector<std::wstring> parts;
    const wchar_t* at = buffer.data();
    // An empty part, meaning two NULs in a row, ends the list. The buffer holding "C:\a", "x.txt"
    // and "y.txt" gives three parts, and from them "C:\a\x.txt" and "C:\a\y.txt".
    while (*at != L'\0') {
        parts.emplace_back(at);
        at += parts.back().size() + 1;
    }
    // A single part is already a full path, and an empty buffer gives an empty list.
    if (parts.size() <= 1) {
        return parts;
    }
    std::wstring folder = parts.front();
    // The root of a drive, such as "C:\", already ends in a separator and must not get a second
    // one.
    if (!folder.empty() && folder.back() != L'\\' && folder.back() != L'/') {
        folder += L'\\';
    }
    std::vector<std::wstring> files;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        files.push_back(folder + parts[i]);
    }
    return files;
}

// Sets `path` to the first of `paths`, so callers that want one file and callers that want several
// read the same result. An empty list counts as nothing accepted.
OpenDialogResult openResult(const std::vector<std::wstring>& files) {
    OpenDialogResult result;
    if (files.empty()) {
        return result;
    }
    result.accepted = true;
    for (const std::wstring& file : files) {
        result.paths.push_back(utf8FromWide(file));
    }
    result.path = result.paths.front();
    return result;
}

// A dot counts only after the last separator: in "C:\v1.2\curve" the dot is at 5 and the separator
// at 7, so there is no extension. A name that merely ends in a dot counts as having one.
bool hasExtension(const std::wstring& path) {
    const std::size_t slash = path.find_last_of(L"\\/");
    const std::size_t dot = path.find_last_of(L'.');
    return dot != std::wstring::npos && (slash == std::wstring::npos || dot > slash);
}

// SendMessageW returns only once the box has handled the text, so the temporary wide string lives
// long enough. The dialog code takes list positions as indexes into the source arrays, so the
// boxes must keep the order in which entries are added.
void addEntry(HWND box, const std::string& text) {
    SendMessageW(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wideFromUtf8(text).c_str()));
}

// The list of `box` as wide as its widest entry, whatever the box's own width.
void fitDroppedList(HWND box) {
    // A fresh DC carries the system's default font, so the box's own font is selected first;
    // otherwise the widths would be measured in the wrong one.
    const HDC dc = GetDC(box);
    const HGDIOBJ previous =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(box, WM_GETFONT, 0, 0)));
    LONG widest = 0;
    const auto count = static_cast<int>(SendMessageW(box, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        // One character more than the reported length, for the NUL that CB_GETLBTEXT writes. The
        // reported length may be larger than the text, which is why wcslen measures it below.
        std::wstring text(static_cast<std::size_t>(SendMessageW(box, CB_GETLBTEXTLEN, i, 0)) + 1,
                          L'\0');
        SendMessageW(box, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text.data()));
        SIZE extent{};
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(wcslen(text.c_str())), &extent);
        widest = std::max(widest, extent.cx);
    }
    // The DC gets its former font back before release, so the box's font is not left selected in
    // it.
    SelectObject(dc, previous);
    ReleaseDC(box, dc);
    // Beyond the text, the list needs room for its two edges and for a scroll bar.
    SendMessageW(box, CB_SETDROPPEDWIDTH,
                 static_cast<WPARAM>(widest + 2 * GetSystemMetrics(SM_CXEDGE) +
                                     GetSystemMetrics(SM_CXVSCROLL)),
                 0);
}

// `offered` is read once, when the dialog opens; `chosen` is written only on OK. The dialog holds
// a bare pointer to this, which stays valid because targetChartDialog does not return before the
// dialog closes.
struct ChartDialogData {
    chart::ChartChoices offered;
    chart::ChartChoices chosen;
};

// Fills the three lists in the order of their arrays and selects what was offered. An offered
// value that is not in its array leaves position 0 selected.
void initChartDialog(HWND dialog, const chart::ChartChoices& offered) {
    const HWND steps = GetDlgItem(dialog, IDC_CHART_STEPS);
    const std::int32_t offeredSteps = offered.steps.value_or(chart::kDefaultChartSteps);
    WPARAM selected = 0;
    for (std::size_t i = 0; i < kPatchesPerInkCandidates.size(); ++i) {
        addEntry(steps, std::to_string(kPatchesPerInkCandidates[i]));
        if (kPatchesPerInkCandidates[i] == offeredSteps) {
            selected = i;
        }
    }
    SendMessageW(steps, CB_SETCURSEL, selected, 0);
    const HWND instrument = GetDlgItem(dialog, IDC_CHART_INSTRUMENT);
    selected = 0;
    const auto all = chart::instruments();
    for (std::size_t i = 0; i < all.size(); ++i) {
        addEntry(instrument,
                 std::string(all[i].name) + " (" + std::string(all[i].description) + ")");
        if (all[i].name == offered.instrument) {
            selected = i;
        }
    }
    SendMessageW(instrument, CB_SETCURSEL, selected, 0);
    fitDroppedList(instrument);
    const HWND paper = GetDlgItem(dialog, IDC_CHART_PAPER);
    selected = 0;
    for (std::size_t i = 0; i < std::size(chart::kPaperNames); ++i) {
        addEntry(paper, std::string(chart::kPaperNames[i]));
        if (chart::kPaperNames[i] == offered.paper) {
            selected = i;
        }
    }
    SendMessageW(paper, CB_SETCURSEL, selected, 0);
    const HWND seed = GetDlgItem(dialog, IDC_CHART_SEED);
    // The limit holds for what the user enters, not for text set by the program, so the offered
    // seed below is shown in full.
    SendMessageW(seed, EM_SETLIMITTEXT, kSeedDigits, 0);
    SetWindowTextW(seed, std::to_wstring(offered.seed.value_or(0)).c_str());
}

// A box without a selection answers CB_ERR, which is taken as the first entry.
std::size_t selectionOf(HWND dialog, int id) {
    const LRESULT chosen = SendDlgItemMessageW(dialog, id, CB_GETCURSEL, 0, 0);
    return chosen == CB_ERR ? 0 : static_cast<std::size_t>(chosen);
}

INT_PTR CALLBACK chartDialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // Null until WM_INITDIALOG has stored the pointer, since other messages arrive before it. That
    // is why WM_INITDIALOG reads lParam instead, and only the OK branch uses `data`.
    auto* data = reinterpret_cast<ChartDialogData*>(GetWindowLongPtrW(dialog, DWLP_USER));
    switch (message) {
        case WM_INITDIALOG:
            SetWindowLongPtrW(dialog, DWLP_USER, lParam);
            initChartDialog(dialog, reinterpret_cast<ChartDialogData*>(lParam)->offered);
            return TRUE;
        case WM_COMMAND:
            switch (LOWORD(wParam)) {
                case IDC_CHART_SEED:
                    // An emptied seed has nothing to make a chart from.
                    if (HIWORD(wParam) == EN_CHANGE) {
                        // OK is switched off while the seed is empty and on again with its first
                        // character.
                        EnableWindow(GetDlgItem(dialog, IDOK),
                                     GetWindowTextLengthW(GetDlgItem(dialog, IDC_CHART_SEED)) > 0);
                    }
                    return TRUE;
                case IDOK: {
                    wchar_t seed[32] = {};
                    GetDlgItemTextW(dialog, IDC_CHART_SEED, seed, 32);
                    // An OK command that arrives with an empty seed leaves the dialog open and
                    // `chosen` untouched.
                    if (seed[0] == L'\0') {
                        return TRUE;
                    }
                    // The position is clamped to the last element, so a list longer than its array
                    // can't index past the end.
                    data->chosen.steps = kPatchesPerInkCandidates[std::min(
                        selectionOf(dialog, IDC_CHART_STEPS), kPatchesPerInkCandidates.size() - 1)];
                    const auto all = chart::instruments();
                    data->chosen.instrument = std::string(
                        all[std::min(selectionOf(dialog, IDC_CHART_INSTRUMENT), all.size() - 1)]
                            .name);
                    data->chosen.paper = std::string(chart::kPaperNames[std::min(
                        selectionOf(dialog, IDC_CHART_PAPER), std::size(chart::kPaperNames) - 1)]);
                    // Nineteen digits reach at most 9999999999999999999, below the 64-bit limit of
                    // 18446744073709551615, so a typed seed does not overflow.
                    data->chosen.seed = std::wcstoull(seed, nullptr, 10);
                    EndDialog(dialog, IDOK);
                    return TRUE;
                }
                case IDCANCEL:
                    // Esc arrives as IDCANCEL too. The caller compares with IDOK, so whatever else
                    // ends the dialog counts as no choice.
                    EndDialog(dialog, IDCANCEL);
                    return TRUE;
                default:
                    return FALSE;
            }
        default:
            return FALSE;
    }
}

}  // namespace

OpenDialogResult Win32Platform::openMeasurementFileDialog(const DialogStart& /*start*/) {
    const std::wstring filter =
        filterOf({{"Measurement files (*.txt *.cgats *.it8 *.ti3)", "*.txt *.cgats *.it8 *.ti3"},
                  {"All files (*)", "*"}});
    std::vector<wchar_t> file = pathBuffer({});
    OPENFILENAMEW options = dialogOptions(owner_, filter, file);
    options.lpstrTitle = L"Import Measurements";
    // Several files are prints of one chart, imported as one.
    options.Flags |= OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST;
    if (!GetOpenFileNameW(&options)) {
        return {};
    }
    return openResult(chosenFiles(file));
}

OpenDialogResult Win32Platform::openChartTemplateDialog(const DialogStart& start) {
    const std::wstring filter =
        filterOf({{"Chart templates (*.cgats)", "*.cgats"}, {"All files (*)", "*"}});
    // The template offered by name (the one just made) opens chosen in its folder.
    std::vector<wchar_t> file =
        pathBuffer(start.name.empty() ? std::wstring() : wideFromUtf8(start.fileAtHand));
    OPENFILENAMEW options = dialogOptions(owner_, filter, file);
    options.lpstrTitle = L"Open the Template of the Chart Measured";
    options.Flags |= OFN_FILEMUSTEXIST;
    if (!GetOpenFileNameW(&options)) {
        return {};
    }
    // Only one file can be chosen here, so the buffer is a single full path and needs no
    // splitting.
    return openResult({file.data()});
}

SaveDialogResult Win32Platform::saveDensityFileDialog(const DialogStart& /*start*/) {
    const std::wstring filter =
        filterOf({{"Density files (*.den.txt)", "*.den.txt"}, {"All files (*)", "*"}});
    std::vector<wchar_t> file = pathBuffer({});
    OPENFILENAMEW options = dialogOptions(owner_, filter, file);
    options.lpstrTitle = L"Save Density File";
    options.Flags |= OFN_OVERWRITEPROMPT;
    if (!GetSaveFileNameW(&options)) {
        return {};
    }
    std::wstring path = file.data();
    // The dialog appends at most three letters of a default extension, so .den.txt is ours.
    if (options.nFilterIndex == 1 && !hasExtension(path)) {
        path += L".den.txt";
    }
    // Windows counts filters from 1 and callers from 0. An index of 0, which stands for no listed
    // filter, is reported as the first type.
    return {true, utf8FromWide(path), options.nFilterIndex > 0 ? options.nFilterIndex - 1 : 0};
}

ChartDialogResult Win32Platform::targetChartDialog(const chart::ChartChoices& offered) {
    // Both members start as the offer, so a field of the choices that the dialog does not set
    // would keep its offered value.
    ChartDialogData data{offered, offered};
    const INT_PTR answer =
        DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_TARGET_CHART), owner_,
                        chartDialogProcedure, reinterpret_cast<LPARAM>(&data));
    if (answer != IDOK) {
        return {};
    }
    return {true, data.chosen};
}

SaveDialogResult Win32Platform::saveTargetChartDialog(const DialogStart& /*start*/) {
    std::vector<std::pair<std::string, std::string>> entries;
    // Filters follow the order of kChartFileTypes, so the type index returned is a position in
    // that table: picking the second filter gives nFilterIndex 2 and returns 1.
    for (const ChartFileType& type : kChartFileTypes) {
        entries.emplace_back(std::string(type.title) + " (" + std::string(type.patterns) + ")",
                             std::string(type.patterns));
    }
    const std::wstring filter = filterOf(entries);
    std::vector<wchar_t> file = pathBuffer(L"target_chart");
    OPENFILENAMEW options = dialogOptions(owner_, filter, file);
    options.lpstrTitle = L"Save the Target Chart";
    options.Flags |= OFN_OVERWRITEPROMPT;
    if (!GetSaveFileNameW(&options)) {
        return {};
    }
    // A name without an extension gets the chosen type's from the handler.
    return {true, utf8FromWide(file.data()),
            options.nFilterIndex > 0 ? options.nFilterIndex - 1 : 0};
}

std::optional<ExportChoice> Win32Platform::exportPageDialog(const std::string& offered,
                                                            PageFormat type,
                                                            std::span<const PageFormat> types) {
    std::vector<std::pair<std::string, std::string>> entries;
    for (const PageFormat one : types) {
        const std::string extension(pageExtension(one));
        const std::string pattern = "*." + extension;
        entries.emplace_back(one == PageFormat::Pdf
                                 ? "PDF documents (" + pattern + ")"
                                 : toUpperAscii(extension) + " (" + pattern + ")",
                             pattern);
    }
    const std::wstring filter = filterOf(entries);
    std::vector<wchar_t> file = pathBuffer(wideFromUtf8(offered));
    OPENFILENAMEW options = dialogOptions(owner_, filter, file);
    const auto offeredEntry = std::ranges::find(types, type);
    // Preselects the offered format, counting from 1: the third of `types` gives 3. A format not
    // among them falls back to the first filter.
    options.nFilterIndex =
        offeredEntry == types.end() ? 1 : static_cast<DWORD>(offeredEntry - types.begin()) + 1;
    // Kept in a named variable because lpstrDefExt only points at it during the call. The dialog
    // adds this extension to a name typed without one.
    const std::wstring extension = wideFromUtf8(pageExtension(type));
    options.lpstrTitle = L"Export the Curves Page";
    options.lpstrDefExt = extension.c_str();
    options.Flags |= OFN_OVERWRITEPROMPT;
    if (!GetSaveFileNameW(&options)) {
        return std::nullopt;
    }
    const std::size_t chosen = options.nFilterIndex > 0 ? options.nFilterIndex - 1 : 0;
    // The filters were built in the order of `types`, so the position picks the format directly. A
    // position outside the span, as when `types` is empty, gives the offered format.
    return ExportChoice{utf8FromWide(file.data()), chosen < types.size() ? types[chosen] : type};
}

}  // namespace quendal::win32
