#include "import/measurement_sniff.h"
#include "text/ascii_case.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace quendal {
namespace {

// A header longer than this is not one a density file or a measurement file writes.
constexpr std::size_t kHeaderBytes = 64 * 1024;

bool isDeviceField(const std::string& field) {
    if (field == "CMYK_C" || field == "CMYK_M" || field == "CMYK_Y" || field == "CMYK_K") {
        return true;
    }
    // nCLR_k
    const std::size_t clr = field.find("CLR_");
    const auto digits = [](std::string_view text) {
        return !text.empty() &&
               std::ranges::all_of(text, [](unsigned char c) { return std::isdigit(c) != 0; });
    };
    return clr != std::string::npos && digits(std::string_view(field).substr(0, clr)) &&
           digits(std::string_view(field).substr(clr + 4));
}

// The field names of the header's data format, in capitals; empty when it has none.
std::vector<std::string> formatFields(std::string_view bytes) {
    bytes = bytes.substr(0, kHeaderBytes);
    bool inFormat = false;
    std::vector<std::string> fields;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t start = bytes.find_first_not_of(" \t\r\n\"", at);
        if (start == std::string_view::npos) {
            break;
        }
        const std::size_t end = std::min(bytes.find_first_of(" \t\r\n\"", start), bytes.size());
        std::string word = asciiUpper(bytes.substr(start, end - start));
        if (word == "BEGIN_DATA_FORMAT") {
            inFormat = true;
        } else if (word == "END_DATA_FORMAT" || word == "BEGIN_DATA") {
            if (inFormat) {
                break;
            }
        } else if (inFormat) {
            fields.push_back(std::move(word));
        }
        at = end;
    }
    return fields;
}

}  // namespace

bool looksLikeMeasurementFile(std::string_view bytes) {
    return std::ranges::any_of(formatFields(bytes), isDeviceField);
}

bool needsChartTemplate(std::string_view bytes) {
    const std::vector<std::string> fields = formatFields(bytes);
    const bool named = std::ranges::any_of(fields, [](const std::string& field) {
        return field == "SAMPLE_ID" || field == "SAMPLE_LOC" || field == "SAMPLE_NAME";
    });
    return named && std::ranges::none_of(fields, isDeviceField);
}

}  // namespace quendal
