#pragma once

#include <lcms2.h>

#include <cstddef>
#include <string_view>

namespace quendal {

/// The memory plugin to create a Little CMS context with, for loadCgats.
void* parserMemoryPlugin();

/// Little CMS's cmsIT8LoadFromMem in `context` (created with parserMemoryPlugin()). Throws
/// std::bad_alloc when one of the parser's allocations fails: Little CMS 2.14 goes on past a
/// failed allocation to a crash or to a wrong reason, so the load is cut short right there and
/// every block it had is freed. A load that would hold more than parserBudgetFor(bytes.size())
/// at once is cut short the same way and refused as a MeasurementFileError: 2.14 copies a
/// growing word into every value that starts with digits and goes on with other characters.
cmsHANDLE loadCgats(cmsContext context, std::string_view bytes);

/// The most one load of a file of that size may hold at once: a few times the file.
std::size_t parserBudgetFor(std::size_t fileSize);

/// The most the last load on this thread held at once, in bytes.
std::size_t parserPeakOfLastLoad();

}  // namespace quendal
