#include "input/patch_count.h"

#include <string>

#include "input/density_file_markers.h"

namespace quendal {
namespace {

std::size_t lineNumberOf(std::int64_t index) {
    return static_cast<std::size_t>(index + 1);
}

std::string dataRowsProblem(std::int64_t dataRows) {
    const auto first = kPatchesPerInkCandidates.front();
    const auto second = kPatchesPerInkCandidates[1];
    const auto last = kPatchesPerInkCandidates.back();
    return std::to_string(dataRows) + " data rows: no patch count fits (" + std::to_string(first) +
           ", " + std::to_string(second) + ", ... " + std::to_string(last) + " per ink)";
}

}  // namespace

std::int32_t patchesPerInkForRows(std::int64_t dataRows) {
    for (auto it = kPatchesPerInkCandidates.rbegin(); it != kPatchesPerInkCandidates.rend(); ++it) {
        if (dataRows >= 0 && dataRows / *it == kInkCount) {
            return *it;
        }
    }
    return 0;
}

std::int64_t countDataRows(const TextList& densityText) {
    const std::int64_t begin = indexOfLine(densityText, kBeginDataLine);
    const std::int64_t end = indexOfLine(densityText, kEndDataLine);
    return end - (begin + 1);
}

bool hasColumnHeader(const TextList& densityText) {
    return indexOfLine(densityText, kColumnHeaderLine) > 0;
}

std::int32_t detectPatchCount(const TextList& densityText) {
    if (!hasColumnHeader(densityText)) {
        return 0;
    }
    return kInkCount * patchesPerInkForRows(countDataRows(densityText));
}

ContentProblem patchCountProblem(const TextList& densityText) {
    const std::int64_t header = indexOfLine(densityText, kColumnHeaderLine);
    if (header < 0) {
        return {0,
                {},
                "no line is the column header: SAMPLE_ID, SAMPLE_NAME, D_RED, D_GREEN, D_BLUE "
                "and D_VIS, each followed by one tab"};
    }
    if (header == 0) {
        return {1, {}, "the column header is the first line, where the file's identifier belongs"};
    }
    const std::int64_t begin = indexOfLine(densityText, kBeginDataLine);
    const std::int64_t end = indexOfLine(densityText, kEndDataLine);
    if (end < 0) {
        return {0, {}, "no line reads END_DATA"};
    }
    if (begin < 0) {
        return {0, {}, "no line reads BEGIN_DATA"};
    }
    if (end < begin) {
        return {
            lineNumberOf(end),
            {},
            "END_DATA comes before BEGIN_DATA (line " + std::to_string(lineNumberOf(begin)) + ")"};
    }
    return {0, {}, dataRowsProblem(countDataRows(densityText))};
}

ContentProblem beginDataProblem(const TextList& densityText) {
    if (indexOfLine(densityText, kBeginDataLine) == 0) {
        return {1, {}, "BEGIN_DATA is the first line, before the column header"};
    }
    return {0, {}, "no line reads BEGIN_DATA"};
}

}  // namespace quendal
