/*
 * Finds files beside the running executable and loads DLLs from there. Both public functions build
 * on one path helper, which first asks Windows for the executable's full name. Paths stay wide
 * until a caller needs text, and failures come back as untitled problems.
 */
#ifdef _WIN32

#include <windows.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "text/file_error.h"
#include "text/native_path.h"
#include "text/program_module.h"

namespace quendal {
namespace {

Problem cannotLoad(const std::string& what, const std::string& reason) {
    return failureOf("the " + what + " module cannot be loaded (" + reason + ")");
}

// The subject goes in front because failureOf marks the reason as naming its own file, so no name
// is added later.
std::string lastErrorReason(const std::string& subject) {
    return subject + ": " +
           systemReason(std::error_code(static_cast<int>(GetLastError()), std::system_category()));
}

// The program's own file: GetModuleFileNameW cuts a longer name short without failing.
Result<std::filesystem::path> programFile() {
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0) {
            return failureOf(lastErrorReason("the program's file name"));
        }
        // A name that was cut fills the whole buffer, so only a smaller length proves it complete:
        // with 260 units, 259 is accepted and 260 leads to a retry with 520.
        if (length < name.size()) {
            name.resize(length);
            return std::filesystem::path(name);
        }
        name.resize(name.size() * 2);
    }
}

// Normalizing also turns forward slashes into backslashes: C:\Q\app.exe with "modules/m.dll" gives
// C:\Q\modules\m.dll, the full path that LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR requires.
Result<std::filesystem::path> pathBesideProgram(const std::string& relativePath) {
    const Result<std::filesystem::path> program = programFile();
    if (!program) {
        return program.problem();
    }
    return (program->parent_path() / nativePath(relativePath)).lexically_normal();
}

}  // namespace

Result<std::string> besideProgram(const std::string& relativePath) {
    const Result<std::filesystem::path> path = pathBesideProgram(relativePath);
    if (!path) {
        return path.problem();
    }
    return pathText(*path);
}

Result<ModuleFunction> loadModuleFunction(const std::string& relativePath, const char* symbol,
                                          const std::string& what) {
    const Result<std::filesystem::path> path = pathBesideProgram(relativePath);
    if (!path) {
        return cannotLoad(what, path.problem().reason());
    }
    // By its full name, and the libraries it needs only from its own folder and the system's,
    // never from the current folder or PATH.
    HMODULE module = LoadLibraryExW(
        path->c_str(), nullptr, LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (module == nullptr) {
        return cannotLoad(what, lastErrorReason(pathText(*path)));
    }
    const FARPROC function = GetProcAddress(module, symbol);
    if (function == nullptr) {
        return cannotLoad(what, lastErrorReason(symbol));
    }
    // The caller must cast this back to the function's real type before calling it. The module is
    // never freed, so the pointer stays valid.
    return reinterpret_cast<ModuleFunction>(function);
}

}  // namespace quendal

#endif
