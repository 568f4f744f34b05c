// The converter's page writer where the build has the Qt front: the Qt page writer module,
// loaded on the first page asked for. A plain conversion never maps Qt, which costs more to
// start than the conversion itself.

#include <memory>

#include "app/page_writer.h"
#include "app/page_writer_module.h"
#include "text/program_module.h"

namespace quendal {
namespace {

Result<std::unique_ptr<PageWriter>> loadModulePageWriter() {
    return loadModuleObject<PageWriter>(QUENDAL_PAGE_WRITER_MODULE, kMakePageWriterSymbol,
                                        "page drawing");
}

class LoadedPageWriter : public PageWriter {
  public:
    Result<void> writePage(const std::string& path, const CurvesPage& page) override {
        if (!loaded_) {
            Result<std::unique_ptr<PageWriter>> loaded = loadModulePageWriter();
            if (!loaded) {
                return loaded.problem();
            }
            loaded_ = std::move(*loaded);
        }
        return loaded_->writePage(path, page);
    }

  private:
    std::unique_ptr<PageWriter> loaded_;
};

}  // namespace

std::unique_ptr<PageWriter> makePageWriter() {
    return std::make_unique<LoadedPageWriter>();
}

}  // namespace quendal
