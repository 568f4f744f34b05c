#include "win32/win32_platform.h"

#include <commctrl.h>
#include <commdlg.h>
#include <shellapi.h>

#include <vector>

#include "app/control_table.h"
#include "app/encoding_entries.h"
#include "app/window_state.h"
#include "win32/background_work.h"
#include "win32/open_dialog_ids.h"
#include "win32/wide_text.h"

namespace quendal::win32 {
namespace {

// Room for the longest path Windows can name, \\?\ prefix and all.
constexpr DWORD kPathChars = 32768;
constexpr wchar_t kErrorCaption[] = L"Error";
// The patterns "*.den.txt" and "*", each titled: the title, then the pattern, of each entry.
constexpr wchar_t kOpenFilter[] = L"Density files (*.den.txt)\0*.den.txt\0All files (*)\0*\0";
constexpr wchar_t kEarlierRunFilter[] =
    L"Earlier runs (*.den.txt *calibrationCurves *.txt *.cgats *.it8 *.ti3)\0"
    L"*.den.txt;*calibrationCurves;*.txt;*.cgats;*.it8;*.ti3\0"
    L"Density files (*.den.txt)\0*.den.txt\0"
    L"Calibration curves files (*calibrationCurves)\0*calibrationCurves\0"
    L"Measurement files (*.txt *.cgats *.it8 *.ti3)\0*.txt;*.cgats;*.it8;*.ti3\0"
    L"All files (*)\0*\0";

std::vector<wchar_t> pathBuffer(const std::wstring& initial) {
    std::vector<wchar_t> buffer(kPathChars, L'\0');
    initial.copy(buffer.data(), std::min<std::size_t>(initial.size(), kPathChars - 1));
    return buffer;
}

UINT_PTR CALLBACK openDialogHook(HWND dialog, UINT message, WPARAM, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        const auto* options = reinterpret_cast<const OPENFILENAMEW*>(lParam);
        SetWindowLongPtrW(dialog, GWLP_USERDATA, static_cast<LONG_PTR>(options->lCustData));
        auto* platform = reinterpret_cast<Win32Platform*>(options->lCustData);
        const HWND selector = GetDlgItem(dialog, IDC_ENCODING);
        for (const EncodingEntry& entry : kEncodingEntries) {
            SendMessageW(selector, CB_ADDSTRING, 0,
                         reinterpret_cast<LPARAM>(wideFromUtf8(entry.title).c_str()));
        }
        SendMessageW(selector, CB_SETCURSEL, static_cast<WPARAM>(platform->encodingChoice()), 0);
        return 0;
    }
    if (message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->code == CDN_FILEOK) {
        auto* platform = reinterpret_cast<Win32Platform*>(GetWindowLongPtrW(dialog, GWLP_USERDATA));
        const LRESULT chosen = SendDlgItemMessageW(dialog, IDC_ENCODING, CB_GETCURSEL, 0, 0);
        platform->keepEncodingChoice(chosen == CB_ERR ? 0 : static_cast<int>(chosen));
    }
    return 0;
}

// The box Windows Vista and later draw with a "Show Details..." section: the message stays as
// it is and the reason waits behind the expander. Looked up, not linked, so that the program
// still starts where only version 5 of the common controls is loaded.
bool taskDialogWithDetails(HWND owner, const std::wstring& text, const std::wstring& details) {
    using TaskDialogIndirectFn = HRESULT(WINAPI*)(const TASKDIALOGCONFIG*, int*, int*, BOOL*);
    const HMODULE controls = GetModuleHandleW(L"comctl32.dll");
    const auto taskDialog =
        controls == nullptr ? nullptr
                            : reinterpret_cast<TaskDialogIndirectFn>(reinterpret_cast<void (*)()>(
                                  GetProcAddress(controls, "TaskDialogIndirect")));
    if (taskDialog == nullptr) {
        return false;
    }
    TASKDIALOGCONFIG config{};
    config.cbSize = sizeof config;
    config.hwndParent = owner;
    config.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION;
    config.dwCommonButtons = TDCBF_OK_BUTTON;
    config.pszWindowTitle = kErrorCaption;
    config.pszMainIcon = TD_ERROR_ICON;
    config.pszContent = text.c_str();
    config.pszExpandedInformation = details.c_str();
    config.pszCollapsedControlText = L"Show Details...";
    config.pszExpandedControlText = L"Hide Details...";
    config.nDefaultButton = IDOK;
    return SUCCEEDED(taskDialog(&config, nullptr, nullptr, nullptr));
}

}  // namespace

