/*
 * Finds files beside the running executable through /proc and loads shared modules from there with
 * dlopen, turning each failure into an untitled problem that leaves the build button as it is.
 */
#ifndef _WIN32

#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "text/program_module.h"

namespace quendal {
namespace {

Problem cannotLoad(const std::string& what, const std::string& reason) {
    return failureOf("the " + what + " module cannot be loaded (" + reason + ")");
}

// dlerror clears its message on returning it, so a second call could yield null.
std::string dlReason() {
    const char* reason = dlerror();
    return reason != nullptr ? reason : "no reason given";
}

}  // namespace

Result<std::string> besideProgram(const std::string& relativePath) {
    // The program's own file, whatever folder it was started from or by what name.
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        return failureOf("/proc/self/exe: " + ec.message());
    }
    // Purely textual: /opt/q/bin/app with "../lib/m.so" gives /opt/q/lib/m.so, whether or not that
    // file exists.
    return (program.parent_path() / relativePath).lexically_normal().string();
}

Result<ModuleFunction> loadModuleFunction(const std::string& relativePath, const char* symbol,
                                          const std::string& what) {
    const Result<std::string> path = besideProgram(relativePath);
    if (!path) {
        return cannotLoad(what, path.problem().reason());
    }
    // RTLD_NOW makes an unresolved function fail here, not at its first call. The handle is never
    // closed, which keeps the returned pointer valid.
    void* module = dlopen(path->c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        return cannotLoad(what, dlReason());
    }
    void* function = dlsym(module, symbol);
    if (function == nullptr) {
        return cannotLoad(what, dlReason());
    }
    return reinterpret_cast<ModuleFunction>(function);
}

}  // namespace quendal

#endif
