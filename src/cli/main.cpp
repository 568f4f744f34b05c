#include "app/page_writer.h"
#include "cli/converter_app.h"

int main(int argc, char** argv) {
    // Where the build has the Qt window, its toolkit draws --plot's page; otherwise none does.
    const std::unique_ptr<quendal::PageWriter> pageWriter = quendal::makePageWriter();
    return quendal::cli::runConverter(argc, argv, pageWriter.get());
}
