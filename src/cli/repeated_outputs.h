#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace quendal::cli {

/// The i-th output path of a run.
using OutputOf = std::function<std::string(std::size_t)>;
using PathHash = std::function<std::size_t(const std::string&)>;

/// Marks an output no earlier one shares.
inline constexpr std::uint32_t kNoEarlierOutput = UINT32_MAX;

/// For each of `count` outputs in order, the index of the last earlier one that names the same
/// path (after lexically_normal, and on Windows in any letter case, as its file systems compare
/// names), or kNoEarlierOutput: the later input would overwrite what the earlier one wrote,
/// should that one have written. Standard output, "-", repeats nothing and is
/// never repeated. Keeps 8 bytes per output while it works (a 32-bit hash and the index), not
/// the paths: `outputOf` is asked again for the few whose hashes meet, to compare them exactly.
std::vector<std::uint32_t> findEarlierOutputs(std::size_t count, const OutputOf& outputOf,
                                              const PathHash& hash = std::hash<std::string>{});

}  // namespace quendal::cli
