#pragma once

#include <cstddef>
#include <cstring>

namespace quendal {

/// Copies `size` bytes from `from` to `to` (which must not overlap), as memcpy does, but inline:
/// by two copies of fixed size that overlap in the middle, or by blocks of 16 bytes with the
/// last one overlapping the one before. Neither touches a byte outside the two ranges. For the
/// short lines and rows text is made of, where a call to memcpy costs more than the copy.
inline void copyShort(char* to, const char* from, std::size_t size) {
    constexpr std::size_t kBlock = 16;
    constexpr std::size_t kWord = 8;
    constexpr std::size_t kHalfWord = 4;
    if (size >= kBlock) {
        for (std::size_t done = 0; done + kBlock < size; done += kBlock) {
            std::memcpy(to + done, from + done, kBlock);
        }
        std::memcpy(to + size - kBlock, from + size - kBlock, kBlock);
    } else if (size >= kWord) {
        std::memcpy(to, from, kWord);
        std::memcpy(to + size - kWord, from + size - kWord, kWord);
    } else if (size >= kHalfWord) {
        std::memcpy(to, from, kHalfWord);
        std::memcpy(to + size - kHalfWord, from + size - kHalfWord, kHalfWord);
    } else if (size > 0) {
        to[0] = from[0];
        to[size / 2] = from[size / 2];
        to[size - 1] = from[size - 1];
    }
}

}  // namespace quendal
