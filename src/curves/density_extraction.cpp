#include "curves/density_extraction.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>

#include "curves/plain_row.h"
#include "curves/row_fields.h"
#include "curves/word_splitter.h"
#include "input/density_file_markers.h"
#include "text/number_text.h"

namespace quendal {
namespace {

static_assert(kReadingDecimalSeparator == ".", "the plain row reader reads a full stop");

// The words up to the last reading, each reading checked to be the whole of its field.
bool readingsStandInTheirColumns(std::string_view row, std::span<std::string_view> lineWords) {
    std::array<std::string_view, kWordsUpToLastReading> fields;
    if (firstWords(row, lineWords) < lineWords.size() || firstFields(row, fields) < fields.size()) {
        return false;
    }
    for (std::size_t k = kFirstReadingWord; k < fields.size(); ++k) {
        if (!wordFillsField(lineWords[k], fields[k])) {
            return false;
        }
    }
    return true;
}

// The row's density into `density`: plain rows the short way, the rest word by word.
bool readRowDensity(std::string_view row, double& density) {
    if (row.size() <= kMaxRowCharacters && plainRowDensity(row, density)) {
        return true;
    }
    const auto general = generalRowDensity(row);
    if (general) {
        density = *general;
    }
    return general.has_value();
}

void appendToInk(double density, std::int32_t number_of_patches, std::int32_t iSets,
                 DensityList& cyanArray, DensityList& magentaArray, DensityList& yellowArray,
                 DensityList& blackArray) {
    // Counting down, the first iSets rows select 4 (black), the last iSets 1 (yellow): the
    // ceiling of number_of_patches / iSets, in integers (both are positive).
    switch ((number_of_patches + iSets - 1) / iSets) {
        case 4:
            blackArray.push_back(density);
            break;
        case 3:
            cyanArray.push_back(density);
            break;
        case 2:
            magentaArray.push_back(density);
            break;
        case 1:
            yellowArray.push_back(density);
            break;
        default:
            break;
    }
}

}  // namespace

std::optional<double> generalRowDensity(std::string_view row) {
    row = cutRow(row);
    // The words up to the last reading, as SplitTextIntoWords would list them, without copies.
    std::array<std::string_view, kWordsUpToLastReading> lineWords;
    if (!readingsStandInTheirColumns(row, lineWords)) {
        return std::nullopt;
    }
    long double sum = 0.0L;
    for (std::size_t k = kFirstReadingWord; k < lineWords.size(); ++k) {
        const auto reading = parseReal(lineWords[k], kReadingDecimalSeparator);
        if (!reading) {
            return std::nullopt;
        }
        sum += *reading;
    }
    return static_cast<double>(sum / static_cast<long double>(kReadingCount));
}

std::optional<double> rowDensity(std::string_view row) {
    double density = 0.0;
    if (!readRowDensity(row, density)) {
        return std::nullopt;
    }
    return density;
}

bool extractInkDensities(const TextList& densityText, std::int32_t patchCount,
                         DensityList& cyanArray, DensityList& magentaArray,
                         DensityList& yellowArray, DensityList& blackArray,
                         ContentProblem* problem) {
    const std::int64_t beginData = indexOfLine(densityText, kBeginDataLine);
    const auto iSets = static_cast<std::int32_t>(std::nearbyint(patchCount / 4.0));
    const auto fail = [problem](ContentProblem why) {
        if (problem != nullptr) {
            *problem = std::move(why);
        }
        return false;
    };
    if (iSets <= 0) {
        return fail({0, {}, "no patch count was found"});
    }
    // Room for one ink block each, never more than the text has lines.
    const std::size_t blockRows = std::min(static_cast<std::size_t>(iSets), densityText.size());
    for (DensityList* list : {&blackArray, &cyanArray, &magentaArray, &yellowArray}) {
        list->reserve(list->size() + blockRows);
    }
    std::int64_t i = beginData;
    for (std::int32_t number_of_patches = patchCount; number_of_patches > 0; --number_of_patches) {
        ++i;
        if (i < 0 || i >= static_cast<std::int64_t>(densityText.size())) {
            return fail({0,
                         {},
                         "the text ends before data row " +
                             std::to_string(patchCount - number_of_patches + 1) + " of " +
                             std::to_string(patchCount)});
        }
        const auto index = static_cast<std::size_t>(i);
        double density = 0.0;
        if (!readRowDensity(densityText[index], density)) {
            return fail(rowProblem(densityText[index], index + 1));
        }
        appendToInk(density, number_of_patches, iSets, cyanArray, magentaArray, yellowArray,
                    blackArray);
    }
    return true;
}

}  // namespace quendal
