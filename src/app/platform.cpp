#include "app/platform.h"

#include <chrono>
#include <filesystem>

#include "app/background_read.h"
#include "app/product_info.h"
#include "text/host_answers.h"
#include "text/native_path.h"
#include "text/program_module.h"

namespace quendal {
namespace {

// Long enough for a name lookup and a connection over a slow line, short enough that the Help
// button of a machine without a network turns to the manual before the user gives up on it.
constexpr std::chrono::seconds kAnswerWait{3};

}  // namespace

std::optional<bool> Platform::addressAnswers(const std::string& address) {
    return readInBackground<bool>(*this, [address] { return hostAnswers(address, kAnswerWait); });
}

std::string Platform::manualPage() {
    const Result<std::string> page =
        besideProgram(std::string(product::kManualFromProgram) + "/index.html");
    std::error_code error;
    return page && std::filesystem::is_regular_file(nativePath(*page), error) ? *page
                                                                              : std::string();
}

}  // namespace quendal
