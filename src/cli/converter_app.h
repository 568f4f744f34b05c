#pragma once

#include "app/page_writer.h"

namespace quendal::cli {

inline constexpr int kExitAllWritten = 0;
inline constexpr int kExitSomeFailed = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitDrift = 3;  // --compare --tolerance: a step moved further than allowed

/// The whole command line of quendal-convert; returns the exit status. `pageWriter` draws what
/// --plot asks for; without one, --plot is refused as not available in this build.
int runConverter(int argc, char** argv, PageWriter* pageWriter);

}  // namespace quendal::cli
