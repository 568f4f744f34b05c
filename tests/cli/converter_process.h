#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quendal::test {

struct ConverterRun {
    int exitStatus = -1;
    std::string standardOutput;
    std::string standardError;
};

/// Runs the built quendal-convert in `workDir` under the locale `locale` (LC_ALL).
ConverterRun runConverter(const std::vector<std::string>& args,
                          const std::filesystem::path& workDir, const std::string& locale = "C");

/// Splits text into its lines (without line ends).
std::vector<std::string> linesOf(const std::string& text);

}  // namespace quendal::test
