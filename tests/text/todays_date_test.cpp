// The day on charts, templates and pages: SOURCE_DATE_EPOCH when it is a time, else the clock.
#include "text/todays_date.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "support/scoped_environment.h"

namespace quendal {
namespace {

// Looks at the shape and the ranges of month and day alone: 2026-13-01 fails, 2026-02-31 passes.
bool isDate(const std::string& text) {
    return std::regex_match(text, std::regex(R"(\d{4}-(0[1-9]|1[0-2])-(0[1-9]|[12]\d|3[01]))"));
}

TEST(TodaysDate, IsTheUtcDayOfSourceDateEpochWhenSet) {
    struct Case {
        const char* seconds;
        const char* day;
    };
    // 1798761599 and 1798761600 are the two seconds either side of a UTC new year, so a day taken
    // in local time would show. 4102444800 is past what 32 signed bits hold.
    for (const Case& c : {Case{"0", "1970-01-01"}, Case{"1798761599", "2026-12-31"},
                          Case{"1798761600", "2027-01-01"}, Case{"4102444800", "2100-01-01"}}) {
        const test::ScopedEnvironment epoch("SOURCE_DATE_EPOCH", c.seconds);
        EXPECT_EQ(todaysDate(), c.day) << c.seconds;
    }
}

TEST(TodaysDate, IsTheClocksDayWithoutAUsableSourceDateEpoch) {
    for (const char* value : {static_cast<const char*>(nullptr), "", "tomorrow", "12e3", "-5",
                              "99999999999999999999999"}) {
        const test::ScopedEnvironment epoch("SOURCE_DATE_EPOCH", value);
        const std::string day = todaysDate();
        EXPECT_TRUE(isDate(day)) << (value == nullptr ? "unset" : value) << ": " << day;
        // A bad value read as zero seconds would give this day, which isDate accepts.
        EXPECT_NE(day, "1970-01-01");
    }
}

}  // namespace
}  // namespace quendal
