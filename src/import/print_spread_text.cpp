#include <array>
#include <charconv>

#include "import/print_average.h"
#include "text/number_text.h"

namespace quendal {
namespace {

std::string fixed(double value, int decimals) {
    std::string text;
    appendFixed(text, value, decimals, ".");
    return text;
}

std::string shortest(double value) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

}  // namespace

TextList printSpreadLines(const ImportSummary& summary) {
    if (summary.prints.empty()) {
        return {};
    }
    std::string names;
    for (const std::string& name : summary.prints) {
        names += (names.empty() ? "" : ", ") + name;
    }
    TextList lines{"Prints averaged (median per patch): " + std::to_string(summary.prints.size()) +
                   ": " + names};
    const std::string limit = fixed(kLargestPrintSpread, 2);
    if (summary.spreads.empty()) {
        lines.push_back("No patch spreads more than " + limit + " D between prints");
        return lines;
    }
    lines.push_back("Patches that spread more than " + limit + " D between prints:");
    for (const PrintSpread& s : summary.spreads) {
        const std::string where = s.patches.empty() ? "" : " (patch " + s.patches + ")";
        lines.push_back("  " + std::string(inkWord(s.ink)) + " " + shortest(s.percent) + "%" +
                        where + ": " + fixed(s.spread, 3) + " D, farthest: " + s.file);
    }
    return lines;
}

}  // namespace quendal
