#pragma once

#include <QByteArray>
#include <QString>
#include <string>
#include <vector>

namespace quendal::qt {

/// What the command line asks of the program.
struct StartRequest {
    enum class Action { OpenWindow, ShowHelp, ShowVersion, Refuse };
    Action action = Action::OpenWindow;
    /// The files named, byte for byte as the system passed them; the window opens them as a drop.
    std::vector<std::string> files;
    /// The help or version text, or why the command line was refused.
    QString text;
};

/// Reads the arguments Qt has left of the command line, the program's name first: --help,
/// --version and an optional FILE, as `quendal-linearization [FILE]`. "--" ends the options, so
/// a file may be named like one. --help and --version win over anything else on the line.
StartRequest readCommandLine(const std::vector<QByteArray>& arguments);

}  // namespace quendal::qt
