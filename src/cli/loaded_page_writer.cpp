// The converter's page writer where the build has the Qt front: the Qt page writer module,
// loaded on the first page asked for. A plain conversion never maps Qt, which costs more to
// start than the conversion itself. The module is looked for only beside the program (the same
// relative folder in the build tree and where it is installed), never through the environment
// or the current folder, so that no other code can be slipped in.

#include <dlfcn.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/page_writer.h"
#include "app/page_writer_module.h"

namespace quendal {
namespace {

std::filesystem::path modulePath() {
    // The program's own file, whatever folder it was started from or by what name.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    return program.parent_path() / QUENDAL_PAGE_WRITER_MODULE;
}

std::runtime_error cannotLoad(const char* reason) {
    return std::runtime_error(std::string("the page drawing module cannot be loaded (") +
                              (reason != nullptr ? reason : "no reason given") + ")");
}

// Loads the module and makes its page writer; throws std::runtime_error saying why it cannot.
std::unique_ptr<PageWriter> loadModulePageWriter() {
    std::string path;
    try {
        path = modulePath().string();
    } catch (const std::filesystem::filesystem_error& error) {
        throw cannotLoad(error.what());
    }
    // Never unloaded: Qt keeps threads and exit handlers that outlive the page writer.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        throw cannotLoad(dlerror());
    }
    const auto make =
        reinterpret_cast<MakePageWriterFunction>(dlsym(module, kMakePageWriterSymbol));
    if (make == nullptr) {
        throw cannotLoad(dlerror());
    }
    return std::unique_ptr<PageWriter>(make());
}

class LoadedPageWriter : public PageWriter {
  public:
    void writePage(const std::string& path, const CurvesPage& page) override {
        if (!loaded_) {
            loaded_ = loadModulePageWriter();
        }
        loaded_->writePage(path, page);
    }

  private:
    std::unique_ptr<PageWriter> loaded_;
};

}  // namespace

std::unique_ptr<PageWriter> makePageWriter() {
    return std::make_unique<LoadedPageWriter>();
}

}  // namespace quendal
