#include "input/patch_count.h"

#include "input/density_file_markers.h"

namespace quendal {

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

}  // namespace quendal
