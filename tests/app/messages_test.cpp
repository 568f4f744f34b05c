#include "app/messages.h"

#include <gtest/gtest.h>

#include <algorithm>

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

}  // namespace
}  // namespace quendal::messages
