#include <new>

#include "app/page_writer.h"
#include "cli/console_platform.h"
#include "cli/converter_app.h"

int main(int argc, char** argv) {
    // Where the build has the Qt window, its toolkit draws --plot's page; otherwise none does.
    std::unique_ptr<quendal::PageWriter> pageWriter;
    try {
        pageWriter = quendal::makePageWriter();
    } catch (const std::bad_alloc&) {
        // Not even the page writer fits: say so rather than end by abort.
        quendal::cli::complain({quendal::cli::own(quendal::cli::kOutOfMemory)});
        return quendal::cli::kExitSomeFailed;
    }
    return quendal::cli::runConverter(argc, argv, pageWriter.get());
}
