#include "input/patch_count.h"

#include <cmath>
#include <optional>
#include <string>

#include "input/density_file_markers.h"

namespace quendal {
namespace {

std::size_t lineNumberOf(std::int64_t index) {
    return static_cast<std::size_t>(index + 1);
}

Problem fileError(ContentProblem where) {
    return problemOf(messages::kDensityFileError, std::move(where));
}

std::string noCountFits(std::int64_t dataRows) {
    const auto first = kPatchesPerInkCandidates.front();
    const auto second = kPatchesPerInkCandidates[1];
    const auto last = kPatchesPerInkCandidates.back();
    return std::to_string(dataRows) + " data rows: no patch count fits (" + std::to_string(first) +
           ", " + std::to_string(second) + ", ... " + std::to_string(last) + " per ink)";
}

// The data markers' fault, when they do not enclose the rows.
std::optional<ContentProblem> markerProblem(std::int64_t begin, std::int64_t end) {
    if (end < 0) {
        return ContentProblem{0, {}, "no line reads END_DATA"};
    }
    if (begin < 0) {
        return ContentProblem{0, {}, "no line reads BEGIN_DATA"};
    }
    if (end < begin) {
        return ContentProblem{
            lineNumberOf(end),
            {},
            "END_DATA comes before BEGIN_DATA (line " + std::to_string(lineNumberOf(begin)) + ")"};
    }
    return std::nullopt;
}

}  // namespace

std::int32_t patchesPerInkForRows(std::int64_t dataRows) {
    for (auto it = kPatchesPerInkCandidates.rbegin(); it != kPatchesPerInkCandidates.rend(); ++it) {
        if (dataRows >= 0 && dataRows / *it == static_cast<std::int64_t>(kInkCount)) {
            return *it;
        }
    }
    return 0;
}

std::int32_t patchesPerInkOf(std::int32_t patchCount) {
    return static_cast<std::int32_t>(std::nearbyint(patchCount / 4.0));
}

std::int64_t countDataRows(const TextList& densityText) {
    const std::int64_t begin = indexOfLine(densityText, kBeginDataLine);
    const std::int64_t end = indexOfLine(densityText, kEndDataLine);
    return end - (begin + 1);
}

Result<std::int32_t> detectPatchCount(const TextList& densityText) {
    const std::int64_t header = indexOfLine(densityText, kColumnHeaderLine);
    if (header < 0) {
        return fileError({0,
                          {},
                          "no line is the column header: SAMPLE_ID, SAMPLE_NAME, D_RED, D_GREEN, "
                          "D_BLUE and D_VIS, each followed by one tab"});
    }
    if (header == 0) {
        return fileError(
            {1, {}, "the column header is the first line, where the file's identifier belongs"});
    }
    const std::int64_t begin = indexOfLine(densityText, kBeginDataLine);
    const std::int64_t end = indexOfLine(densityText, kEndDataLine);
    // Without BEGIN_DATA the rows are counted from the top, and a count may still fit: the
    // build then finds no data start.
    const std::int64_t dataRows = end - (begin + 1);
    if (const std::int32_t perInk = patchesPerInkForRows(dataRows); perInk > 0) {
        return static_cast<std::int32_t>(kInkCount) * perInk;
    }
    if (auto markers = markerProblem(begin, end)) {
        return fileError(std::move(*markers));
    }
    return fileError({0, {}, noCountFits(dataRows)});
}

Result<std::int64_t> findDataStart(const TextList& densityText) {
    const std::int64_t begin = indexOfLine(densityText, kBeginDataLine);
    if (begin > 0) {
        return begin;
    }
    ContentProblem where =
        begin == 0 ? ContentProblem{1, {}, "BEGIN_DATA is the first line, before the column header"}
                   : ContentProblem{0, {}, "no line reads BEGIN_DATA"};
    return problemOf(messages::kDensityFileError, std::move(where), BuildButton::Keep);
}

}  // namespace quendal
