#include "curves/density_extraction.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "curves/plain_row.h"
#include "curves/word_splitter.h"
#include "input/density_file_markers.h"
#include "text/exact_decimal.h"
#include "text/number_text.h"
#include "text/unicode.h"

namespace quendal {
namespace {

constexpr std::size_t kFirstReadingWord = 2;
constexpr std::size_t kReadingCount = 4;
static_assert(kReadingDecimalSeparator == ".", "the short way reads a full stop");

std::string_view firstCharacters(std::string_view text, std::size_t count) {
    std::size_t pos = 0;
    for (std::size_t n = 0; n < count && pos < text.size(); ++n) {
        nextCodePoint(text, pos);
    }
    return text.substr(0, pos);
}

// The word-by-word way, for every row the plain reader leaves.
std::optional<double> generalRowDensity(std::string_view row) {
    // A row of no more bytes than that has no more characters either.
    if (row.size() > kMaxRowCharacters) {
        row = firstCharacters(row, kMaxRowCharacters);
    }
    // The words up to the last reading, as SplitTextIntoWords would list them, without copies.
    std::array<std::string_view, kFirstReadingWord + kReadingCount> lineWords;
    if (firstWords(row, lineWords) < lineWords.size()) {
        return std::nullopt;
    }
    long double sum = 0.0L;
    for (std::size_t k = 0; k < kReadingCount; ++k) {
        const std::string_view word = lineWords[kFirstReadingWord + k];
        // Plain readings ("0.052") take the short way, as parseReal would after checks that a
        // word never needs (it holds no blanks).
        auto reading = readShortDecimal(word);
        if (!reading) {
            reading = parseReal(word, kReadingDecimalSeparator);
        }
        if (!reading) {
            return std::nullopt;
        }
        sum += *reading;
    }
    return static_cast<double>(sum / static_cast<long double>(kReadingCount));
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

}  // namespace

std::optional<double> rowDensity(std::string_view row) {
    double density = 0.0;
    if (!readRowDensity(row, density)) {
        return std::nullopt;
    }
    return density;
}

bool extractInkDensities(const TextList& densityText, std::int32_t patchCount,
                         DensityList& cyanArray, DensityList& magentaArray,
                         DensityList& yellowArray, DensityList& blackArray) {
    const std::int64_t beginData = indexOfLine(densityText, kBeginDataLine);
    const auto iSets = static_cast<std::int32_t>(std::nearbyint(patchCount / 4.0));
    if (iSets <= 0) {
        return false;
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
            return false;
        }
        double density = 0.0;
        if (!readRowDensity(densityText[static_cast<std::size_t>(i)], density)) {
            return false;
        }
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
    return true;
}

}  // namespace quendal
