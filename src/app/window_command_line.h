#pragma once

#include <string>
#include <string_view>
#include <vector>

// The window's command line, read alike by both fronts:
//   quendal-linearization [-h | --help] [-v | --version] [--] [FILE]

namespace quendal {

/// How a front's users spell its command line.
struct CommandLineStyle {
    /// The program's name as usage and refusals show it ("quendal-linearization.exe").
    std::string_view programName;
    /// Whether "/?" asks for the help, as Windows programs take it; elsewhere it is a path.
    bool slashQuestionMarkHelps = false;
    /// Whether the help shows in a message box, whose proportional font lines columns up only at
    /// tab stops; a terminal's lines them up with blanks.
    bool helpInABox = false;
};

/// What the command line asks of the program.
struct StartRequest {
    enum class Action { OpenWindow, ShowHelp, ShowVersion, Refuse };
    Action action = Action::OpenWindow;
    /// The files named, byte for byte as given; the window opens them as a drop.
    std::vector<std::string> files;
    /// The help or version text, or why the command line was refused and where to read more.
    std::string text;
};

/// Reads the arguments after the program's name (UTF-8, or the system's bytes). The help
/// options (-h, --help, --help-all, -?) win over anything else given, then -v and --version;
/// "--" ends the options, so a file may be named like one; "-" alone is a file. Any other
/// argument starting with "-" refuses the command line, naming the first such.
StartRequest readWindowCommandLine(const std::vector<std::string>& arguments,
                                   const CommandLineStyle& style);

}  // namespace quendal
