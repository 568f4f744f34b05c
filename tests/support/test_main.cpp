// The test programs start as the product's programs do: in the user's locale (the separator,
// the character set, the system's messages), with the C library's numbers kept plain. So a run
// of the suite under a comma or Turkish locale tests what a user there runs.
#include <gtest/gtest.h>

#include "text/locale_settings.h"

int main(int argc, char** argv) {
    quendal::LocaleSettings::fromUserLocale();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
