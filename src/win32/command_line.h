#pragma once

#include <string>
#include <vector>

namespace quendal::win32 {

/// What the window's command line asks: `quendal-linearization.exe [--help] [--version] [FILE]`.
struct StartRequest {
    enum class Action { OpenWindow, ShowHelp, ShowVersion, Refuse };
    Action action = Action::OpenWindow;
    /// The files named, opened as a drop once the window shows.
    std::vector<std::wstring> files;
    /// The help or version text, or why the command line was refused.
    std::wstring text;
};

/// Reads the arguments after the program's name. -h, --help and /? ask for the help, -v and
/// --version for the versions, and win over anything else given; "--" ends the options, so a
/// file may be named like one. Other arguments starting with "-" are refused.
StartRequest readCommandLine(const std::vector<std::wstring>& arguments);

}  // namespace quendal::win32
