#include "text/todays_date.h"

#include <charconv>
#include <cstdlib>
#include <ctime>
#include <string_view>

namespace quendal {
namespace {

constexpr const char* kSourceDateEpoch = "SOURCE_DATE_EPOCH";

std::optional<long long> sourceDateEpoch() {
    const char* text = std::getenv(kSourceDateEpoch);
    if (text == nullptr) {
        return std::nullopt;
    }
    const std::string_view digits(text);
    long long seconds = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), seconds);
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size() ||
        seconds < 0) {
        return std::nullopt;  // not a time: the clock decides
    }
    return seconds;
}

std::optional<std::string> dateText(const std::tm& day) {
    char text[16] = {};
    if (std::strftime(text, sizeof text, "%Y-%m-%d", &day) == 0) {
        return std::nullopt;
    }
    return std::string(text);
}

// The calendar day of `when`, in UTC or in the local time zone.
std::optional<std::tm> dayOf(std::time_t when, bool utc) {
    std::tm day{};
#ifdef _WIN32
    if ((utc ? gmtime_s(&day, &when) : localtime_s(&day, &when)) != 0) {
        return std::nullopt;
    }
#else
    if ((utc ? gmtime_r(&when, &day) : localtime_r(&when, &day)) == nullptr) {
        return std::nullopt;
    }
#endif
    return day;
}

}  // namespace

std::optional<std::string> utcDateOf(long long epochSeconds) {
    const std::optional<std::tm> day = dayOf(static_cast<std::time_t>(epochSeconds), true);
    return day ? dateText(*day) : std::nullopt;
}

std::string todaysDate() {
    if (const std::optional<long long> epoch = sourceDateEpoch()) {
        if (std::optional<std::string> date = utcDateOf(*epoch)) {
            return *date;
        }
    }
    if (const std::optional<std::tm> day = dayOf(std::time(nullptr), false)) {
        if (std::optional<std::string> date = dateText(*day)) {
            return *date;
        }
    }
    return "unknown";
}

}  // namespace quendal
