// The window's command line, as both fronts read it: help and version answer without a window,
// files open as a drop, a file name travels as the system's bytes.

#include "app/window_command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/product_info.h"

namespace quendal {
namespace {

using Action = StartRequest::Action;
using Arguments = std::vector<std::string>;

// The tests rely on two differences between these styles: /? is a path for kLinux and asks for
// help for kWindows, and the help text sets its columns with spaces for the first and a tab for
// the second.
constexpr CommandLineStyle kLinux{"quendal-linearization", false};
constexpr CommandLineStyle kWindows{"quendal-linearization.exe", true, true};

// One command line and what it must become. style comes last with a default, so that only the
// Windows rows name it.
struct Case {
    const char* what;
    Arguments arguments;
    Action action;
    Arguments files;
    // A part the text must contain, not all of it.
    std::string textHolds;
    CommandLineStyle style = kLinux;
};

TEST(WindowCommandLine, ReadsWhatEachArgumentAsks) {
    // Taken from the product so that the rows follow a version change; VersionIsTheWholeLine pins
    // the literal text.
    const std::string version = product::versionLine();
    // Help is looked for first, then version, then unknown options, wherever they stand: --bogus
    // --help shows help, and -x --y is refused for -x. After -- each argument is a file, even one
    // spelled like an option. File names are compared as bytes, so a lone 0xE9, which is not valid
    // UTF-8, must come through unchanged.
    const Case cases[] = {
        {"nothing", {}, Action::OpenWindow, {}, ""},
        {"one file", {"ramps.den.txt"}, Action::OpenWindow, {"ramps.den.txt"}, ""},
        {"a name not in UTF-8 stays bytes",
         {"dir/caf\xe9.den.txt"},
         Action::OpenWindow,
         {"dir/caf\xe9.den.txt"},
         ""},
        {"several files reach the window, which refuses them",
         {"a.den.txt", "b.den.txt"},
         Action::OpenWindow,
         {"a.den.txt", "b.den.txt"},
         ""},
        {"files named like options after --",
         {"--", "--help", "-v"},
         Action::OpenWindow,
         {"--help", "-v"},
         ""},
        {"a lone dash is a file", {"-"}, Action::OpenWindow, {"-"}, ""},
        {"/? is a path on Linux", {"/?"}, Action::OpenWindow, {"/?"}, ""},
        {"--help",
         {"--help"},
         Action::ShowHelp,
         {},
         "Usage: quendal-linearization [options] [FILE]"},
        {"-h", {"-h"}, Action::ShowHelp, {}, "--version"},
        {"--help-all", {"--help-all"}, Action::ShowHelp, {}, "FILE"},
        {"help wins over a file and version",
         {"ramps.den.txt", "--version", "-h"},
         Action::ShowHelp,
         {},
         "Usage:"},
        {"help wins over an unknown option", {"--bogus", "--help"}, Action::ShowHelp, {}, "Usage:"},
        {"/? on Windows",
         {"/?"},
         Action::ShowHelp,
         {},
         "Usage: quendal-linearization.exe [options] [FILE]",
         kWindows},
        {"--version", {"--version"}, Action::ShowVersion, {}, version},
        {"version wins over an option Qt takes itself",
         {"-platform", "offscreen", "-v"},
         Action::ShowVersion,
         {},
         version},
        {"an unknown option, quoted as typed",
         {"--caf\xc3\xa9"},
         Action::Refuse,
         {},
         "Unknown option '--caf\xc3\xa9'.\nTry 'quendal-linearization --help'."},
        {"the first unknown option is named", {"-x", "--y"}, Action::Refuse, {}, "'-x'"},
        {"the refusal names the Windows program",
         {"--bogus"},
         Action::Refuse,
         {},
         "Try 'quendal-linearization.exe --help'.",
         kWindows},
    };
    for (const Case& one : cases) {
        // Reading only returns a request, so help, version and refusals can be tested without
        // opening a window.
        const StartRequest request = readWindowCommandLine(one.arguments, one.style);
        EXPECT_EQ(request.action, one.action) << one.what;
        EXPECT_EQ(request.files, one.files) << one.what;
        EXPECT_NE(request.text.find(one.textHolds), std::string::npos)
            << one.what << ": " << request.text;
    }
}

TEST(WindowCommandLine, VersionIsTheWholeLine) {
    // Compared whole, with no trailing line break; a change of version has to change this line
    // too.
    EXPECT_EQ(readWindowCommandLine({"--version"}, kLinux).text,
              "Quendal Extended Linearization 1.1 (file version 1.3.0.1)");
}

TEST(WindowCommandLine, HelpListsEveryOptionInOneColumn) {
    const std::string help = readWindowCommandLine({"--help"}, kLinux).text;
    EXPECT_EQ(help.back(), '.');  // the front ends the text as its medium does
    // Each description starts 17 characters into its row: 2 spaces, then the option padded to 15.
    for (const char* row : {"\n  -h, --help     Displays", "\n  -v, --version  Displays",
                            "\n  FILE           The density file"}) {
        EXPECT_NE(help.find(row), std::string::npos) << row << " in\n" << help;
    }
    // Box text gets a tab after the option, since padding with spaces does not line up in a
    // proportional font.
    const std::string inABox = readWindowCommandLine({"/?"}, kWindows).text;
    EXPECT_NE(inABox.find("\n  -v, --version\tDisplays"), std::string::npos) << inABox;
}

}  // namespace
}  // namespace quendal
