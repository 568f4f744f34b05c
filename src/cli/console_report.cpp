#include "cli/console_report.h"

#include <algorithm>
#include <cerrno>
#include <stdexcept>

#include "app/messages.h"
#include "cli/console_text.h"
#include "text/file_error.h"
#include "text/native_file.h"
#include "text/text_encoding.h"
#include "text/text_file.h"

namespace quendal::cli {

namespace {

// On Windows a backslash only separates folders, and stays single so paths read as usual.
#ifdef _WIN32
constexpr bool kBackslashIsAName = false;
#else
constexpr bool kBackslashIsAName = true;
#endif

// Hands `c` to `out` as escapeControls writes it.
template <typename Out>
void escapeInto(char c, Out&& out) {
    static constexpr char kHex[] = "0123456789abcdef";
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) {
        out('\\');
        out('x');
        out(kHex[byte >> 4]);
        out(kHex[byte & 0xf]);
    } else if (c == '\\' && kBackslashIsAName) {
        out('\\');
        out('\\');
    } else {
        out(c);
    }
}

// A line for standard error gathered in a fixed buffer, written out in pieces when it is full.
class ErrorLine {
  public:
    void put(char c) {
        if (used_ == sizeof buffer_) {
            flushWholeCharacters();
        }
        buffer_[used_++] = c;
    }
    void put(Said said) {
        for (const char c : said.text) {
            if (said.fromOutside) {
                escapeInto(c, [this](char e) { put(e); });
            } else {
                put(c);
            }
        }
    }
    void flush() {
        writeConsoleText(stderr, std::string_view(buffer_, used_));
        used_ = 0;
    }

  private:
    // Writes out the full buffer but for a character its end cuts short, which moves to the front.
    void flushWholeCharacters() {
        const std::size_t whole = wholeCharacterBytes(std::string_view(buffer_, used_));
        writeConsoleText(stderr, std::string_view(buffer_, whole));
        std::copy(buffer_ + whole, buffer_ + used_, buffer_);
        used_ -= whole;
    }

    char buffer_[512] = {};
    std::size_t used_ = 0;
};

}  // namespace

std::string escapeControls(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        escapeInto(c, [&escaped](char e) { escaped += e; });
    }
    return escaped;
}

std::string_view inputName(const std::string& input) {
    return input == kStandardInputPath ? std::string_view(kStandardInputName)
                                       : std::string_view(input);
}

void complain(std::initializer_list<Said> pieces) {
    ErrorLine line;
    line.put(own("quendal-convert: "));
    for (const Said piece : pieces) {
        line.put(piece);
    }
    line.put('\n');
    line.flush();
    std::fflush(stderr);
}

void report(const std::string& input, std::string_view message, std::string_view reason) {
    const std::string_view firstLine = messages::firstLineOf(message);
    const std::string_view name = inputName(input);
    if (reason.empty()) {
        complain({outside(name), own(": "), outside(firstLine)});
    } else {
        complain(
            {outside(name), own(": "), outside(firstLine), own(" ("), outside(reason), own(")")});
    }
}

void reportProblem(const std::string& input, const Problem& problem, std::string_view name) {
    for (const ProblemBox& box : problem.boxes) {
        if (box.style == BoxStyle::Unexpected) {
            report(input, messages::unexpectedErrorText(box.where.what));
        } else {
            report(input, box.message, reasonOf(box, name));
        }
    }
}

bool printUnderInput(const std::string& input, const TextList& lines,
                     const LocaleSettings& locale) {
    // The name as it is named (UTF-8 on Windows), the lines in the user's character set.
    if (!writeConsoleText(stdout, escapeControls(inputName(input)) + "\n")) {
        return false;
    }
    std::string text;
    for (const std::string_view line : lines) {
        text += encodeText(line, locale.charset) + "\n";
    }
    text += "\n";
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() &&
           std::fflush(stdout) == 0;
}

Result<void> writeTextOutput(const std::string& path, const TextList& lines,
                             const LocaleSettings& locale) {
    const std::string bytes = textFileBytes(lines, locale);
    if (path != kStandardOutputPath) {
        // A converter may wait on a pipe or a device, as cat does.
        return writeFileReplacing(path, bytes, Blocking::Allowed);
    }
    useBinaryMode(stdout);
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() ||
        std::fflush(stdout) != 0) {
        return fileProblem("standard output", errnoCode(errno));
    }
    return {};
}

}  // namespace quendal::cli
