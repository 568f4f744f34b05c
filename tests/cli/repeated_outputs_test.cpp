#include "cli/repeated_outputs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace quendal::cli {
namespace {

using Paths = std::vector<std::string>;

constexpr std::uint32_t kNone = kNoEarlierOutput;

std::vector<std::uint32_t> earlierIn(const Paths& outputs, const PathHash& hash) {
    return findEarlierOutputs(
        outputs.size(), [&outputs](std::size_t i) { return outputs[i]; }, hash);
}

std::vector<bool> repeatedIn(const Paths& outputs, const PathHash& hash) {
    std::vector<bool> repeated;
    for (const std::uint32_t earlier : earlierIn(outputs, hash)) {
        repeated.push_back(earlier != kNone);
    }
    return repeated;
}

const PathHash kStandardHash = std::hash<std::string>{};
// Every path collides, so only the exact comparison tells them apart.
const PathHash kCollidingHash = [](const std::string&) { return std::size_t{7}; };

TEST(RepeatedOutputs, RefusesEveryLaterOutputOfAPathAlreadyNamed) {
    const struct {
        const char* what;
        Paths outputs;
        std::vector<bool> repeated;
    } cases[] = {
        {"none", {}, {}},
        {"all different", {"out/a", "out/b", "out/A"}, {false, false, false}},
        {"later ones",
         {"out/a", "out/b", "out/a", "out/b", "out/a"},
         {false, false, true, true, true}},
        {"the same after lexically_normal",
         {"out/x/../a", "out//a", "./out/a", "out/./a"},
         {false, true, true, true}},
        {"a folder is not its contents", {"out/a/..", "out/a", "out"}, {false, false, false}},
        {"standard output may repeat",
         {"-", "-", "./-", "-", "./-"},
         {false, false, false, false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(repeatedIn(c.outputs, kStandardHash), c.repeated);
        EXPECT_EQ(repeatedIn(c.outputs, kCollidingHash), c.repeated);
    }
}

TEST(RepeatedOutputs, EachRepeatNamesTheLastEarlierOutputOfItsPath) {
    const Paths outputs = {"out/a", "out/b", "out/./a", "-", "out/b", "out/a", "-"};
    const std::vector<std::uint32_t> earlier = {kNone, kNone, 0, kNone, 1, 2, kNone};
    EXPECT_EQ(earlierIn(outputs, kStandardHash), earlier);
    EXPECT_EQ(earlierIn(outputs, kCollidingHash), earlier);
}

}  // namespace
}  // namespace quendal::cli
