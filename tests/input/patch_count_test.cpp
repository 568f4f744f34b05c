#include "input/patch_count.h"

#include <gtest/gtest.h>

#include "input/density_file_markers.h"
#include "support/density_text.h"

namespace quendal {
namespace {

// The detected count, or 0 when the text has none.
std::int32_t countOf(const TextList& text) {
    const Result<std::int32_t> count = detectPatchCount(text);
    return count ? *count : 0;
}

struct RowsCase {
    std::int64_t dataRows;
    std::int32_t perInk;
};

TEST(PatchesPerInkForRows, AcceptsFourRampsAndToleratesExtraRows) {
    const RowsCase cases[] = {
        {68, 17},
        {70, 17},
        {84, 17},
        {132, 33},
        {164, 33},
        {196, 49},
        {260, 65},
        {323, 65},
        {1125, 241},
        {1204, 241},
        // From 324 rows on the windows of neighbouring counts overlap; exact counts win.
        {324, 81},
        {388, 97},
        {400, 97},
        {452, 113},
        {516, 129},
        {580, 145},
        {644, 161},
        {708, 177},
        {772, 193},
        {836, 209},
        {900, 225},
        {964, 241},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(patchesPerInkForRows(c.dataRows), c.perInk) << c.dataRows << " rows";
    }
}

TEST(PatchesPerInkForRows, RejectsCountsNoRampSizeFits) {
    for (const std::int64_t rows :
         {-5, -1, 0, 1, 67, 85, 100, 131, 165, 195, 245, 259, 1205, 5000}) {
        EXPECT_EQ(patchesPerInkForRows(rows), 0) << rows << " rows";
    }
}

TEST(PatchesPerInkForRows, AgreesWithFirstFitUpTo323Rows) {
    // Below 324 rows no two sizes fit at once, so taking the largest changes nothing.
    for (std::int64_t rows = 0; rows <= 323; ++rows) {
        std::int32_t firstFit = 0;
        for (const std::int32_t candidate : kPatchesPerInkCandidates) {
            if (rows / candidate == 4) {
                firstFit = candidate;
                break;
            }
        }
        EXPECT_EQ(patchesPerInkForRows(rows), firstFit) << rows << " rows";
    }
}

TEST(DetectPatchCount, CountsRowsBetweenTheMarkers) {
    EXPECT_EQ(countOf(test::densityText(68)), 68);
    EXPECT_EQ(countOf(test::densityText(84)), 68);
    EXPECT_EQ(countOf(test::densityText(85)), 0);
    EXPECT_EQ(countOf(test::densityText(132)), 132);
    EXPECT_EQ(countOf(test::densityText(964)), 964);
}

TEST(DetectPatchCount, ReadsMarkersIgnoringLetterCase) {
    TextList text = test::densityText(68);
    text.replace(test::lineIndex(text, std::string(kColumnHeaderLine)),
                 "sample_id\tsample_name\td_red\td_green\td_blue\td_vis\t");
    text.replace(test::lineIndex(text, "BEGIN_DATA"), "Begin_Data");
    text.replace(test::lineIndex(text, "END_DATA"), "end_data");
    EXPECT_EQ(countOf(text), 68);
}

TEST(DetectPatchCount, RejectsABrokenColumnHeader) {
    const std::string header(kColumnHeaderLine);
    const struct {
        const char* what;
        std::string header;
    } cases[] = {
        {"final tab missing", header.substr(0, header.size() - 1)},
        {"blank before the tab", header.substr(0, header.size() - 1) + " \t"},
        {"leading blank", " " + header},
        {"a column missing", "SAMPLE_ID\tSAMPLE_NAME\tD_RED\tD_GREEN\tD_BLUE\t"},
    };
    for (const auto& c : cases) {
        TextList text = test::densityText(68);
        text.replace(test::lineIndex(text, header), c.header);
        EXPECT_EQ(countOf(text), 0) << c.what;
    }
}

TEST(DetectPatchCount, RejectsTheHeaderOnTheFirstLine) {
    TextList text = test::densityText(68);
    text.erase(text.begin() +
               static_cast<long>(test::lineIndex(text, std::string(kColumnHeaderLine))));
    text.insert(text.begin(), std::string(kColumnHeaderLine));
    EXPECT_EQ(countOf(text), 0);
}

TEST(DetectPatchCount, RejectsMisplacedOrMissingEndMarker) {
    TextList missing = test::densityText(68);
    missing.pop_back();
    EXPECT_LT(countDataRows(missing), 0);
    EXPECT_EQ(countOf(missing), 0);

    TextList swapped = test::densityText(68);
    const std::string last(swapped.back());
    swapped.replace(swapped.size() - 1, "BEGIN_DATA");
    swapped.replace(test::lineIndex(swapped, "BEGIN_DATA"), last);
    EXPECT_LT(countDataRows(swapped), 0);
    EXPECT_EQ(countOf(swapped), 0);
}

TEST(DetectPatchCount, WithoutBeginMarkerCountsFromTheFirstLine) {
    // END_DATA's index is the row count then; 68 data rows after 8 preamble lines, less
    // BEGIN_DATA, put END_DATA on line 75: 75 rows, still 17 per ink.
    TextList text = test::densityText(68);
    text.erase(text.begin() + static_cast<long>(test::lineIndex(text, "BEGIN_DATA")));
    EXPECT_EQ(countDataRows(text), test::lineIndex(text, "END_DATA"));
    EXPECT_EQ(countOf(text), 68);
}

// A refusal is the file error, disables the build button and says why, with the line where one
// is at fault.
TEST(DetectPatchCount, RefusalsSayWhy) {
    TextList noEnd = test::densityText(68);
    noEnd.pop_back();
    TextList noHeader = test::densityText(68);
    noHeader.replace(test::lineIndex(noHeader, std::string(kColumnHeaderLine)), "SAMPLE_ID");
    TextList headerFirst = test::densityText(68);
    headerFirst.replace(0, std::string(kColumnHeaderLine));
    const struct {
        TextList text;
        std::size_t line;
        std::string what;
    } cases[] = {
        {test::densityText(85), 0, "85 data rows: no patch count fits (17, 33, ... 241 per ink)"},
        {noEnd, 0, "no line reads END_DATA"},
        {noHeader, 0, "no line is the column header"},
        {headerFirst, 1, "the column header is the first line"},
    };
    for (const auto& c : cases) {
        const Result<std::int32_t> count = detectPatchCount(c.text);
        ASSERT_FALSE(count) << c.what;
        EXPECT_EQ(count.problem().buildButton, BuildButton::Disable);
        ASSERT_EQ(count.problem().boxes.size(), 1u);
        const ProblemBox& box = count.problem().first();
        EXPECT_EQ(box.message, messages::kDensityFileError);
        EXPECT_EQ(box.where.line, c.line) << c.what;
        EXPECT_NE(box.where.what.find(c.what), std::string::npos) << box.where.what;
    }
}

TEST(FindDataStart, RefusesAMissingOrFirstBeginMarkerAndKeepsTheButton) {
    TextList missing = test::densityText(68);
    missing.replace(test::lineIndex(missing, "BEGIN_DATA"), "BEGIN");
    TextList first = test::densityText(68);
    first.replace(0, "BEGIN_DATA");
    EXPECT_EQ(*findDataStart(test::densityText(68)),
              test::lineIndex(test::densityText(68), "BEGIN_DATA"));
    for (const TextList* text : {&missing, &first}) {
        const Result<std::int64_t> start = findDataStart(*text);
        ASSERT_FALSE(start);
        EXPECT_EQ(start.problem().buildButton, BuildButton::Keep);
        EXPECT_EQ(start.problem().first().message, messages::kDensityFileError);
    }
    EXPECT_EQ(findDataStart(first).problem().first().where.line, 1u);
}

}  // namespace
}  // namespace quendal
