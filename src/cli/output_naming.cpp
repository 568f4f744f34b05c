#include "cli/output_naming.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "text/ascii_case.h"
#include "text/native_path.h"

namespace quendal::cli {
namespace {

constexpr std::string_view kDensityExtension = ".den.txt";

// More than the ending: a file named only ".den.txt" keeps its name.
bool endsWithIgnoringCase(std::string_view text, std::string_view suffix) {
    return text.size() > suffix.size() && endsWithLetters(text, suffix);
}

}  // namespace

std::string calibrationNameFor(const std::string& densityPath) {
    const std::filesystem::path path = nativePath(densityPath);
    const std::string name = pathText(path.filename());
    const std::string base = endsWithIgnoringCase(name, kDensityExtension)
                                 ? name.substr(0, name.size() - kDensityExtension.size())
                                 : pathText(path.stem());
    return base + kCalibrationSuffix;
}

}  // namespace quendal::cli
