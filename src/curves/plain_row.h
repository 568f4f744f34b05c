#pragma once

#include <string_view>

namespace quendal {

/// The mean of a data row's four readings (its third to sixth words) when the row is plain:
/// ASCII up to its last reading, and each reading digits with at most one full stop, as nearly
/// every row is, and at most 255 bytes long. Reads them in one pass into `density`, to the same
/// value the word-by-word way gives, and returns true. False for any other row, which then takes
/// that general way (which may still read it, or refuse it); `density` is then left alone.
/// (Not an optional: returning one made every row wait on the memory it passed through.)
bool plainRowDensity(std::string_view row, double& density);

}  // namespace quendal
