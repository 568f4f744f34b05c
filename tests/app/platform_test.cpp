#include "app/platform.h"

#include <gtest/gtest.h>

#include "support/fake_platform.h"

namespace quendal {
namespace {

using test::FakePlatform;

LocaleSettings localeOf(const char* charset, const char* separator) {
    LocaleSettings locale;
    locale.charset = charset;
    locale.decimalSeparator = separator;
    return locale;
}

TEST(PlatformServices, NumbersUseTheRegionalSeparator) {
    EXPECT_EQ(FakePlatform(localeOf("UTF-8", ",")).formatReal("0.000", 0.0625), "0,063");
    EXPECT_EQ(FakePlatform(localeOf("UTF-8", ".")).formatReal("0.000000", 1.0), "1.000000");
}

}  // namespace
}  // namespace quendal
