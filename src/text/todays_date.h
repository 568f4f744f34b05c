#pragma once

#include <optional>
#include <string>

namespace quendal {

/// The day printed on charts, templates and curves pages, as YYYY-MM-DD: the day of
/// SOURCE_DATE_EPOCH (seconds since 1970, read in UTC as the reproducible-builds convention
/// has it) when that is set to a whole number, else today in the local calendar.
std::string todaysDate();

/// The UTC day of `epochSeconds` as YYYY-MM-DD, or none when the system cannot tell it.
std::optional<std::string> utcDateOf(long long epochSeconds);

}  // namespace quendal
