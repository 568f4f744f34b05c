#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace quendal::cli {

/// The i-th output path of a run.
using OutputOf = std::function<std::string(std::size_t)>;
using PathHash = std::function<std::size_t(const std::string&)>;

/// For each of `count` outputs in order, whether an earlier one names the same path (after
/// lexically_normal): the later input would overwrite what the earlier one wrote. Standard
/// output, "-", repeats nothing and is never repeated. Keeps 8 bytes per output (a 32-bit hash and
/// the index), not the paths: `outputOf` is asked again for the few whose hashes meet, to compare
/// them exactly.
std::vector<bool> findRepeatedOutputs(std::size_t count, const OutputOf& outputOf,
                                      const PathHash& hash = std::hash<std::string>{});

}  // namespace quendal::cli
