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

// Windows' file systems tell no letter case apart; POSIX ones do.
#ifdef _WIN32
constexpr bool kCaseFolds = true;
#else
constexpr bool kCaseFolds = false;
#endif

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
        {"all different", {"out/a", "out/b", "out/A"}, {false, false, kCaseFolds}},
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

TEST(RepeatedOutputs, NamesDifferingInLetterCaseAreOneFileWhereTheFileSystemSaysSo) {
    const struct {
        const char* what;
        Paths outputs;
        std::vector<bool> repeated;  // where letter case counts
    } cases[] = {
        {"ASCII letters",
         {"out/ramps_calibrationCurves", "out/RAMPS_calibrationCurves",
          "OUT/Ramps_CalibrationCurves"},
         {false, true, true}},
        {"letters beyond ASCII",
         {"out/Cyán", "out/CYÁN", "out/Γάμμα", "out/ΓΆΜΜΑ"},
         {false, true, false, true}},
        {"after lexically_normal", {"out/x/../a", "OUT//A", "./Out/a"}, {false, true, true}},
        {"different names stay different", {"out/a", "out/B", "out/b_"}, {false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<bool> expected = c.repeated;
        if (!kCaseFolds) {
            expected.assign(c.outputs.size(), false);
        }
        EXPECT_EQ(repeatedIn(c.outputs, kStandardHash), expected);
        EXPECT_EQ(repeatedIn(c.outputs, kCollidingHash), expected);
    }
#ifdef _WIN32
    // Either separator, in any letter case.
    EXPECT_EQ(repeatedIn({"out\\a", "OUT/A"}, kStandardHash), (std::vector<bool>{false, true}));
#endif
}

TEST(RepeatedOutputs, EachRepeatNamesTheLastEarlierOutputOfItsPath) {
    const Paths outputs = {"out/a", "out/b", "out/./a", "-", "out/b", "out/a", "-"};
    const std::vector<std::uint32_t> earlier = {kNone, kNone, 0, kNone, 1, 2, kNone};
    EXPECT_EQ(earlierIn(outputs, kStandardHash), earlier);
    EXPECT_EQ(earlierIn(outputs, kCollidingHash), earlier);
}

}  // namespace
}  // namespace quendal::cli
