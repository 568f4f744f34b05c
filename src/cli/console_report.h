#pragma once

#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

#include "app/messages.h"
#include "input/problem.h"
#include "text/locale_settings.h"
#include "text/text_list.h"

namespace quendal::cli {

/// One line "quendal-convert: INPUT: " and the first line of `message` on standard error,
/// followed by " (REASON)" when there is a reason; control characters are escaped, so a failure
/// is always one line.
void report(const std::string& input, std::string_view message, std::string_view reason = {});

/// Reports each box of `problem` about `input`, whose file the reasons call `name`.
void reportProblem(const std::string& input, const Problem& problem, std::string_view name);

/// The input's name on a line of its own, then `lines` in the user's character set, then an
/// empty line, on standard output; false when standard output cannot take them.
bool printUnderInput(const std::string& input, const TextList& lines, const LocaleSettings& locale);

/// Writes `lines` as a saved text file to `path`, or to standard output for "-"; a problem with
/// the system's reason when it cannot.
Result<void> writeTextOutput(const std::string& path, const TextList& lines,
                             const LocaleSettings& locale);

inline constexpr char kStandardOutputPath[] = "-";
inline constexpr char kStandardInputPath[] = "-";
/// What the converter says of an input, or of its command line, when memory ran out.
inline constexpr std::string_view kOutOfMemory = messages::kOutOfMemory;

/// How messages and output names call an input: standard input is "stdin".
std::string_view inputName(const std::string& input);

/// `text` with every control character written as \xHH and (where a backslash can be part of a
/// name, not on Windows) every backslash doubled, so that whatever a name holds, it stays on one
/// line and reads back unambiguously.
std::string escapeControls(std::string_view text);

/// A piece of a line on standard error: the program's own words, or words from outside (a name,
/// a message, a reason), which are escaped as escapeControls does.
struct Said {
    std::string_view text;
    bool fromOutside = false;
};
inline Said own(std::string_view text) {
    return {text, false};
}
inline Said outside(std::string_view text) {
    return {text, true};
}

/// Prints "quendal-convert: " and the pieces as one line on standard error. Allocates nothing,
/// so that it still speaks when memory has run out.
void complain(std::initializer_list<Said> pieces);

}  // namespace quendal::cli