Win32Platform::Win32Platform(LocaleSettings locale)
    : Platform(std::move(locale)), savePath_(wideFromUtf8(kDefaultCalibrationFileName)) {}

OpenDialogResult Win32Platform::openDensityFileDialog(const DialogStart& /*start*/) {
    return openDensityFileDialog(nullptr);
}

OpenDialogResult Win32Platform::openDensityFileDialog(const wchar_t* title, bool earlierRuns) {
    std::vector<wchar_t> file = pathBuffer(openPath_);
    OPENFILENAMEW options{};
    options.lStructSize = sizeof options;
    options.hwndOwner = owner_;
    options.lpstrTitle = title;
    options.hInstance = GetModuleHandleW(nullptr);
    options.lpstrFilter = earlierRuns ? kEarlierRunFilter : kOpenFilter;
    options.nFilterIndex = 1;
    options.lpstrFile = file.data();
    options.nMaxFile = kPathChars;
    // The dialog does not itself insist that the file exists: the handler says so.
    options.Flags = OFN_EXPLORER | OFN_ENABLEHOOK | OFN_ENABLETEMPLATE | OFN_ENABLESIZING |
                    OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    options.lCustData = reinterpret_cast<LPARAM>(this);
    options.lpfnHook = openDialogHook;
    options.lpTemplateName = MAKEINTRESOURCEW(IDD_OPEN_ENCODING);
    if (!GetOpenFileNameW(&options)) {
        return {};
    }
    openPath_ = file.data();
    return {true, utf8FromWide(openPath_), encodingIndex_, {}};
}

SaveDialogResult Win32Platform::saveCalibrationCurvesDialog(const DialogStart& /*start*/) {
    std::vector<wchar_t> file = pathBuffer(savePath_);
    OPENFILENAMEW options{};
    options.lStructSize = sizeof options;
    options.hwndOwner = owner_;
    options.lpstrFile = file.data();
    options.nMaxFile = kPathChars;
    // No filter, no default extension, and no question before an existing file is replaced.
    options.Flags = OFN_EXPLORER | OFN_ENABLESIZING | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    if (!GetSaveFileNameW(&options)) {
        return {};
    }
    savePath_ = file.data();
    return {true, utf8FromWide(savePath_)};
}

void Win32Platform::errorBox(const std::string& message, const std::string& reason) {
    const std::wstring text = wideFromMessage(message);
    if (!reason.empty() && taskDialogWithDetails(owner_, text, wideFromMessage(reason))) {
        return;
    }
    MessageBoxW(owner_, text.c_str(), kErrorCaption, MB_ICONERROR | MB_OK);
}

void Win32Platform::unexpectedErrorBox(const std::string& message) {
    MessageBoxW(owner_, wideFromMessage(message).c_str(), wideFromUtf8(kWindowCaption).c_str(),
                MB_ICONSTOP | MB_OK);
}

bool Win32Platform::runInBackground(std::function<void()> work) {
    return win32::runInBackground(std::move(work));
}

bool Win32Platform::openLocalPage(const std::string& path) {
    // The page's own program opens it: the browser that takes .html files.
    return openAddress(path);
}

bool Win32Platform::openAddress(const std::string& address) {
    // ShellExecuteW answers a number above 32 when it started something to open the address.
    const HINSTANCE started =
        ShellExecuteW(nullptr, L"open", wideFromUtf8(address).c_str(), nullptr, nullptr, SW_SHOW);
    return reinterpret_cast<INT_PTR>(started) > 32;
}

}  // namespace quendal::win32
