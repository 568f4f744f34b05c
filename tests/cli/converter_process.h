#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quendal::test {

/// How the converter ends a line it prints as text.
#ifdef _WIN32
inline constexpr char kConsoleLineEnd[] = "\r\n";
#else
inline constexpr char kConsoleLineEnd[] = "\n";
#endif

struct ConverterRun {
    int exitStatus = -1;
    std::string standardOutput;
    std::string standardError;
};

/// Runs the built quendal-convert in `workDir` under the locale `locale` (LC_ALL). Windows has
/// no such choice: its converter always runs under the system's regional settings.
ConverterRun runConverter(const std::vector<std::string>& args,
                          const std::filesystem::path& workDir, const std::string& locale = "C");

/// Splits text into its lines (without line ends, LF or CR LF).
std::vector<std::string> linesOf(const std::string& text);

}  // namespace quendal::test
