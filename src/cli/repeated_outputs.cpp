#include "cli/repeated_outputs.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <span>
#include <tuple>
#include <utility>

#include "cli/console_platform.h"

namespace quendal::cli {
namespace {

// An input's place on the command line, whose length is an int.
using Index = std::uint32_t;

std::string normalised(const std::string& path) {
    return std::filesystem::path(path).lexically_normal().string();
}

// `run` holds indices in increasing order whose paths share a hash; marks each whose path an
// earlier one of them has. Different paths meet here only when their hashes collide.
void markRepeats(std::span<const Index> run, const OutputOf& outputOf,
                 std::vector<bool>& repeated) {
    std::vector<std::string> distinct;
    for (const Index index : run) {
        std::string path = normalised(outputOf(index));
        if (std::find(distinct.begin(), distinct.end(), path) != distinct.end()) {
            repeated[index] = true;
        } else {
            distinct.push_back(std::move(path));
        }
    }
}

}  // namespace

std::vector<bool> findRepeatedOutputs(std::size_t count, const OutputOf& outputOf,
                                      const PathHash& hash) {
    std::vector<std::size_t> hashes(count);
    std::vector<Index> order;
    order.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string output = outputOf(i);
        if (output != kStandardOutputPath) {
            hashes[i] = hash(normalised(output));
            order.push_back(static_cast<Index>(i));
        }
    }
    std::sort(order.begin(), order.end(), [&hashes](Index a, Index b) {
        return std::tie(hashes[a], a) < std::tie(hashes[b], b);
    });
    std::vector<bool> repeated(count);
    for (auto first = order.begin(); first != order.end();) {
        const auto last =
            std::find_if(first, order.end(), [&](Index i) { return hashes[i] != hashes[*first]; });
        if (last - first > 1) {
            markRepeats({first, last}, outputOf, repeated);
        }
        first = last;
    }
    return repeated;
}

}  // namespace quendal::cli
