#pragma once

namespace quendal::cli {

inline constexpr int kExitAllWritten = 0;
inline constexpr int kExitSomeFailed = 1;
inline constexpr int kExitUsage = 2;

/// The whole command line of quendal-convert; returns the exit status.
int runConverter(int argc, char** argv);

}  // namespace quendal::cli
