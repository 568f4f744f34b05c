#include "cli/repeated_outputs.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <span>
#include <utility>

#include "cli/console_report.h"
#include "text/native_path.h"

namespace quendal::cli {
namespace {

// An output's hash folded to 32 bits in the high half, its index (an argument's place: argc is
// an int) in the low half: sorted, equal hashes come together, earlier outputs first.
using Key = std::uint64_t;
constexpr int kIndexBits = 32;

Key keyOf(std::size_t hash, std::size_t index) {
    const auto wide = static_cast<std::uint64_t>(hash);
    const auto folded = static_cast<std::uint32_t>(wide ^ (wide >> kIndexBits));
    return (Key{folded} << kIndexBits) | static_cast<std::uint32_t>(index);
}

std::uint32_t hashOf(Key key) {
    return static_cast<std::uint32_t>(key >> kIndexBits);
}

std::size_t indexOf(Key key) {
    return static_cast<std::uint32_t>(key);
}

// As the file system tells paths apart: on Windows "a/X" and "A\\x" are one file.
std::string normalised(const std::string& path) {
    return fileSystemKey(pathText(nativePath(path).lexically_normal()));
}

// `run` holds the keys of one hash in order; gives each output whose path an earlier one of them
// has the index of the last such. Different paths meet here only when their hashes collide.
void linkRepeats(std::span<const Key> run, const OutputOf& outputOf,
                 std::vector<std::uint32_t>& earlier) {
    std::vector<std::pair<std::string, std::uint32_t>> lastOf;  // each distinct path, last index
    for (const Key key : run) {
        std::string path = normalised(outputOf(indexOf(key)));
        const auto index = static_cast<std::uint32_t>(indexOf(key));
        const auto found = std::find_if(lastOf.begin(), lastOf.end(),
                                        [&path](const auto& seen) { return seen.first == path; });
        if (found != lastOf.end()) {
            earlier[index] = std::exchange(found->second, index);
        } else {
            lastOf.emplace_back(std::move(path), index);
        }
    }
}

}  // namespace

std::vector<std::uint32_t> findEarlierOutputs(std::size_t count, const OutputOf& outputOf,
                                              const PathHash& hash) {
    std::vector<Key> keys;
    keys.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string output = outputOf(i);
        if (output != kStandardOutputPath) {
            keys.push_back(keyOf(hash(normalised(output)), i));
        }
    }
    std::sort(keys.begin(), keys.end());
    std::vector<std::uint32_t> earlier(count, kNoEarlierOutput);
    for (auto first = keys.begin(); first != keys.end();) {
        const auto last = std::find_if(first, keys.end(),
                                       [first](Key key) { return hashOf(key) != hashOf(*first); });
        if (last - first > 1) {
            linkRepeats({first, last}, outputOf, earlier);
        }
        first = last;
    }
    return earlier;
}

}  // namespace quendal::cli
