#include "cli/converter_process.h"

#include <sys/wait.h>

#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include "support/temp_dir.h"

namespace quendal::test {
namespace {

std::string quoted(const std::string& word) {
    std::string out = "'";
    for (const char c : word) {
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return out + "'";
}

// Shell commands that set the limits of the process they then exec.
std::string limitsSetUp(const ConverterLimits& limits) {
    std::string setUp;
    if (limits.fileSizeBlocks) {
        // An ignored signal stays ignored across exec.
        setUp += "trap '' XFSZ; ulimit -f " + std::to_string(*limits.fileSizeBlocks) + "; ";
    }
    return setUp;
}

}  // namespace

ConverterRun runConverter(const std::vector<std::string>& args,
                          const std::filesystem::path& workDir, const std::string& locale,
                          const ConverterLimits& limits) {
    const TempDir capture;
    const auto out = capture.path() / "stdout";
    const auto err = capture.path() / "stderr";
    std::string command = "cd " + quoted(workDir.string()) + " && (" + limitsSetUp(limits) +
                          "exec env -u LANGUAGE LC_ALL=" + quoted(locale) + " " +
                          quoted(std::string(QUENDAL_BIN_DIR) + "/quendal-convert");
    for (const auto& arg : args) {
        command += " " + quoted(arg);
    }
    command += ") >" + quoted(out.string()) + " 2>" + quoted(err.string()) + " </dev/null";
    const int raw = std::system(command.c_str());
    if (raw == -1 || !WIFEXITED(raw)) {
        throw std::runtime_error("the converter did not run: " + command);
    }
    return {WEXITSTATUS(raw), readBytes(out), readBytes(err)};
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

}  // namespace quendal::test
