#pragma once

#include <lcms2.h>

#include <string_view>

namespace quendal {

/// The memory plugin to create a Little CMS context with, for loadCgats.
void* parserMemoryPlugin();

/// Little CMS's cmsIT8LoadFromMem in `context` (created with parserMemoryPlugin()). Throws
/// std::bad_alloc when one of the parser's allocations fails: Little CMS 2.14 goes on past a
/// failed allocation to a crash or to a wrong reason, so the load is cut short right there and
/// every block it had is freed.
cmsHANDLE loadCgats(cmsContext context, std::string_view bytes);

}  // namespace quendal
