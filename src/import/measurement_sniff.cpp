#include "import/measurement_sniff.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <regex>
#include <string>

#include "import/cgats_table.h"
#include "import/rip_export.h"
#include "text/ascii_case.h"

namespace quendal {
namespace {

bool isDeviceField(const std::string& field) {
    static const std::regex pattern("CMYK_[CMYK]|[0-9]+CLR_[0-9]+");
    return std::regex_match(asciiUpper(field), pattern);
}

// The field names of the file's chosen table; none when it cannot be read.
std::optional<std::vector<std::string>> formatFields(std::string_view bytes) {
    const Result<CgatsTable> table = CgatsTable::load(bytes, "CMYK_K");
    if (!table) {
        return std::nullopt;
    }
    return table->fields();
}

}  // namespace

bool looksLikeMeasurementFile(std::string_view bytes) {
    const Result<CgatsTable> table = CgatsTable::load(bytes, "CMYK_K");
    return table &&
           (std::ranges::any_of(table->fields(), isDeviceField) || hasRipExportShape(*table));
}

bool needsChartTemplate(std::string_view bytes) {
    const std::optional<std::vector<std::string>> fields = formatFields(bytes);
    if (!fields) {
        return false;
    }
    const bool named = std::ranges::any_of(*fields, [](const std::string& field) {
        return sameLetters(field, "SAMPLE_ID") || sameLetters(field, "SAMPLE_LOC") ||
               sameLetters(field, "SAMPLE_NAME");
    });
    return named && std::ranges::none_of(*fields, isDeviceField);
}

bool looksLikePatchNamedMeasurements(std::string_view bytes) {
    static constexpr std::array<std::string_view, 6> kDensityColumns = {
        "SAMPLE_ID", "SAMPLE_NAME", "D_RED", "D_GREEN", "D_BLUE", "D_VIS"};
    const std::optional<std::vector<std::string>> fields = formatFields(bytes);
    return fields && needsChartTemplate(bytes) &&
           !std::ranges::equal(*fields, kDensityColumns,
                               [](const std::string& a, std::string_view b) {
                                   return sameLetters(a, b);
                               });
}

}  // namespace quendal
