#include "app/messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <new>
#include <stdexcept>

#include "app/product_info.h"

namespace quendal::messages {
namespace {

TEST(ErrorBoxText, ThreeLinesSeparatedByLoneCarriageReturns) {
    for (const auto firstLine :
         {kDensityFileError, kDensityFileNotSelected, kIncorrectNumberOfPatches,
          kDensityCalculationError, kCalibrationFileError}) {
        const std::string text = errorBoxText(firstLine);
        EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 2) << firstLine;
        EXPECT_EQ(text.find('\n'), std::string::npos) << firstLine;
        EXPECT_EQ(text, std::string(firstLine) + "\rPress the Help Button or\rContact " +
                            product::kSupportEmail + " for assistance");
        EXPECT_EQ(firstLineOf(text), firstLine);
    }
}

TEST(UnexpectedErrorText, EndsWithOneFullStop) {
    EXPECT_EQ(unexpectedErrorText("Cannot open file \"x\""), "Cannot open file \"x\".");
    EXPECT_EQ(unexpectedErrorText("Already ends."), "Already ends.");
    EXPECT_EQ(unexpectedErrorText(""), ".");
}

TEST(UnexpectedErrorText, AFailedAllocationSaysOutOfMemory) {
    EXPECT_EQ(unexpectedErrorText(std::bad_alloc()), "Out of memory.");
    EXPECT_EQ(unexpectedErrorText(std::bad_array_new_length()), "Out of memory.");
    EXPECT_EQ(unexpectedErrorText(std::runtime_error("Cannot open")), "Cannot open.");
}

}  // namespace
}  // namespace quendal::messages
