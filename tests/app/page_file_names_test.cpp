/*
 * Checks how a curves page gets its file name: which typed names are kept, completed or refused,
 * what name is suggested from the density file, and how a refusal is worded. The naming rules are
 * tables of inputs and exact results, each run through one call.
 */
#include "app/page_file_names.h"

#include <gtest/gtest.h>

namespace quendal {
namespace {

// A page type in the name, in either case, outranks the chosen type; .jpg and .txt are refused,
// while .2026, .2 and .toolong count as part of the name and get the type appended.
TEST(PageFileName, KeepsAPageTypeAddsTheChosenOneAndRefusesOthers) {
    const struct {
        const char* chosen;
        PageFormat type;
        const char* written;  // empty: refused
    } cases[] = {
        {"/d/page.pdf", PageFormat::Svg, "/d/page.pdf"},
        {"/d/page.SVG", PageFormat::Pdf, "/d/page.SVG"},
        {"/d/page.png", PageFormat::Png, "/d/page.png"},
        {"/d/page", PageFormat::Png, "/d/page.png"},
        {"/d/page.jpg", PageFormat::Svg, ""},
        {"/d/page.jpeg", PageFormat::Pdf, ""},
        {"/d/ramps.den.txt", PageFormat::Pdf, ""},
        {"/d/run.2026", PageFormat::Pdf, "/d/run.2026.pdf"},  // a dot before digits
        {"/d/proof v1.2", PageFormat::Svg, "/d/proof v1.2.svg"},
        {"/d/page.toolong", PageFormat::Pdf, "/d/page.toolong.pdf"},
        {"/d.x/page", PageFormat::Png, "/d.x/page.png"},  // a dot in the folder
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pageFileName(c.chosen, c.type).value_or(""), c.written) << c.chosen;
    }
}

// .den.txt goes as a whole in either case, but .2026 stays, as it is no file extension here.
TEST(SuggestedPageName, FollowsTheDensityFile) {
    const struct {
        const char* density;
        PageFormat type;
        const char* suggested;
    } cases[] = {
        {"/d/ramps-17.den.txt", PageFormat::Pdf, "/d/ramps-17_curves.pdf"},
        {"/d/RAMPS.DEN.TXT", PageFormat::Png, "/d/RAMPS_curves.png"},
        {"/d/run.txt", PageFormat::Pdf, "/d/run_curves.pdf"},
        {"/d/run.2026", PageFormat::Svg, "/d/run.2026_curves.svg"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(suggestedPageName(c.density, c.type), c.suggested) << c.density;
    }
}

TEST(PageTypeRefusal, NamesWhatTheFrontWrites) {
    const PageFormat all[] = {PageFormat::Pdf, PageFormat::Svg, PageFormat::Png};
    const PageFormat two[] = {PageFormat::Png, PageFormat::Pdf};
    // The sentence has its own order, since the list starts with PDF; a shorter list adds "in this
    // build".
    EXPECT_EQ(pageTypeRefusal(all), "The curves page can be written as PNG, PDF or SVG only.");
    EXPECT_EQ(pageTypeRefusal(two),
              "The curves page can be written as PNG or PDF only in this build.");
    EXPECT_EQ(pageTypeRefusalReason("page.svg", two),
              "page.svg: end the name with .png or .pdf, or with no extension to take the chosen "
              "file type's");
}

}  // namespace
}  // namespace quendal
