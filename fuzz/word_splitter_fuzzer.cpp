// Data rows: SplitTextIntoWords and the density of a row.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "curves/density_extraction.h"
#include "curves/row_fields.h"
#include "curves/word_splitter.h"
#include "fuzz_support.h"
#include "text/number_text.h"

namespace {

// The row's fields as the header lays them out, found here the plain way: cut at tabs, or at
// runs of blanks when the row has no tab; blanks around each dropped.
std::vector<std::string_view> fieldsOf(std::string_view row) {
    std::vector<std::string_view> fields;
    const bool tabbed = row.find('\t') != std::string_view::npos;
    std::size_t start = 0;
    while (start <= row.size()) {
        std::size_t end = row.find(tabbed ? '\t' : ' ', start);
        end = end == std::string_view::npos ? row.size() : end;
        std::string_view field = row.substr(start, end - start);
        while (!field.empty() && field.front() == ' ') {
            field.remove_prefix(1);
        }
        while (!field.empty() && field.back() == ' ') {
            field.remove_suffix(1);
        }
        if (tabbed || !field.empty()) {
            fields.push_back(field);
        }
        start = end + 1;
    }
    return fields;
}

// Each reading is the whole of its field, one sign aside, and the density is the mean of the
// four (rows short enough not to be cut, where the fields can be found without counting
// characters).
void checkReadings(std::string_view row, const quendal::TextList& words, double density) {
    if (row.size() > quendal::kMaxRowCharacters) {
        return;
    }
    const std::vector<std::string_view> fields = fieldsOf(row);
    QUENDAL_FUZZ_CHECK(fields.size() >= 6);
    long double sum = 0.0L;
    for (std::size_t k = 2; k < 6; ++k) {
        std::string_view field = fields[k];
        if (!field.empty() && (field.front() == '+' || field.front() == '-')) {
            field.remove_prefix(1);
        }
        QUENDAL_FUZZ_CHECK(field == words[k]);
        const auto reading = quendal::parseReal(words[k], ".");
        QUENDAL_FUZZ_CHECK(reading.has_value());
        sum += *reading;
    }
    QUENDAL_FUZZ_CHECK(density == static_cast<double>(sum / 4.0L));
}

}  // namespace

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
    // The line number only names the row in a refusal.
    const std::size_t lineNumber = row.size() + 1;
    const Result<double> density = readRowDensity(row, lineNumber);
    if (density) {
        QUENDAL_FUZZ_CHECK(std::isfinite(*density));
        QUENDAL_FUZZ_CHECK(*density >= 0);
        QUENDAL_FUZZ_CHECK(words.size() >= 6);
        checkReadings(row, words, *density);
    } else {
        const ProblemBox& box = density.problem().first();
        QUENDAL_FUZZ_CHECK(density.problem().boxes.size() == 1);
        QUENDAL_FUZZ_CHECK(box.message == messages::kDensityFileError);
        QUENDAL_FUZZ_CHECK(box.where.line == lineNumber);
        QUENDAL_FUZZ_CHECK(!box.where.what.empty());
    }
    return 0;
}
