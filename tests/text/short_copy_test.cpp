#include "text/short_copy.h"

#include <gtest/gtest.h>

#include <string>

namespace quendal {
namespace {

TEST(CopyShort, CopiesEveryLengthAndNothingAround) {
    // Every length through the branches (below 4, 8 and 16, and several blocks), copied into
    // the middle of a guarded buffer from the middle of a longer text.
    constexpr std::size_t kGuard = 24;
    std::string source;
    for (int i = 0; i < 200; ++i) {
        source += static_cast<char>('!' + i % 90);
    }
    for (std::size_t size = 0; size <= 70; ++size) {
        SCOPED_TRACE(size);
        std::string target(kGuard + size + kGuard, '#');
        copyShort(target.data() + kGuard, source.data() + 7, size);
        EXPECT_EQ(target.substr(kGuard, size), source.substr(7, size));
        EXPECT_EQ(target.substr(0, kGuard), std::string(kGuard, '#'));
        EXPECT_EQ(target.substr(kGuard + size), std::string(kGuard, '#'));
    }
}

}  // namespace
}  // namespace quendal
