#include "win32/command_line.h"

#include "app/product_info.h"
#include "win32/wide_text.h"

namespace quendal::win32 {
namespace {

constexpr wchar_t kHelp[] =
    L"Usage: quendal-linearization.exe [options] [FILE]\n"
    L"\n"
    L"Turns densitometer readings of printed ink ramps (a density file, *.den.txt) into a "
    L"Quendal calibration curves file.\n"
    L"\n"
    L"Options:\n"
    L"  -h, --help\tDisplays help on commandline options.\n"
    L"  -v, --version\tDisplays the product and file versions.\n"
    L"\n"
    L"Arguments:\n"
    L"  FILE\tThe density file to open, as if dropped on the window.";

std::wstring versionText() {
    return wideFromUtf8(product::kName) + L" " + wideFromUtf8(product::kProductVersion) +
           L" (file version " + wideFromUtf8(product::kFileVersion) + L")";
}

}  // namespace

StartRequest readCommandLine(const std::vector<std::wstring>& arguments) {
    StartRequest request;
    bool optionsEnded = false;
    bool version = false;
    std::wstring refused;
    for (const std::wstring& argument : arguments) {
        if (optionsEnded || argument.empty() || argument == L"-" || argument.front() != L'-') {
            if (argument == L"/?" && !optionsEnded) {
                return {StartRequest::Action::ShowHelp, {}, kHelp};
            }
            request.files.push_back(argument);
        } else if (argument == L"--") {
            optionsEnded = true;
        } else if (argument == L"-h" || argument == L"--help" || argument == L"-?") {
            return {StartRequest::Action::ShowHelp, {}, kHelp};
        } else if (argument == L"-v" || argument == L"--version") {
            version = true;
        } else if (refused.empty()) {
            refused = L"Unknown option '" + argument + L"'.";
        }
    }
    if (version) {
        return {StartRequest::Action::ShowVersion, {}, versionText()};
    }
    if (!refused.empty()) {
        return {StartRequest::Action::Refuse,
                {},
                refused + L"\nTry 'quendal-linearization.exe --help'."};
    }
    return request;
}

}  // namespace quendal::win32
