#include "app/earlier_run_boxes.h"

#include <gtest/gtest.h>

#include "app/messages.h"
#include "support/density_text.h"
#include "support/fake_platform.h"
#include "support/temp_dir.h"

namespace quendal {
namespace {

using test::FakePlatform;
using Lines = std::vector<std::string>;

const std::string kFileError(messages::kDensityFileError);

class EarlierRunTest : public ::testing::Test {
  protected:
    std::string densityFile(const TextList& lines, const std::string& name) {
        return dir.write(name, test::joinLines(lines, "\r\n"));
    }

    test::TempDir dir;
};

TEST_F(EarlierRunTest, FailuresNameTheEarlierFileInTheReason) {
    TextList noHeader = test::densityTextPerInk(17);
    noHeader.erase(noHeader.begin() + 4);  // the column header line
    TextList badRow = test::densityTextPerInk(17);
    badRow.replace(test::lineIndex(badRow, test::dataRow(5, "P5", 0.09, 0.09, 0.09, 0.09)),
                   "5\tP5\t0.09\tx\t0.09\t0.09");
    const struct {
        const char* what;
        std::string path;
        Lines firstLines;
    } cases[] = {
        {"missing", dir.file("gone.den.txt"), {kFileError}},
        {"folder", dir.path().string(), {kFileError}},
        {"no header", densityFile(noHeader, "no-header.den.txt"), {kFileError}},
        {"bad row",
         densityFile(badRow, "bad-row.den.txt"),
         {kFileError, std::string(messages::kDensityCalculationError)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakePlatform fresh;
        EXPECT_FALSE(readEarlierRun(fresh, c.path, std::nullopt, BuiltCurves{}));
        EXPECT_EQ(fresh.errorFirstLines(), c.firstLines);
        const std::string name = std::filesystem::path(c.path).filename().string();
        for (const std::string& reason : fresh.errorReasons) {
            EXPECT_EQ(reason.rfind("comparing with " + name, 0), 0u) << reason;
        }
        EXPECT_EQ(fresh.saveDialogs, 0);
    }
}

}  // namespace
}  // namespace quendal
