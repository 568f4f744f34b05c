#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace quendal {

/// A row is read back with at most this many characters; the rest is cut off before splitting.
inline constexpr std::size_t kMaxRowCharacters = 4096;

/// Words 2 to 5 of a row are its readings (D_RED, D_GREEN, D_BLUE, D_VIS); 0 and 1 the sample's
/// identifier and name.
inline constexpr std::size_t kFirstReadingWord = 2;
inline constexpr std::size_t kReadingCount = 4;
inline constexpr std::size_t kWordsUpToLastReading = kFirstReadingWord + kReadingCount;

/// D_RED, D_GREEN, D_BLUE and D_VIS of one row.
using RowReadings = std::array<double, kReadingCount>;

/// `row` cut after its first kMaxRowCharacters characters, as it is read back.
std::string_view cutRow(std::string_view row);

/// The first fields of a data row, in the columns the header lays out: the row is cut at tab
/// characters (the header's separator) or, when it holds no tab, at runs of blanks. Each field
/// is given without the blanks around it, as a view into `row`. Fills `fields` in order and
/// returns how many there were, at most its size.
std::size_t firstFields(std::string_view row, std::span<std::string_view> fields);

/// Whether `word` (a view into the same row) is the whole of `field`, one leading + or - of the
/// field aside: then the reading stands in its column.
bool wordFillsField(std::string_view word, std::string_view field);

}  // namespace quendal
