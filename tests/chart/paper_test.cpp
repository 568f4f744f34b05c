#include "chart/paper.h"

#include <gtest/gtest.h>

#include "chart/instruments.h"

namespace quendal::chart {
namespace {

TEST(DefaultPaperName, IsLetterOnlyWhereTheLocalesPaperIsLetter) {
    const struct {
        double width;
        double height;
        std::string_view paper;
    } cases[] = {{216, 279, "Letter"}, {215.9, 279.4, "Letter"}, {210, 297, "A4"},
                 {0, 0, "A4"},         {297, 420, "A4"},         {216, 356, "A4"}};
    for (const auto& c : cases) {
        EXPECT_EQ(defaultPaperName(c.width, c.height), c.paper) << c.width << " x " << c.height;
    }
}

TEST(Names, AreFoundInAnyLetterCaseAndOthersNot) {
    EXPECT_EQ(paperNamed("letter")->name, "Letter");
    EXPECT_EQ(paperNamed("a3")->name, "A3");
    EXPECT_FALSE(paperNamed("B5"));
    EXPECT_EQ(instrumentNamed("Scan-Table")->name, "scan-table");
    EXPECT_FALSE(instrumentNamed("strip"));
    EXPECT_EQ(instruments().front().name, "strip-4.5mm");
}

}  // namespace
}  // namespace quendal::chart
