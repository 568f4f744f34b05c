#include "chart/chart_template.h"

#include <charconv>

namespace quendal::chart {
namespace {

constexpr char kEnd[] = "\r\n";

struct InkValues {
    double cyan = 0.0;
    double magenta = 0.0;
    double yellow = 0.0;
    double black = 0.0;
};

InkValues inkValuesOf(const Patch& patch) {
    InkValues values;
    switch (patch.ink) {
        case PatchInk::Cyan:
            values.cyan = patch.percent;
            break;
        case PatchInk::Magenta:
            values.magenta = patch.percent;
            break;
        case PatchInk::Yellow:
            values.yellow = patch.percent;
            break;
        case PatchInk::Black:
            values.black = patch.percent;
            break;
        case PatchInk::Paper:
            break;
    }
    return values;
}

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

std::string keyword(const char* name, const std::string& value) {
    return std::string("KEYWORD\t\"") + name + "\"" + kEnd + name + "\t" + value + kEnd;
}

std::string header(const ChartLayout& layout) {
    const ChartRequest& request = layout.request;
    std::string text = std::string("CGATS.17") + kEnd;
    text += "ORIGINATOR\t" + quoted(request.product) + kEnd;
    text += "DESCRIPTOR\t" +
            quoted("Target chart: " + std::to_string(request.steps) + " steps per ink") + kEnd;
    text += "CREATED\t" + quoted(request.date) + kEnd;
    text += keyword(kStepsKeyword, std::to_string(request.steps));
    text += keyword(kInstrumentKeyword, quoted(std::string(request.instrument.name)));
    text += keyword(kPaperKeyword, quoted(std::string(request.paper.name)));
    text += keyword(kSeedKeyword, std::to_string(request.seed));
    text += std::string("NUMBER_OF_FIELDS\t6") + kEnd;
    text += std::string("BEGIN_DATA_FORMAT") + kEnd;
    text += std::string("SAMPLE_ID\tSAMPLE_LOC\tCMYK_C\tCMYK_M\tCMYK_Y\tCMYK_K") + kEnd;
    text += std::string("END_DATA_FORMAT") + kEnd;
    text += "NUMBER_OF_SETS\t" + std::to_string(layout.patches.size()) + kEnd;
    return text;
}

}  // namespace

std::string percentText(double percent) {
    char buffer[32];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, percent, std::chars_format::fixed, 6);
    std::string text(buffer, result.ptr);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') {
        text.pop_back();
    }
    return text;
}

std::string templateText(const ChartLayout& layout) {
    std::string text = header(layout);
    text += std::string("BEGIN_DATA") + kEnd;
    for (const PlacedPatch& placed : layout.patches) {
        const InkValues values = inkValuesOf(placed.patch);
        text += std::to_string(placed.sampleId) + "\t" + placed.location + "\t" +
                percentText(values.cyan) + "\t" + percentText(values.magenta) + "\t" +
                percentText(values.yellow) + "\t" + percentText(values.black) + kEnd;
    }
    text += std::string("END_DATA") + kEnd;
    return text;
}

bool isChartTemplateText(std::string_view text) {
    return text.starts_with("CGATS.17") &&
           text.find(std::string("KEYWORD\t\"") + kSeedKeyword + "\"") != std::string_view::npos &&
           text.find("\nSAMPLE_ID\tSAMPLE_LOC\tCMYK_C\tCMYK_M\tCMYK_Y\tCMYK_K") !=
               std::string_view::npos;
}

}  // namespace quendal::chart
