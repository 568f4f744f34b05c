#include "cli/converter_process.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/wait.h>
#endif

#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include "support/temp_dir.h"
#include "text/native_path.h"

namespace quendal::test {
namespace {

#ifdef _WIN32

// cmd.exe: double quotes around every word; the locale is the system's and cannot be chosen.
std::string quoted(const std::string& word) {
    return "\"" + word + "\"";
}

std::string commandIn(const std::filesystem::path& workDir, const std::string& /*locale*/,
                      const ConverterLimits& limits) {
    if (limits.fileSizeBlocks || limits.asNobody || !limits.environment.empty() ||
        !limits.program.empty()) {
        throw std::logic_error(
            "cmd.exe cannot limit, switch users, add to the environment or run another copy");
    }
    return "cd /d " + quoted(pathText(workDir)) + " && " +
           quoted(std::string(QUENDAL_BIN_DIR) + "/quendal-convert.exe");
}

std::string commandEnd() {
    return "";
}

std::string inputFrom(const std::filesystem::path& file) {
    return " <" + (file.empty() ? std::string("NUL") : quoted(pathText(file)));
}

// The command is UTF-8, as the converter's arguments are: cmd.exe gets it in its wide form, so
// that names beyond the ANSI code page reach the converter.
int runCommand(const std::string& command) {
    const int size = static_cast<int>(command.size());
    std::wstring wide(
        static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, command.data(), size, nullptr, 0)),
        L'\0');
    MultiByteToWideChar(CP_UTF8, 0, command.data(), size, wide.data(),
                        static_cast<int>(wide.size()));
    return _wsystem(wide.c_str());
}

int exitStatusOf(int raw, const std::string& command) {
    if (raw == -1) {
        throw std::runtime_error("the converter did not run: " + command);
    }
    return raw;
}

#else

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

// A subshell, so that the limits bind the converter alone.
std::string commandIn(const std::filesystem::path& workDir, const std::string& locale,
                      const ConverterLimits& limits) {
    std::string command = "cd " + quoted(workDir.string()) + " && (" + limitsSetUp(limits) +
                          "exec env -u LANGUAGE LC_ALL=" + quoted(locale) + " ";
    for (const std::string& variable : limits.environment) {
        command += quoted(variable) + " ";
    }
    if (limits.asNobody) {
        command += "setpriv --reuid=nobody --regid=nogroup --clear-groups ";
    }
    return command + quoted(limits.program.empty()
                                ? std::string(QUENDAL_BIN_DIR) + "/quendal-convert"
                                : limits.program.string());
}

std::string commandEnd() {
    return ")";
}

std::string inputFrom(const std::filesystem::path& file) {
    return " <" + (file.empty() ? std::string("/dev/null") : quoted(file.string()));
}

int runCommand(const std::string& command) {
    return std::system(command.c_str());
}

int exitStatusOf(int raw, const std::string& command) {
    if (raw == -1 || !WIFEXITED(raw)) {
        throw std::runtime_error("the converter did not run: " + command);
    }
    return WEXITSTATUS(raw);
}

#endif

}  // namespace

ConverterRun runConverter(const std::vector<std::string>& args,
                          const std::filesystem::path& workDir, const std::string& locale,
                          const ConverterLimits& limits,
                          const std::filesystem::path& standardInput) {
    const TempDir capture;
    const auto out = capture.path() / "stdout";
    const auto err = capture.path() / "stderr";
    std::string command = commandIn(workDir, locale, limits);
    for (const auto& arg : args) {
        command += " " + quoted(arg);
    }
    command += commandEnd() + " >" + quoted(pathText(out)) + " 2>" + quoted(pathText(err)) +
               inputFrom(standardInput);
    const int status = exitStatusOf(runCommand(command), command);
    return {status, readBytes(out), readBytes(err)};
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();  // a Windows console program ends its lines in CR LF
        }
        lines.push_back(line);
    }
    return lines;
}

}  // namespace quendal::test
