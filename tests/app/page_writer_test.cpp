#include "app/page_writer.h"

#include <gtest/gtest.h>

namespace quendal {
namespace {

TEST(PageWriter, TheExtensionTellsTheFormatInAnyCase) {
    const struct {
        const char* path;
        std::optional<PageFormat> format;
    } cases[] = {
        {"curves.pdf", PageFormat::Pdf}, {"out/Curves.PDF", PageFormat::Pdf},
        {"a.b.svg", PageFormat::Svg},    {"page.Png", PageFormat::Png},
        {"curves", std::nullopt},        {"curves.jpg", std::nullopt},
        {"pdf", std::nullopt},           {"folder.png/curves", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(pageFormatOf(c.path), c.format) << c.path;
    }
}

}  // namespace
}  // namespace quendal
