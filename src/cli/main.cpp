#include <memory>
#include <new>

#include "app/page_writer.h"
#include "cli/console_report.h"
#include "cli/converter_app.h"

#ifdef _WIN32
#include <string>
#include <vector>

#include "cli/console_text.h"
#endif

namespace {

int outOfMemory() {
    quendal::cli::complain({quendal::cli::own(quendal::cli::kOutOfMemory)});
    return quendal::cli::kExitSomeFailed;
}

int convert(int argc, char** argv) {
    // Where the build has the Qt window, its toolkit draws --plot's page; otherwise none does.
    std::unique_ptr<quendal::PageWriter> pageWriter;
    try {
        pageWriter = quendal::makePageWriter();
    } catch (const std::bad_alloc&) {
        return outOfMemory();  // not even the page writer fits: say so rather than abort
    }
    return quendal::cli::runConverter(argc, argv, pageWriter.get());
}

}  // namespace

#ifdef _WIN32
// The wide arguments, so that a name any script can write reaches the converter whatever the
// ANSI code page; the handlers take them as UTF-8.
int wmain(int argc, wchar_t** argv) {
    std::vector<std::string> arguments;
    std::vector<char*> pointers;
    try {
        arguments = quendal::cli::utf8Arguments(argc, argv);
        for (std::string& argument : arguments) {
            pointers.push_back(argument.data());
        }
        pointers.push_back(nullptr);
    } catch (const std::bad_alloc&) {
        return outOfMemory();
    }
    return convert(argc, pointers.data());
}
#else
int main(int argc, char** argv) {
    return convert(argc, argv);
}
#endif
