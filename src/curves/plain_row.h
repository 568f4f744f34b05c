#pragma once

#include <string_view>

namespace quendal {

/// The mean of a data row's four readings (its third to sixth words) when the row is plain:
/// ASCII up to its last reading, its first six fields each one word (a reading digits with at
/// most one full stop, after at most one sign) parted by the plain gap (blanks around one tab,
/// or blanks in a row without tabs), as nearly every row is, and at most 255 bytes long. Reads
/// them in one pass into `density`, to the same value the word-by-word way gives, and returns
/// true. False for any other row, which then takes that general way (which may still read it,
/// or refuse it); `density` is then left alone.
bool plainRowDensity(std::string_view row, double& density);

}  // namespace quendal
