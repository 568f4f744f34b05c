#pragma once

#include <filesystem>
#include <optional>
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

/// What the converter process may use.
struct ConverterLimits {
    /// Largest file it may write, in blocks of 512 bytes (RLIMIT_FSIZE). SIGXFSZ is ignored, so
    /// a write beyond fails with an error, as on a full disk, instead of killing the process.
    std::optional<unsigned> fileSizeBlocks;
    /// Runs it as the unprivileged user "nobody" (POSIX, and only for the superuser).
    bool asNobody = false;
    /// More of its environment, each "NAME=VALUE" (POSIX).
    std::vector<std::string> environment;
    /// Another copy of the converter to run instead of the built one (POSIX).
    std::filesystem::path program;
};

/// Runs the built quendal-convert in `workDir` under the locale `locale` (LC_ALL), or, given
/// none, under the test's own (the suite runs in the user's locale, and again under comma and
/// Turkish ones), with the file `standardInput` (none when empty) on its standard input. The arguments are UTF-8 on Windows, as
/// the converter takes them. Windows has no choice of locale: its
/// converter always runs under the system's regional settings.
ConverterRun runConverter(const std::vector<std::string>& args,
                          const std::filesystem::path& workDir, const std::string& locale = {},
                          const ConverterLimits& limits = {},
                          const std::filesystem::path& standardInput = {});

#ifdef QUENDAL_SAVE_PROBE
/// `environment` with tests/cli/save_probe.cpp preloaded, which logs and breaks off saves as its
/// variables in `environment` ask.
std::vector<std::string> withSaveProbe(std::vector<std::string> environment);
#endif

/// Splits text into its lines (without line ends, LF or CR LF).
std::vector<std::string> linesOf(const std::string& text);

}  // namespace quendal::test
