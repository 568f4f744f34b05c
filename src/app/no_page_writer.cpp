// The page writer of a build without a toolkit to draw with: there is none.

#include "app/page_writer.h"

namespace quendal {

std::unique_ptr<PageWriter> makePageWriter() {
    return nullptr;
}

}  // namespace quendal
