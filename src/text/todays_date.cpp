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

std::optional<std::tm> localDayOf(std::time_t when) {
    std::tm day{};
#ifdef _WIN32
    if (localtime_s(&day, &when) != 0) {
        return std::nullopt;
    }
#else
    if (localtime_r(&when, &day) == nullptr) {
        return std::nullopt;
    }
#endif
    return day;
}

}  // namespace

std::optional<std::string> utcDateOf(long long epochSeconds) {
    const auto when = static_cast<std::time_t>(epochSeconds);
    std::tm day{};
#ifdef _WIN32
    if (gmtime_s(&day, &when) != 0) {
        return std::nullopt;
    }
#else
    if (gmtime_r(&when, &day) == nullptr) {
        return std::nullopt;
    }
#endif
    return dateText(day);
}

std::string todaysDate() {
    if (const std::optional<long long> epoch = sourceDateEpoch()) {
        if (std::optional<std::string> date = utcDateOf(*epoch)) {
            return *date;
        }
    }
    if (const std::optional<std::tm> day = localDayOf(std::time(nullptr))) {
        if (std::optional<std::string> date = dateText(*day)) {
            return *date;
        }
    }
    return "unknown";
}

}  // namespace quendal
