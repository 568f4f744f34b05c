#ifndef _WIN32

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "text/program_module.h"

namespace quendal {
namespace {

std::runtime_error cannotLoad(const std::string& what, const char* reason) {
    return std::runtime_error("the " + what + " module cannot be loaded (" +
                              (reason != nullptr ? reason : "no reason given") + ")");
}

}  // namespace

std::string besideProgram(const std::string& relativePath) {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        return {};
    }
    return (program.parent_path() / relativePath).lexically_normal().string();
}

ModuleFunction loadModuleFunction(const std::string& relativePath, const char* symbol,
                                  const std::string& what) {
    std::string path;
    try {
        // The program's own file, whatever folder it was started from or by what name.
        const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
        path = (program.parent_path() / relativePath).string();
    } catch (const std::filesystem::filesystem_error& error) {
        throw cannotLoad(what, error.what());
    }
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        throw cannotLoad(what, dlerror());
    }
    void* function = dlsym(module, symbol);
    if (function == nullptr) {
        throw cannotLoad(what, dlerror());
    }
    return reinterpret_cast<ModuleFunction>(function);
}

}  // namespace quendal

#endif
