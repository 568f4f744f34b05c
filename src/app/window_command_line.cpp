#include "app/window_command_line.h"

#include <algorithm>
#include <array>

#include "app/product_info.h"

namespace quendal {
namespace {

constexpr std::string_view kDescription =
    "Turns densitometer readings of printed ink ramps (a density file, *.den.txt) into a Quendal "
    "calibration curves file.";

struct HelpRow {
    std::string_view names;
    std::string_view what;
};

constexpr std::array<HelpRow, 3> kOptionRows{{
    {"-h, --help", "Displays help on commandline options."},
    {"-v, --version", "Displays the product and file versions."},
    {"--", "Ends the options: a FILE may then start with \"-\"."},
}};
constexpr HelpRow kFileRow{"FILE", "The density file to open, as if dropped on the window."};

constexpr std::array<std::string_view, 4> kHelpOptions{"-h", "--help", "--help-all", "-?"};
constexpr std::array<std::string_view, 2> kVersionOptions{"-v", "--version"};

bool isOneOf(std::string_view argument, const auto& options) {
    return std::ranges::find(options, argument) != options.end();
}

// Names in a column as wide as the widest and two blanks, as command-line help reads; in a box,
// a tab before what each does.
std::string helpText(const CommandLineStyle& style) {
    std::size_t widest = kFileRow.names.size();
    for (const HelpRow& row : kOptionRows) {
        widest = std::max(widest, row.names.size());
    }
    const auto line = [widest, &style](const HelpRow& row) {
        const std::string gap =
            style.helpInABox ? "\t" : std::string(widest - row.names.size() + 2, ' ');
        return "  " + std::string(row.names) + gap + std::string(row.what) + "\n";
    };
    std::string text = "Usage: " + std::string(style.programName) + " [options] [FILE]\n" +
                       std::string(kDescription) + "\n\nOptions:\n";
    for (const HelpRow& row : kOptionRows) {
        text += line(row);
    }
    text += "\nArguments:\n" + line(kFileRow);
    text.pop_back();  // the front ends the text as its medium does
    return text;
}

StartRequest answer(StartRequest::Action action, std::string text) {
    return {action, {}, std::move(text)};
}

}  // namespace

StartRequest readWindowCommandLine(const std::vector<std::string>& arguments,
                                   const CommandLineStyle& style) {
    StartRequest request;
    bool optionsEnded = false;
    bool version = false;
    std::string refused;
    for (const std::string& argument : arguments) {
        const bool option = !optionsEnded && argument.size() > 1 && argument.front() == '-';
        if (!optionsEnded && (isOneOf(argument, kHelpOptions) ||
                              (style.slashQuestionMarkHelps && argument == "/?"))) {
            return answer(StartRequest::Action::ShowHelp, helpText(style));
        }
        if (!option) {
            request.files.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (isOneOf(argument, kVersionOptions)) {
            version = true;
        } else if (refused.empty()) {
            refused = argument;
        }
    }
    if (version) {
        return answer(StartRequest::Action::ShowVersion, product::versionLine());
    }
    if (!refused.empty()) {
        return answer(StartRequest::Action::Refuse, "Unknown option '" + refused + "'.\nTry '" +
                                                        std::string(style.programName) +
                                                        " --help'.");
    }
    return request;
}

}  // namespace quendal
