#include "text/file_error.h"

#ifdef _WIN32
#include <windows.h>

#include <cwctype>
#include <memory>

#include "text/utf16.h"
#endif

namespace quendal {

#ifdef _WIN32

namespace {

struct LocalFreeing {
    void operator()(wchar_t* text) const { LocalFree(text); }
};

}  // namespace

std::string systemReason(std::error_code code) {
    if (code.category() != std::system_category()) {
        return code.message();
    }
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, static_cast<DWORD>(code.value()), 0, reinterpret_cast<wchar_t*>(&text), 0,
        nullptr);
    const std::unique_ptr<wchar_t, LocalFreeing> owned(text);
    if (length == 0 || text == nullptr) {
        return code.message();
    }
    std::wstring_view reason(text, length);
    // A sentence with its line end, as a reason inside our own line is not.
    while (!reason.empty() && (std::iswspace(reason.back()) || reason.back() == L'.')) {
        reason.remove_suffix(1);
    }
    return utf16ToUtf8(std::u16string(reason.begin(), reason.end()));
}

#else

std::string systemReason(std::error_code code) {
    return code.message();
}

#endif

std::string fileReason(const std::string& path, std::error_code code) {
    return path + ": " + systemReason(code);
}

Problem fileProblem(const std::string& path, std::error_code code) {
    return failureOf(fileReason(path, code));
}

Problem fileProblem(const std::string& path, const std::string& reason) {
    return failureOf(path + ": " + reason);
}

}  // namespace quendal
