#pragma once

#include <memory>
#include <string>

#include "text/problem.h"

// The converter and the window keep what costs to load (Qt's page writer, the chart writers with
// libtiff and libharu) in modules of their own, loaded only when they are needed. A module is
// looked for only beside the program (the same relative folder in the build tree and where the
// program is installed), never through the environment or the current folder, so that no other
// code can be slipped in.

namespace quendal {

/// A function as a module exports it; cast to its own type by the caller.
using ModuleFunction = void (*)();

/// Loads the module at `relativePath` (forward slashes) from the running program's folder and
/// finds the function it exports as `symbol`. The module is never unloaded: the libraries it
/// brings may keep threads and exit handlers. A problem reading "the WHAT module cannot be
/// loaded (REASON)", `what` naming the module for the user.
Result<ModuleFunction> loadModuleFunction(const std::string& relativePath, const char* symbol,
                                          const std::string& what);

/// Loads the module as loadModuleFunction does and makes an `Object` with the function it exports
/// as `symbol`, which returns a new one (`Object* make()`): the caller owns it.
template <typename Object>
Result<std::unique_ptr<Object>> loadModuleObject(const std::string& relativePath,
                                                 const char* symbol, const std::string& what) {
    const Result<ModuleFunction> entry = loadModuleFunction(relativePath, symbol, what);
    if (!entry) {
        return entry.problem();
    }
    using Make = Object* (*)();
    return std::unique_ptr<Object>(reinterpret_cast<Make>(*entry)());
}

/// The path of `relativePath` (forward slashes) from the running program's folder, where the
/// program keeps what it ships beside itself (its modules, its manual); a problem when the
/// program's own file cannot be found.
Result<std::string> besideProgram(const std::string& relativePath);

}  // namespace quendal
