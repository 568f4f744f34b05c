// The chart writer module, loaded only when a chart is asked for: a plain conversion, and the
// window until it makes a chart, map none of libtiff, libharu, FreeType or fontconfig. The module
// is looked for only beside the program (the same relative folder in the build tree and where
// the converter and the window are installed), never through the environment or the current
// folder, so that no other code can be slipped in.

#include <dlfcn.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "chart/chart_writer_loading.h"

namespace quendal::chart {
namespace {

std::runtime_error cannotLoad(const char* reason) {
    return std::runtime_error(std::string("the chart writing module cannot be loaded (") +
                              (reason != nullptr ? reason : "no reason given") + ")");
}

std::string modulePath() {
    try {
        const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
        return (program.parent_path() / QUENDAL_CHART_WRITER_MODULE).string();
    } catch (const std::filesystem::filesystem_error& error) {
        throw cannotLoad(error.what());
    }
}

}  // namespace

bool chartFilesAvailable() {
    return true;
}

std::unique_ptr<ChartFileWriter> loadChartFileWriter() {
    // Never unloaded: the libraries it brings may keep exit handlers.
    void* module = dlopen(modulePath().c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        throw cannotLoad(dlerror());
    }
    const auto make =
        reinterpret_cast<MakeChartFileWriterFunction>(dlsym(module, kMakeChartFileWriterSymbol));
    if (make == nullptr) {
        throw cannotLoad(dlerror());
    }
    return std::unique_ptr<ChartFileWriter>(make());
}

}  // namespace quendal::chart
