// Data rows: SplitTextIntoWords and the density of a row.
#include <cmath>
#include <cstdint>
#include <string>

#include "curves/density_extraction.h"
#include "curves/word_splitter.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quendal;
    const std::string_view row(reinterpret_cast<const char*>(data), size);

    TextList words = {"left over from the last row"};
    SplitTextIntoWords(row, words);
    std::size_t from = 0;
    for (const std::string_view word : words) {
        QUENDAL_FUZZ_CHECK(!word.empty());
        // Words are maximal runs in order: each is found after the previous one and splits into
        // nothing but itself.
        const std::size_t at = row.find(word, from);
        QUENDAL_FUZZ_CHECK(at != std::string_view::npos);
        from = at + word.size();
        TextList again;
        SplitTextIntoWords(word, again);
        QUENDAL_FUZZ_CHECK(again.size() == 1 && again.front() == word);
    }

    // Signs are separators, so a density is never negative; overflowing readings are refused.
    if (const auto density = rowDensity(row)) {
        QUENDAL_FUZZ_CHECK(std::isfinite(*density));
        QUENDAL_FUZZ_CHECK(*density >= 0);
        QUENDAL_FUZZ_CHECK(words.size() >= 6);
    }
    return 0;
}
