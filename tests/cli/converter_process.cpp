/*
 * Starts the converter as a child process, waits for it to end, and hands back its exit status
 * with all it printed. runConverter makes a temporary folder for two capture files and calls
 * runProcess, which has a Windows and a POSIX version with the same signature. The Windows one
 * builds a command line and passes on inheritable file handles; the POSIX one assembles a shell
 * command, quoting paths and arguments as single words. The capture files are read only after
 * runProcess returns, since the converter writes them until it ends.
 */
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

// The converter is started directly, not through cmd.exe: one process fewer to start on a busy
// machine, and a start that fails says why instead of cmd's bare status 9009.

// One argument as the C runtime splits a command line: quoted, with the backslashes before a
// quote doubled and the quote escaped.
std::wstring argumentText(const std::wstring& argument) {
    std::wstring text = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // The run of backslashes is written only once the character after it is known. One
        // backslash before a quote becomes 1 * 2 + 1 = 3, then the quote; one before any other
        // character stays single.
        text.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        text += c;
    }
    // Backslashes at the end stand before the closing quote, so they are doubled: an argument
    // ending in one backslash ends in two, and the quote still closes it.
    text.append(backslashes * 2, L'\\');
    return text + L"\"";
}

std::string systemReason(DWORD code) {
    char* text = nullptr;
    // With ALLOCATE_BUFFER the system stores a pointer to its own buffer in text, hence the cast.
    // On failure text stays null, the bare number is used, and LocalFree accepts the null.
    FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string reason = text != nullptr ? text : "error " + std::to_string(code);
    LocalFree(text);
    return reason;
}

// A handle the converter inherits as one of its standard streams.
class InheritedFile {
  public:
    InheritedFile(const std::filesystem::path& path, bool write) {
        // The TRUE makes the handle inheritable; without it the converter would not receive the
        // stream.
        SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
        handle_ = CreateFileW(
            path.c_str(), write ? GENERIC_WRITE : GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
            &inherit, write ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        // A constructor that throws runs no destructor, so the invalid handle is not passed to
        // CloseHandle.
        if (handle_ == INVALID_HANDLE_VALUE) {
            throw std::runtime_error("cannot open " + pathText(path) + ": " +
                                     systemReason(GetLastError()));
        }
    }
    ~InheritedFile() { CloseHandle(handle_); }
    // A copy would close the same handle a second time.
    InheritedFile(const InheritedFile&) = delete;
    InheritedFile& operator=(const InheritedFile&) = delete;
    HANDLE handle() const { return handle_; }

  private:
    HANDLE handle_;
};

// The system's locale is the converter's; it cannot be chosen per run.
int runProcess(const std::vector<std::string>& args, const std::filesystem::path& workDir,
               const std::string& /*locale*/, const ConverterLimits& limits,
               const std::filesystem::path& out, const std::filesystem::path& err,
               const std::filesystem::path& standardInput) {
    // An option that cannot be honoured throws, so a test relying on it fails instead of running
    // without it.
    if (limits.fileSizeBlocks || limits.asNobody || !limits.environment.empty() ||
        !limits.program.empty()) {
        throw std::logic_error(
            "Windows cannot limit, switch users, add to the environment or run another copy");
    }
    const std::wstring program =
        nativePath(std::string(QUENDAL_BIN_DIR)).wstring() + L"\\quendal-convert.exe";
    // The program path is repeated as the first word, because the C runtime takes that word as
    // argv[0].
    std::wstring line = argumentText(program);
    for (const std::string& arg : args) {
        line += L" " + argumentText(nativePath(arg).wstring());
    }
    const InheritedFile input(standardInput.empty() ? std::filesystem::path(L"NUL") : standardInput,
                              false);
    const InheritedFile output(out, true);
    const InheritedFile error(err, true);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input.handle();
    startup.hStdOutput = output.handle();
    startup.hStdError = error.handle();
    PROCESS_INFORMATION process{};
    // CreateProcessW may write into the command line, so it gets the string's own buffer through
    // data().
    if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                        workDir.c_str(), &startup, &process)) {
        throw std::runtime_error("the converter did not start: " + systemReason(GetLastError()));
    }
    // Before the process ends, GetExitCodeProcess would report STILL_ACTIVE instead of an exit
    // status.
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(status);
}

#else

std::string quoted(const std::string& word) {
    std::string out = "'";
    for (const char c : word) {
        // A single quote cannot stand inside single quotes, so it closes them, adds an escaped
        // quote and opens them again: it's becomes 'it'\''s'.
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
    // The parenthesis opened here is closed by runProcess after the arguments. If cd fails, &&
    // keeps the converter from running in the wrong folder.
    std::string command =
        "cd " + quoted(workDir.string()) + " && (" + limitsSetUp(limits) + "exec env ";
    if (!locale.empty()) {
        // LANGUAGE is removed because GNU gettext prefers it to LC_ALL when it picks the language
        // of messages.
        command += "-u LANGUAGE LC_ALL=" + quoted(locale) + " ";
    }
    // These follow LC_ALL, so a variable of the same name given here wins.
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

std::string inputFrom(const std::filesystem::path& file) {
    // Reading /dev/null ends at once, so the converter does not wait on the terminal of the tests.
    return " <" + (file.empty() ? std::string("/dev/null") : quoted(file.string()));
}

int runProcess(const std::vector<std::string>& args, const std::filesystem::path& workDir,
               const std::string& locale, const ConverterLimits& limits,
               const std::filesystem::path& out, const std::filesystem::path& err,
               const std::filesystem::path& standardInput) {
    std::string command = commandIn(workDir, locale, limits);
    for (const auto& arg : args) {
        command += " " + quoted(arg);
    }
    // The redirections take effect after the cd, so a relative standardInput is looked up in
    // workDir.
    command +=
        ") >" + quoted(out.string()) + " 2>" + quoted(err.string()) + inputFrom(standardInput);
    const int raw = std::system(command.c_str());
    // std::system returns a wait status, not the exit status: on Linux an exit with 1 arrives as
    // 256, and WEXITSTATUS takes the 1 out of it.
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
    const int status = runProcess(args, workDir, locale, limits, out, err, standardInput);
    return {status, readBytes(out), readBytes(err)};
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // A line end at the end of the text adds no empty last line, and empty text gives no lines;
    // empty lines in between are kept.
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();  // a Windows console program ends its lines in CR LF
        }
        lines.push_back(line);
    }
    return lines;
}

#ifdef QUENDAL_SAVE_PROBE
// The probe library stands outside the converter, so a sanitized converter must not insist on
// coming first among the libraries it loads.
std::vector<std::string> withSaveProbe(std::vector<std::string> environment) {
    environment.push_back(std::string("LD_PRELOAD=") + QUENDAL_SAVE_PROBE);
    const char* asan = std::getenv("ASAN_OPTIONS");
    // Options already set for the tests are kept in front, and the unset case is caught because a
    // std::string cannot be built from null.
    environment.push_back(std::string("ASAN_OPTIONS=") + (asan != nullptr ? asan : "") +
                          ":verify_asan_link_order=0");
    return environment;
}
#endif

}  // namespace quendal::test
